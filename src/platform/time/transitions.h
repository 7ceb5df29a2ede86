// Tweens of display properties: `transitions().start(menu, {.ms = 150, .easing = Easing::outQuad, .alpha = 1})`.
#pragma once

#include <map>

#include "platform/display/displayObject.h"

namespace brimlake {

enum class Easing { linear, outQuad, inOutQuad, outSine, inOutSine };

struct Tween {
    double ms = 0;
    Easing easing = Easing::linear;
    std::optional<double> x, y, scale, rotation, alpha, width, height;
    Action onComplete;
};

// Tweens of one object run side by side; where they move the same property the newer one wins. They end without
// completing when the object is removed.
class Transitions {
public:
    Transitions();
    ~Transitions();

    // A tween of 0 ms sets its values at once and completes on the next frame.
    void start(const Ref<DisplayObject>& object, Tween tween);

    void cancel(const DisplayObject& object);
    void cancelAll();
    // These act on the object and all its descendants.
    void pause(const DisplayObject& root);
    void resume(const DisplayObject& root);

    void tick(double now);

private:
    struct Entry;

    std::vector<Ref<Entry>> entries_;
    std::multimap<const DisplayObject*, Entry*> byObject_;
};

}  // namespace brimlake
