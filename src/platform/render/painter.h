// What display objects draw with: it culls, batches and appends quads to a draw list.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/render/drawList.h"
#include "platform/render/pile.h"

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
    // Where the picture shows a part of something larger, such as a long text, the box of that whole: a colour sample
    // draws less of it than the window, and both must count it alike.
    std::optional<Box> whole;
};

class Painter {
public:
    // Empties the list and keeps its size and background. `stage` is where the content area lies in the list's pixels:
    // how much of it each piece covers decides which pieces of a pile stay, alike in every target.
    Painter(DrawList& list, const Box& stage, bool wireframe = false);

    // Corner colours run clockwise from the top left.
    void fillBox(const Placement& at, const Box& box, const std::array<Color, 4>& corners);
    // The stage's own background, which no pile counts: a saved picture has it as the colour of its target.
    void fillGround(const Placement& at, const Box& box, Color color);
    // An `outline` above 0 draws only a band of that width, centred on the edge.
    void roundedBox(const Placement& at, const Box& box, double radius, double outline, Color color);
    void picture(const Placement& at, const Box& box, const Picture& picture, const PictureStyle& style);
    // With round ends and joins.
    void polyline(const Placement& at, std::span<const Point> points, double width, Color color);
    void fillConvex(const Placement& at, std::span<const Point> corners, Color color);
    // A piece that lies outside this target and is not drawn here, but counts as it does in every other.
    void passOver(const Placement& at, const Box& box);

    // In pixels.
    const Box& clip() const { return clip_; }
    void setClip(const Box& pixels);

    // A native view floats above all that is drawn, so it has to step aside for whatever should cover it.
    // `hide` is called if `coverNativeViews` follows with an area that overlaps it.
    void noteNativeView(const Box& pixels, std::function<void()> hide);
    void coverNativeViews(const Box& pixels);
    // Should the picture leave out any of what `draw` draws, it leaves out all of it and calls `leftOut` at `finish`.
    void drawWatched(const std::function<void()>& draw, std::function<void()> leftOut);
    // What a native view shows in its control's place floats above the rest of the picture like the control: as
    // `drawWatched`, but `draw` runs at `finish`, within the clip that is set now.
    void drawOnTop(std::function<void()> draw, std::function<void()> leftOut);

    // Draws what floats on top and fills the list with the pieces that stay.
    void finish();

    // What the texts of this picture have cost so far, in bytes laid out.
    std::size_t textWork = 0;

private:
    // What a batch draws with, but for its clip.
    struct Kind {
        Shading shading = Shading::flat;
        Picture picture;
        bool smooth = false;
        Blend blend;
    };
    // A piece within the target.
    struct Piece {
        Kind kind;
        Box clip;
        Quad quad;
        Box extent;
        std::size_t index;  // in the pile
    };
    struct Floating {
        Box clip;
        Box countedClip;
        std::function<void()> draw;
        std::function<void()> leftOut;
    };
    // Of the pieces in the pile.
    struct Watch {
        std::size_t first;
        std::size_t end;
        std::function<void()> leftOut;
    };

    // Without `layers`, the piece counts as what it covers.
    void add(const Kind& kind, const Quad& quad, std::optional<double> layers = {});
    void addOutlineOf(const Quad& quad);
    void append(const Kind& kind, const Quad& quad, std::optional<double> layers);
    double layersOf(const Quad& quad) const;
    double layersOf(const Quad& quad, const Box& extent) const;
    void addToList(const Piece& piece);
    std::optional<std::size_t> batchToJoin(const Piece& piece) const;

    DrawList& list_;
    Box clip_;
    Box countedArea_;  // the stage and the target together
    Box countedClip_;  // the clip within that, which is the same in every target
    double stagePixels_;
    bool wireframe_;
    Pile pile_;
    std::vector<Piece> waiting_;  // until it is known whether they stay
    std::vector<std::pair<Box, std::function<void()>>> nativeViews_;
    std::vector<Floating> floating_;
    std::vector<Watch> watches_;
    int watching_ = 0;          // how many `drawWatched` are under way
    std::vector<Box> reaches_;  // of each batch's quads, unclipped
};

}  // namespace brimlake
