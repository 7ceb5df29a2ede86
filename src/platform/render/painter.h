// What display objects draw with: it culls, batches and appends quads to a draw list.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/render/drawList.h"

namespace brimlake {

// Where an object is drawn: its own coordinates to target pixels, and its opacity with its ancestors'.
struct Placement {
    Transform toPixels;
    double alpha = 1;
};

struct PictureStyle {
    Box source{0, 0, 1, 1};  // as fractions of the picture
    Color tint;
    float brightness = 0;
    float desaturation = 0;
    bool smooth = false;
    Blend blend;
};

class Painter {
public:
    // A game can ask for thousands of particles or pen strokes that each cover the whole target, and each costs its
    // pixels, in a saved picture as in the window. Pieces that would cover the target more than so many times over
    // stay undrawn, the last ones first. The window's bound is far above what a real scene piles up (10,000 clones
    // of 48 units cover the stage 25 times); a saved picture is filled pixel by pixel while the player waits to
    // leave, and loses the top of such a pile sooner.
    static constexpr double windowLayers = 64;
    static constexpr double pictureLayers = 16;

    // Empties the list and keeps its size and background.
    explicit Painter(DrawList& list, double mostLayers, bool wireframe = false);

    // Corner colours run clockwise from the top left.
    void fillBox(const Placement& at, const Box& box, const std::array<Color, 4>& corners);
    // An `outline` above 0 draws only a band of that width, centred on the edge.
    void roundedBox(const Placement& at, const Box& box, double radius, double outline, Color color);
    void picture(const Placement& at, const Box& box, const Picture& picture, const PictureStyle& style);
    // With round ends and joins.
    void polyline(const Placement& at, std::span<const Point> points, double width, Color color);
    void fillConvex(const Placement& at, std::span<const Point> corners, Color color);

    // In pixels.
    const Box& clip() const { return clip_; }
    void setClip(const Box& pixels);

    // A native view floats above all that is drawn, so it has to step aside for whatever should cover it.
    // `hide` is called if `coverNativeViews` follows with an area that overlaps it.
    void noteNativeView(const Box& pixels, std::function<void()> hide);
    void coverNativeViews(const Box& pixels);
    // What a native view shows in its control's place floats above the rest of the picture like the control:
    // `draw` runs at `drawFloating`, within the clip that is set now.
    void drawOnTop(std::function<void()> draw);
    void drawFloating();

    // What the texts of this picture have cost so far, in bytes laid out.
    std::size_t textWork = 0;

private:
    void add(Shading shading, const Quad& quad, const Picture& picture = {}, bool smooth = false, Blend blend = {});
    void addOutlineOf(const Quad& quad);
    void append(Shading shading, const Quad& quad, const Picture& picture, bool smooth, Blend blend);
    // What a batch draws with, but for its clip.
    struct Kind {
        Shading shading;
        const Picture& picture;
        bool smooth;
        Blend blend;
    };
    std::optional<std::size_t> batchToJoin(const Kind& kind, const Box& extent) const;

    DrawList& list_;
    Box clip_;
    bool wireframe_;
    double budget_;  // in pixels visited
    double cost_ = 0;
    std::vector<std::pair<Box, std::function<void()>>> nativeViews_;
    std::vector<std::pair<Box, std::function<void()>>> floating_;  // with its clip
    std::vector<Box> reaches_;                                     // of each batch's quads, unclipped
};

}  // namespace brimlake
