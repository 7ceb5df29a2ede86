/*
 * Draws a frame from a plan of steps, one for each batch whose clip is not empty, holding the
 * shader, the depth and whether the step hides what lies beneath. With enough depth bits, the
 * opaque steps go from last to first while writing depth, then the rest go in list order and only
 * test it; otherwise everything goes in list order without depth. Each step passes through
 * scissor, shader, texture and blend before its quads are drawn from one vertex buffer, refilled
 * each frame, and one index buffer, filled once. The cached OpenGL state lasts for a single frame.
 */
#include "platform/desktop/renderer.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

namespace brimlake {
namespace {

// All that 16-bit indices can reach.
constexpr std::size_t quadsPerCall = 65536 / 4;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's vertices must run
// around its edge.
constexpr std::array<int, 6> quadTriangles = {0, 1, 2, 0, 2, 3};

// The quads in order, then the same in reverse, so that the end of the second half draws any first few of them
// from the last down.
std::vector<GLushort> quadIndices() {
    // The highest index is 16383 * 4 + 3 = 65535, the most that a GLushort holds.
    std::vector<GLushort> indices;
    const auto add = [&](std::size_t quad) {
        for (const int corner : quadTriangles) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    };
    for (std::size_t quad = 0; quad < quadsPerCall; ++quad) add(quad);
    for (std::size_t quad = quadsPerCall; quad > 0; --quad) add(quad - 1);
    return indices;
}

// Where, counted in quads, the indices begin that draw quads `count - 1` down to 0.
constexpr std::size_t reversedIndicesFor(std::size_t count) {
    // For a count of 3 this is 32765, where the second half has come down to quad 2, with 1 and 0
    // after it. The count must not exceed quadsPerCall.
    return 2 * quadsPerCall - count;
}

// What a batch's vertices ask for.
struct Needs {
    bool tint = false;
    bool translucency = false;
    bool effects = false;
};

Needs needsOf(std::span<const Quad> quads) {
    Needs needs;
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            // Opaque white leaves a texel unchanged when multiplied, so only another colour needs
            // the tint. White with an alpha of 200 needs both tint and translucency.
            needs.tint |= vertex.color != Pixel{255, 255, 255, 255};
            needs.translucency |= vertex.color.alpha != 255;
            needs.effects |= vertex.extra[0] != 0 || vertex.extra[1] != 0;
        }
    }
    return needs;
}

Shader pictureShader(const Needs& needs) {
    // Effects come first because that shader multiplies by the colour as well, so it also serves a
    // tinted batch.
    if (needs.effects) return Shader::pictureWithEffects;
    return needs.tint ? Shader::tintedPicture : Shader::plainPicture;
}

// Whether a depth buffer of these bits holds each batch's place apart from its neighbours', with room for rounding.
bool keepsApart(GLint depthBits, std::size_t batches) {
    constexpr GLint singlePrecision = 24;
    constexpr GLint headroom = 2;
    const GLint usable = std::min(depthBits, singlePrecision) - headroom;
    // With 16 bits, 14 are usable and up to 16382 batches pass. Without a depth buffer usable is
    // -2, and the first test keeps the shift from a negative count.
    return usable > 0 && batches + 1 < (std::size_t(1) << usable);
}

}  // namespace

Renderer::Renderer() : gl_(*QOpenGLContext::currentContext()->functions()), textures_(gl_) {
    vertices_.setUsagePattern(QOpenGLBuffer::StreamDraw);
    vertices_.create();
    indices_.create();
    indices_.bind();
    const std::vector<GLushort> indices = quadIndices();
    indices_.allocate(indices.data(), static_cast<int>(std::span(indices).size_bytes()));
}

// Defined here because deleting the programs needs the complete QOpenGLShaderProgram, which the
// header only declares.
Renderer::~Renderer() = default;

