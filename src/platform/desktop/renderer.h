// Draws a `DrawList` with OpenGL ES 2 calls, one for each batch.
#pragma once

#include <QOpenGLBuffer>
#include <QSize>
#include <map>
#include <span>

#include "platform/desktop/shaders.h"
#include "platform/desktop/textureCache.h"
#include "platform/render/drawList.h"

namespace brimlake {

// Every call, the constructor and destructor included, needs the context to be current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Fills the current framebuffer, which may differ in size from the list during a resize. Answers the number of
    // draw calls.
    int draw(const DrawList& list, QSize target);

private:
    void prepare(const Batch& batch, std::span<const Quad> quads, QSize target);
    void useShader(Shader shader, QSize target);
    void setBlend(Blend blend, bool isOpaque);
    void drawQuads(std::size_t first, std::size_t count);

    QOpenGLFunctions& gl_;
    TextureCache textures_;
    QOpenGLBuffer vertices_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices_{QOpenGLBuffer::IndexBuffer};
    std::map<Shader, std::unique_ptr<QOpenGLShaderProgram>> programs_;
    std::optional<Shader> shaderInUse_;
};

}  // namespace brimlake
