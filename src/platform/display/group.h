// Objects that hold other objects. Later children are drawn above earlier ones.
#pragma once

#include "platform/display/displayObject.h"

namespace brimlake {

class Group : public DisplayObject {
public:
    ~Group() override;

    // Makes an object on top of the others: `group->add<Rect>(width, height)`.
    template <typename Object, typename... Arguments>
    Ref<Object> add(Arguments&&... arguments) {
        auto object = std::make_shared<Object>(std::forward<Arguments>(arguments)...);
        insert(object);
        return object;
    }

    // Moves an object here from wherever it is, on top or to a zero-based index. Nothing happens for a removed object,
    // or for this group or one of its ancestors. An object given to a removed group is removed too.
    void insert(const Ref<DisplayObject>& object);
    void insert(const Ref<DisplayObject>& object, std::size_t index);

    const std::vector<Ref<DisplayObject>>& children() const;
    void removeChildren();

    std::optional<Box> localBounds() const override;
    bool hasOwnSize() const override { return false; }

protected:
    void draw(Painter& painter, const Placement& at) const override;
    bool hitTest(Point local, std::vector<Ref<DisplayObject>>& found) override;
    void release() override;

private:
    friend class DisplayObject;

    bool isWithin(const DisplayObject& object) const;
    void detach(DisplayObject& child);

    // Removed children are swept out together, so that removing thousands stays linear.
    mutable std::vector<Ref<DisplayObject>> children_;
    mutable std::size_t removedChildren_ = 0;
};

// A group of a fixed size that clips its children, drawing and touches alike. Their origin is its anchor point.
class Container : public Group {
public:
    Container(double width, double height);

    std::optional<Box> localBounds() const override { return anchoredBox(size()); }
    bool hasOwnSize() const override { return true; }

protected:
    void draw(Painter& painter, const Placement& at) const override;
    bool hitTest(Point local, std::vector<Ref<DisplayObject>>& found) override;
};

}  // namespace brimlake
