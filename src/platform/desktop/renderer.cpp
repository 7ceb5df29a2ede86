#include "platform/desktop/renderer.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

namespace brimlake {
namespace {

// All that 16-bit indices can reach.
constexpr std::size_t quadsPerCall = 65536 / 4;
constexpr std::array<int, 6> quadTriangles = {0, 1, 2, 0, 2, 3};

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
        for (const int corner : quadTriangles) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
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
            needs.tint |= vertex.color != Pixel{255, 255, 255, 255};
            needs.translucency |= vertex.color.alpha != 255;
            needs.effects |= vertex.extra[0] != 0 || vertex.extra[1] != 0;
        }
    }
    return needs;
}

Shader pictureShader(const Needs& needs) {
    if (needs.effects) return Shader::pictureWithEffects;
    return needs.tint ? Shader::tintedPicture : Shader::plainPicture;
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

Renderer::~Renderer() = default;

int Renderer::draw(const DrawList& list, QSize target) {
    textures_.dropDead();
    shaderInUse_.reset();
    gl_.glViewport(0, 0, target.width(), target.height());
    gl_.glClearColor(list.background.red, list.background.green, list.background.blue, 1);
    gl_.glClear(GL_COLOR_BUFFER_BIT);

    indices_.bind();
    vertices_.bind();
    gl_.glBufferData(GL_ARRAY_BUFFER, std::span(list.quads).size_bytes(), list.quads.data(), GL_STREAM_DRAW);
    for (const int attribute : {placeAttribute, colorAttribute, extraAttribute})
        gl_.glEnableVertexAttribArray(attribute);

    int calls = 0;
    gl_.glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : list.batches) {
        if (batch.clip.isEmpty()) continue;
        prepare(batch, std::span(list.quads).subspan(batch.firstQuad, batch.quadCount), target);
        for (std::size_t done = 0; done < batch.quadCount; done += quadsPerCall, ++calls) {
            drawQuads(batch.firstQuad + done, std::min(quadsPerCall, batch.quadCount - done));
        }
    }
    gl_.glDisable(GL_SCISSOR_TEST);
    return calls;
}

void Renderer::prepare(const Batch& batch, std::span<const Quad> quads, QSize target) {
    const Box& clip = batch.clip;
    gl_.glScissor(static_cast<int>(clip.left), target.height() - static_cast<int>(clip.bottom),
                  static_cast<int>(clip.width()), static_cast<int>(clip.height()));
    if (batch.shading == Shading::roundedBox) {
        useShader(Shader::roundedBox, target);
        return setBlend(batch.blend, false);
    }
    const Needs needs = needsOf(quads);
    const bool isFlat = batch.shading == Shading::flat;
    const bool hasHoles = !isFlat && !textures_.bind(batch.picture, batch.smooth).isOpaque;
    useShader(isFlat ? Shader::flat : pictureShader(needs), target);
    setBlend(batch.blend, !needs.translucency && !hasHoles);
}

void Renderer::useShader(Shader shader, QSize target) {
    if (std::exchange(shaderInUse_, shader) == shader) return;
    auto& program = programs_[shader];
    if (!program) program = buildProgram(shader);
    program->bind();
    program->setUniformValue("pixelSize", 2.f / target.width(), -2.f / target.height());
}

void Renderer::setBlend(Blend blend, bool isOpaque) {
    if (isOpaque && blend == Blend{}) return gl_.glDisable(GL_BLEND);
    // OpenGL ES refuses this factor for the destination. Over an opaque frame it comes to zero.
    if (blend.destination == BlendFactor::sourceAlphaSaturate) blend.destination = BlendFactor::zero;
    gl_.glEnable(GL_BLEND);
    gl_.glBlendFuncSeparate(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination), GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::drawQuads(std::size_t first, std::size_t count) {
    const auto point = [&](VertexAttribute attribute, GLenum type, std::size_t member) {
        gl_.glVertexAttribPointer(attribute, 4, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(first * sizeof(Quad) + member));
    };
    point(placeAttribute, GL_FLOAT, offsetof(Vertex, x));
    point(colorAttribute, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(extraAttribute, GL_FLOAT, offsetof(Vertex, extra));
    gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * quadTriangles.size()), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace brimlake
