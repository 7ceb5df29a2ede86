/*
 * Turns PNG, JPEG and GIF files into premultiplied RGBA bitmaps with Qt, and bitmaps back into
 * PNG. `loadPicture` stamps the file, asks the cache for a picture with that stamp, and otherwise
 * decodes the bytes and stores the result. Refused paths, missing files and unreadable pictures
 * come back as null, while a failed encoding throws.
 */
#include <sys/stat.h>

#include <QBuffer>
#include <QImageReader>
#include <cstring>
#include <deque>
#include <tuple>
#include <unordered_map>

#include "platform/core/error.h"
#include "platform/render/qtImage.h"

namespace brimlake {

namespace {

constexpr auto pixelFormat = QImage::Format_RGBA8888_Premultiplied;

// Tells one writing of a file from the next.
using FileStamp = std::tuple<ino_t, off_t, time_t, long>;

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileStamp{status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

// Knows every picture that is in use, and keeps the latest ones a while longer: costumes come and go many times a
// second.
class PictureCache {
public:
    // A weak pointer whose picture is gone locks to null, so a lost picture, a rewritten file and
    // an unknown key look alike to the caller: decode again.
    Picture find(const std::string& key, const FileStamp& stamp) const {
        const auto entry = entries_.find(key);
        return entry != entries_.end() && entry->second.stamp == stamp ? entry->second.picture.lock() : nullptr;
    }

    void store(const std::string& key, const FileStamp& stamp, const Picture& picture) {
        recent_.push_back(picture);
        recentBytes_ += bytesOf(picture);
        // At four bytes a pixel, 96 MiB holds 145 pictures of 480 by 360. One larger than the
        // whole budget pushes out all the others and then itself, but `find` still knows it while
        // someone holds it.
        while (recentBytes_ > recentBudget || recent_.size() > mostRecent) {
            recentBytes_ -= bytesOf(recent_.front());
            recent_.pop_front();
        }
        if (entries_.size() > 2 * mostRecent) {
            std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
        }
        entries_[key] = {stamp, picture};
    }

private:
    static constexpr std::size_t recentBudget = 96 << 20;
    static constexpr std::size_t mostRecent = 1024;

    struct Entry {
        FileStamp stamp;
        std::weak_ptr<const Bitmap> picture;
    };

    static std::size_t bytesOf(const Picture& picture) { return sizeof(Pixel) * picture->width() * picture->height(); }

    std::unordered_map<std::string, Entry> entries_;
    std::deque<Picture> recent_;
    std::size_t recentBytes_ = 0;
};

// Only these decoders ever see a stranger's bytes.
const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "png";
    if (bytes.starts_with("\xFF\xD8")) return "jpeg";
    if (bytes.starts_with("GIF8")) return "gif";
    return nullptr;
}

Picture decodeFile(const FilePath& file) {
    try {
        return decodePicture(readFile(file).value_or(""));
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace

// Copies nothing: drawing on the image writes into `bitmap`, which has to outlive it.
QImage viewAsImage(Bitmap& bitmap) {
    return {reinterpret_cast<uchar*>(bitmap.data()), bitmap.width(), bitmap.height(), pixelFormat};
}

Picture toPicture(QImage image) {
    image.convertTo(pixelFormat);
    // Catches a failed read as well as a failed conversion, as converting a null image leaves it
    // null.
    if (image.isNull()) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(static_cast<void*>(&bitmap->at(0, y)), image.constScanLine(y), sizeof(Pixel) * image.width());
    }
    return bitmap;
}

Picture decodePicture(std::string_view bytes) {
    const char* format = formatOf(bytes);
    if (!format) return nullptr;
    // No copy either, so `bytes` must last until the reader is done; `toPicture` then copies the
    // pixels out.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);  // a phone's photograph is stored on its side
    return toPicture(reader.read());
}

std::string encodePng(const Bitmap& bitmap) {
    constexpr int quickCompression = 80;
    QByteArray data;
    QBuffer buffer(&data);
    const QImage image(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(), pixelFormat);
    if (!image.save(&buffer, "png", quickCompression)) throw Error(Problem::cannotWrite, "PNG");
    return data.toStdString();
}

Picture loadPicture(const FilePath& file) {
    static PictureCache cache;
    if (!staysInside(file.path)) return nullptr;
    const bool isResource = file.directory == Directory::resources;
    const std::string key = isResource ? file.path : absolutePath(file);
    // The stamp is taken before the file is read. If the file is rewritten in between, the new
    // pixels are stored under the old stamp and the next call decodes again; stamped afterwards,
    // old pixels could pass for new ones.
    const auto stamp = isResource ? FileStamp{} : stampOf(key);
    if (!stamp) return nullptr;
    if (Picture known = cache.find(key, *stamp)) return known;

    Picture picture = decodeFile(file);
    if (picture) cache.store(key, *stamp, picture);
    return picture;
}

}  // namespace brimlake