int Renderer::draw(const DrawList& list, QSize target) {
    textures_.dropDead();
    // Whatever else used the context may have changed its state. Forgetting the cache also makes
    // each program take pixelSize again, so a new target size reaches them all.
    state_ = {};
    gl_.glViewport(0, 0, target.width(), target.height());
    gl_.glClearColor(list.background.red, list.background.green, list.background.blue, 1);
    // glClear obeys the depth mask and the scissor, so depth writes go on first and the scissor
    // test only after the clear.
    gl_.glDepthMask(GL_TRUE);
    gl_.glClearDepthf(1);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The steps point into the list's batches, so the list must stay unchanged until the drawing
    // ends.
    const std::vector<Step> steps = plan(list);
    const bool inDepth = keepsApart(depthBits(), steps.size());
    indices_.bind();
    vertices_.bind();
    gl_.glBufferData(GL_ARRAY_BUFFER, std::span(list.quads).size_bytes(), list.quads.data(), GL_STREAM_DRAW);
    for (const int attribute : {placeAttribute, colorAttribute, extraAttribute})
        gl_.glEnableVertexAttribArray(attribute);

    int calls = 0;
    gl_.glEnable(GL_SCISSOR_TEST);
    if (inDepth) {
        gl_.glEnable(GL_DEPTH_TEST);
        // All quads of a batch share one depth, and an equal depth fails this test. The first quad
        // drawn therefore wins, which is why opaque batches draw their last quad first.
        gl_.glDepthFunc(GL_LESS);
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->isOpaque) calls += drawStep(*step, target, Order::nearestFirst);
        }
        // If see-through quads wrote depth, an overlapping later quad of the same batch would fail
        // the test instead of blending over the earlier one.
        gl_.glDepthMask(GL_FALSE);
    }
    for (const Step& step : steps) {
        if (!inDepth || !step.isOpaque) calls += drawStep(step, target, Order::asListed);
    }
    gl_.glDepthMask(GL_TRUE);
    gl_.glDisable(GL_DEPTH_TEST);
    gl_.glDisable(GL_SCISSOR_TEST);
    return calls;
}

std::vector<Renderer::Step> Renderer::plan(const DrawList& list) {
    std::vector<Step> steps;
    for (const Batch& batch : list.batches) {
        if (!batch.clip.isEmpty()) steps.push_back({&batch});
    }
    // Empty clips are dropped beforehand because the depths are spread over the final number of
    // steps.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step& step = steps[i];
        const Batch& batch = *step.batch;
        const Needs needs = needsOf(std::span(list.quads).subspan(batch.firstQuad, batch.quadCount));
        if (batch.shading == Shading::roundedBox) {
            // isOpaque stays false here, as the shader fades the box's edge and leaves its corners
            // uncovered.
            step.shader = Shader::roundedBox;
        } else if (batch.shading == Shading::flat) {
            step.shader = Shader::flat;
            step.isOpaque = !needs.translucency;
        } else {
            step.shader = pictureShader(needs);
            step.isOpaque = !needs.translucency && textures_.find(batch.picture).isOpaque;
        }
        step.isOpaque = step.isOpaque && batch.blend == Blend{};
        // Three steps get 0.5, 0 and -0.5. The values stay strictly between 1 and -1, so even the
        // first step is nearer than the cleared depth.
        step.depth = static_cast<float>(1 - 2 * double(i + 1) / double(steps.size() + 1));
    }
    return steps;
}

GLint Renderer::depthBits() {
    // The toolkit makes the framebuffer again when the window changes size, so ask each frame.
    GLint bits = 0;
    gl_.glGetIntegerv(GL_DEPTH_BITS, &bits);
    return bits;
}

