// Draws a `DrawList` with OpenGL ES 2 calls, one for each batch.
#pragma once

#include <QOpenGLBuffer>
#include <QSize>
#include <map>
#include <span>
#include <vector>

#include "platform/desktop/shaders.h"
#include "platform/desktop/textureCache.h"
#include "platform/render/drawList.h"

namespace brimlake {

// Every call, the constructor and destructor included, needs the context to be current.
//
// Under software OpenGL a crowd of sprites costs what its covered pixels cost. So where the framebuffer has depth, the
// batches that hide what is beneath them go first, nearest first, and each batch carries its place in the list as its
// depth: a covered pixel then costs a depth test and nothing more. The see-through ones follow in the list's order.
// The picture is the same as drawing the list from first to last.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Fills the current framebuffer, which may differ in size from the list during a resize. Answers the number of
    // draw calls.
    int draw(const DrawList& list, QSize target);

private:
    struct Step {
        const Batch* batch;
        Shader shader = Shader::flat;
        bool isOpaque = false;  // it replaces every pixel that it touches
        float depth = 0;        // in clip space, nearer for later batches
    };

    enum class Order { asListed, nearestFirst };

    // Where OpenGL runs on the processor, each call costs, so the uniforms are found once and unchanged state is not
    // set again.
    struct Program {
        std::unique_ptr<QOpenGLShaderProgram> program;
        int pixelSize = -1;
        int depth = -1;
    };

    struct State {
        std::optional<Shader> shader;
        std::optional<Box> scissor;
        bool isBlendSet = false;
        std::optional<Blend> blend;  // none while blending is off
    };

    std::vector<Step> plan(const DrawList& list);
    GLint depthBits();
    int drawStep(const Step& step, QSize target, Order order);
    Program& useShader(Shader shader, QSize target);
    void setScissor(const Box& clip, QSize target);
    void setBlend(Blend blend, bool isOpaque);
    // Where the call starts in the index buffer, counted in quads: its first half lists them in order, the second in
    // reverse.
    void drawQuads(std::size_t first, std::size_t count, std::size_t firstIndexedQuad);

    QOpenGLFunctions& gl_;
    TextureCache textures_;
    QOpenGLBuffer vertices_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices_{QOpenGLBuffer::IndexBuffer};
    std::map<Shader, Program> programs_;
    State state_;
    GLint depthBits_ = 0;
};

}  // namespace brimlake
