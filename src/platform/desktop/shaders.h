// The renderer's shader programs: the arithmetic of `Shading`, cut into variants so that a batch pays only for what it
// uses. That matters where OpenGL runs on the processor.
#pragma once

#include <memory>

class QOpenGLShaderProgram;

namespace brimlake {

enum class Shader { flat, plainPicture, tintedPicture, pictureWithEffects, roundedBox };

// In the order of `Vertex`'s members.
enum VertexAttribute { placeAttribute, colorAttribute, extraAttribute };

// The program has two uniforms: "pixelSize", the size of a pixel in clip space, and "depth", the depth of what it
// draws.
std::unique_ptr<QOpenGLShaderProgram> buildProgram(Shader shader);

}  // namespace brimlake
