// One OpenGL texture for each picture that has been drawn, for as long as the picture lives.
#pragma once

#include <QOpenGLFunctions>
#include <unordered_map>

#include "platform/render/bitmap.h"

namespace brimlake {

// Every call, the destructor included, needs the context to be current.
class TextureCache {
public:
    struct Texture {
        std::weak_ptr<const Bitmap> picture;
        GLuint name = 0;
        GLint filter = 0;
        bool isOpaque = false;
    };

    explicit TextureCache(QOpenGLFunctions& gl);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Call it before each frame: a new picture may have the address of a dead one.
    void dropDead();
    // Uploads the picture if it is new.
    const Texture& find(const Picture& picture) { return entry(picture); }
    const Texture& bind(const Picture& picture, bool smooth);

private:
    Texture& entry(const Picture& picture);
    Texture upload(const Picture& picture);

    QOpenGLFunctions& gl_;
    GLint largestSide_ = 0;
    std::unordered_map<const Bitmap*, Texture> textures_;
};

}  // namespace brimlake