int Renderer::drawStep(const Step& step, QSize target, Order order) {
    const Batch& batch = *step.batch;
    setScissor(batch.clip, target);
    const Program& program = useShader(step.shader, target);
    // Set for every step, even when the shader stays the same, and after useShader because the
    // value goes to the bound program.
    program.program->setUniformValue(program.depth, step.depth);
    if (batch.shading == Shading::picture) textures_.bind(batch.picture, batch.smooth);
    setBlend(batch.blend, step.isOpaque);
    int calls = 0;
    // A batch of 40000 quads takes three calls of 16384, 16384 and 7232. As listed they start at
    // its quads 0, 16384 and 32768; nearest first, at 23616, 7232 and 0. An empty batch makes no
    // call.
    for (std::size_t done = 0; done < batch.quadCount; done += quadsPerCall, ++calls) {
        const std::size_t count = std::min(quadsPerCall, batch.quadCount - done);
        if (order == Order::asListed) {
            drawQuads(batch.firstQuad + done, count, 0);
        } else {
            drawQuads(batch.firstQuad + batch.quadCount - done - count, count, reversedIndicesFor(count));
        }
    }
    return calls;
}

Renderer::Program& Renderer::useShader(Shader shader, QSize target) {
    Program& program = programs_[shader];
    // The cached shader is empty at the start of a frame, so this return is taken only for a
    // program already built and bound in this frame.
    if (std::exchange(state_.shader, shader) == shader) return program;
    if (!program.program) {
        program.program = buildProgram(shader);
        program.pixelSize = program.program->uniformLocation("pixelSize");
        program.depth = program.program->uniformLocation("depth");
    }
    program.program->bind();
    // Pixels count down from the top left, clip space up from the centre. On an 800 by 600 target,
    // pixel (400, 300) becomes (1, -1), and the vertex shader's offset of (-1, 1) brings it to the
    // centre.
    program.program->setUniformValue(program.pixelSize, 2.f / target.width(), -2.f / target.height());
    return program;
}

void Renderer::setScissor(const Box& clip, QSize target) {
    if (std::exchange(state_.scissor, clip) == clip) return;
    // OpenGL measures the scissor from the bottom: a clip whose bottom is 200 in a target 600 high
    // starts at 400.
    gl_.glScissor(static_cast<int>(clip.left), target.height() - static_cast<int>(clip.bottom),
                  static_cast<int>(clip.width()), static_cast<int>(clip.height()));
}

void Renderer::setBlend(Blend blend, bool isOpaque) {
    const std::optional<Blend> wanted = isOpaque && blend == Blend{} ? std::nullopt : std::optional(blend);
    // An empty blend means that blending is off, so isBlendSet has to tell that apart from nothing
    // having been set in this frame.
    if (state_.isBlendSet && state_.blend == wanted) return;
    state_.isBlendSet = true;
    state_.blend = wanted;
    if (!wanted) return gl_.glDisable(GL_BLEND);
    // OpenGL ES refuses this factor for the destination. Over an opaque frame it comes to zero.
    if (blend.destination == BlendFactor::sourceAlphaSaturate) blend.destination = BlendFactor::zero;
    gl_.glEnable(GL_BLEND);
    // Alpha has its own factors, so over an opaque frame it stays 1 whatever the colour factors
    // are: a + 1 * (1 - a).
    gl_.glBlendFuncSeparate(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination), GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::drawQuads(std::size_t first, std::size_t count, std::size_t firstIndexedQuad) {
    const auto point = [&](VertexAttribute attribute, GLenum type, std::size_t member) {
        // The indices start again from 0 in every call, so the attribute pointers move to the
        // first quad instead. Byte colours are normalised from 0..255 to 0..1; floats pass as they
        // are.
        gl_.glVertexAttribPointer(attribute, 4, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(first * sizeof(Quad) + member));
    };
    point(placeAttribute, GL_FLOAT, offsetof(Vertex, x));
    point(colorAttribute, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(extraAttribute, GL_FLOAT, offsetof(Vertex, extra));
    // The offset is in bytes: 32765 quads of 12 bytes make 393180, which leaves exactly the 36
    // bytes of the last three quads.
    gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * quadTriangles.size()), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstIndexedQuad * quadTriangles.size() * sizeof(GLushort)));
}

}  // namespace brimlake
