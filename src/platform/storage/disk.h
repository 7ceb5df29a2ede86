// Changes to the disk that a kill, a power cut or a full disk cannot leave half done. Paths are absolute, and a
// failure throws `Error`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brimlake::disk {

// A file or folder bears this after its name until it is complete.
inline constexpr std::string_view unfinishedSuffix = ".partial";

// Asked before every step that changes the disk. It answers 0, or the error number with which the step is to fail.
// Only tests set it.
inline std::function<int(const std::string& path)> faultBeforeStep;

enum class Flush { now, later };

// A file written beside its destination, which it replaces on `commit`. Without that it leaves no trace.
class NewFile {
public:
    explicit NewFile(std::string destination);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    void append(std::string_view bytes);
    void appendFile(const std::string& source);
    void makeExecutable();
    void commit(Flush flush);

private:
    std::string destination_;
    std::string path_;
    int descriptor_ = -1;
    bool isCommitted_ = false;
};

// The same for a folder tree. Its files are flushed together, which is far quicker than one by one.
class NewFolder {
public:
    explicit NewFolder(std::string destination);
    NewFolder(const NewFolder&) = delete;
    NewFolder& operator=(const NewFolder&) = delete;
    ~NewFolder();

    // Where it lies until it is committed.
    const std::string& path() const { return path_; }
    // The path for a file inside it, whose folders this makes.
    std::string place(const std::string& name) const;
    void write(const std::string& name, std::string_view bytes) const;
    void copyIn(const std::string& source, const std::string& name) const;

    // Fails when the destination holds anything.
    void commit();
    // Takes the place of the destination, whose other files it keeps: they may be somebody's own.
    void commitOver();

private:
    std::string destination_;
    std::string path_;
};

void replaceFile(const std::string& path, std::string_view bytes, Flush flush = Flush::now);
void copyFile(const std::string& source, const std::string& destination, Flush flush = Flush::now);
// The same copy as work for the background (background.h): it gives up between two pieces when the application
// closes, and then leaves nothing at the destination.
void copyFileAbandonably(const std::string& source, const std::string& destination);
// What a copy does where the destination already has something of the same name.
enum class Clash { replace, keep };
// Copies a tree into `destination`, empty folders included. Links are left out.
void copyFolder(const std::string& source, const std::string& destination, Clash clash = Clash::replace);
// With the folders above it. An existing one is reused.
void makeFolder(const std::string& path);
// The same for a folder that no other user of the machine may look into, which an existing one becomes too.
void makePrivateFolder(const std::string& path);

// A file, a link (never what it points at) or a whole folder, which loses its name before it loses any content.
// Nothing there is no failure.
void remove(const std::string& path);
// For cleaning up after another failure, which is the one that the user should hear of.
void removeQuietly(const std::string& path) noexcept;
// As far as it can. The folder itself stays.
void emptyFolder(const std::string& folder);
// What interrupted work left directly in this folder.
void removeUnfinished(const std::string& folder);

// The content of a file that must exist.
std::string readWhole(const std::string& path);
// Of any type, a broken link included.
bool exists(const std::string& path);
bool isFile(const std::string& path);
bool isFolder(const std::string& path);
// Sorted.
std::vector<std::string> namesIn(const std::string& folder);
// Every finished file below a folder as a relative path, sorted. Links are left out.
std::vector<std::string> filesBelow(const std::string& folder);

}  // namespace brimlake::disk
