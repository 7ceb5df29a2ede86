/*
 * Keeps textures in a map keyed by the bitmap's address, next to a weak pointer that tells whether
 * the picture still lives. bind() and find() both go through entry(), which uploads on first use,
 * and dropDead() deletes the textures of pictures that are gone. References handed out stay good
 * while other pictures are added, but not once dropDead() has erased their entry.
 */
#include "platform/desktop/textureCache.h"

namespace brimlake {

TextureCache::TextureCache(QOpenGLFunctions& gl) : gl_(gl) {
    gl_.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
}

TextureCache::~TextureCache() {
    for (const auto& [bitmap, texture] : textures_) gl_.glDeleteTextures(1, &texture.name);
}

void TextureCache::dropDead() {
    std::erase_if(textures_, [this](const auto& entry) {
        if (!entry.second.picture.expired()) return false;
        gl_.glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

TextureCache::Texture& TextureCache::entry(const Picture& picture) {
    Texture& texture = textures_[picture.get()];
    // OpenGL never generates the name 0, so it marks an entry that the map has just made.
    if (!texture.name) texture = upload(picture);
    return texture;
}

const TextureCache::Texture& TextureCache::bind(const Picture& picture, bool smooth) {
    Texture& texture = entry(picture);
    gl_.glBindTexture(GL_TEXTURE_2D, texture.name);

    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // OpenGL keeps the filter with each texture, so it is set only when it changes. A new entry
    // holds 0, which is neither filter, so its first bind always sets one.
    if (std::exchange(texture.filter, filter) != filter) {
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return texture;
}

TextureCache::Texture TextureCache::upload(const Picture& picture) {
    // A picture with a side beyond the driver's limit is halved until both sides fit.
    const Bitmap* bitmap = picture.get();
    while (std::max(bitmap->width(), bitmap->height()) > largestSide_) bitmap = bitmap->halved().get();
    const Pixel* const pixels = bitmap->data();
    const std::size_t count = static_cast<std::size_t>(bitmap->width()) * bitmap->height();

    Texture texture{picture};
    texture.isOpaque = std::all_of(pixels, pixels + count, [](Pixel pixel) { return pixel.alpha == 255; });
    gl_.glGenTextures(1, &texture.name);
    gl_.glBindTexture(GL_TEXTURE_2D, texture.name);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap->width(), bitmap->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    return texture;
}

}  // namespace brimlake
