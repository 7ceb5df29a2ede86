/*
 * Puts each shader program together from one shared vertex stage and a fragment body chosen by
 * variant. The varyings are prepended to both stages so that their declarations agree.
 */
#include "platform/desktop/shaders.h"

#include <QOpenGLShaderProgram>

namespace brimlake {
namespace {

constexpr const char* varyings = R"(
    varying highp vec2 uv;
    varying lowp vec4 color;
    varying highp vec4 extra;
)";

constexpr const char* vertexStage = R"(
    uniform highp vec2 pixelSize;
    uniform highp float depth;
    attribute highp vec4 vertexPlace;
    attribute lowp vec4 vertexColor;
    attribute highp vec4 vertexExtra;
    void main() {
        uv = vertexPlace.zw;
        color = vertexColor;
        extra = vertexExtra;
        gl_Position = vec4(vertexPlace.xy * pixelSize + vec2(-1.0, 1.0), depth, 1.0);
    }
)";

// The colours are premultiplied: brightness is scaled by alpha and the result clamped to it, so
// transparent texels stay empty. extra.y mixes towards grey, extra.x brightens or darkens.
constexpr const char* effects = R"(
    mediump vec4 texel = texture2D(picture, uv);
    mediump vec3 grey = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    texel.rgb = clamp(mix(texel.rgb, grey, extra.y) + extra.x * texel.a, 0.0, texel.a);
    gl_FragColor = texel * color;
)";

// uv is measured from the box's centre; extra holds half its size, the corner radius and the
// border width. With half size (50, 20) and radius 10, the point (50, 0) gives a distance of 0 and
// so half coverage. A border of 4 covers 2 either side of the edge.
constexpr const char* roundedBox = R"(
    highp vec2 corner = abs(uv) - extra.xy + extra.z;
    highp float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - extra.z;
    if (extra.w > 0.0) outside = abs(outside) - 0.5 * extra.w;
    gl_FragColor = color * clamp(0.5 - outside, 0.0, 1.0);
)";

const char* fragmentBody(Shader shader) {
    switch (shader) {
        case Shader::flat: return "gl_FragColor = color;";
        case Shader::plainPicture: return "gl_FragColor = texture2D(picture, uv);";
        case Shader::tintedPicture: return "gl_FragColor = texture2D(picture, uv) * color;";
        case Shader::pictureWithEffects: return effects;
        case Shader::roundedBox: break;
    }
    return roundedBox;
}

}  // namespace

std::unique_ptr<QOpenGLShaderProgram> buildProgram(Shader shader) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    program->addShaderFromSourceCode(QOpenGLShader::Vertex, QByteArray(varyings) + vertexStage);
    program->addShaderFromSourceCode(
        QOpenGLShader::Fragment,
        QByteArray(varyings) + "uniform sampler2D picture; void main() {" + fragmentBody(shader) + "}");
    // Locations take effect at linking, so they are bound before it. The renderer uses the same
    // three for every program.
    program->bindAttributeLocation("vertexPlace", placeAttribute);
    program->bindAttributeLocation("vertexColor", colorAttribute);
    program->bindAttributeLocation("vertexExtra", extraAttribute);
    program->link();
    return program;
}

}  // namespace brimlake
