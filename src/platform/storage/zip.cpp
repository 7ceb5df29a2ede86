/*
 * Packs folders into ZIP archives and unpacks them, using libzip. Packing only registers the
 * files; closing the archive reads, compresses and writes them. Unpacking first checks the entire
 * list of entries for number, total size, kind and clashing names, then extracts into the given
 * folder and leaves committing it to the caller. Both look between files or buffers whether the
 * work has been abandoned, and leave by an exception if so.
 */
#include "platform/storage/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/background.h"
#include "platform/core/files.h"
#include "platform/core/strings.h"
#include "platform/storage/diskSteps.h"

namespace brimlake::zip {

namespace {

// 2 GiB for all entries of an archive together, not for each.
constexpr zip_uint64_t mostUnpackedBytes = zip_uint64_t{2} << 30;
constexpr std::size_t mostEntries = 100'000;
constexpr std::size_t longestName = 1024;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The name is the tidied one, without a slash at the end even for a folder, so the index is what
// leads back to the stored entry.
struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
    bool isFolder = false;
};

// The library keeps the system's error number when the system refused, as on a full disk.
Error failureOf(zip_t* archive, Problem problem, const std::string& file) {
    zip_error_t* error = zip_get_error(archive);
    if (zip_error_system_type(error) == ZIP_ET_SYS) return {problem, file, zip_error_code_system(error)};
    return {problem, file, zip_error_strerror(error)};
}

bool isPlainFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes) != 0) return false;
    // Tools that know of links keep a Unix mode in the upper half; the others leave it empty.
    const mode_t type = (attributes >> 16) & S_IFMT;
    // Type 0 means that no Unix mode was stored. Links, devices and sockets have types of their
    // own and are refused.
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// Nothing for an entry that is not safe to unpack.
std::optional<Entry> entryAt(zip_t* archive, zip_uint64_t index) {
    zip_stat_t facts;
    if (zip_stat_index(archive, index, 0, &facts) != 0 || !isPlainFileOrFolder(archive, index)) return {};
    // Some Windows tools put backslashes between folders.
    const std::string stored = replaceAll(facts.name, "\\", "/");
    if (stored.size() > longestName || !staysInside(stored)) return {};

    Entry entry{.index = index, .size = facts.size, .isFolder = stored.ends_with('/')};
    // Dropping empty parts and dots gives each place one spelling, so that claimNames can notice a
    // clash: ./a//b.txt becomes a/b.txt.
    for (const std::string& part : split(stored, "/")) {
        if (!part.empty() && part != ".") entry.name += (entry.name.empty() ? "" : "/") + part;
    }
    // A folder may end up without a name, since it then stands for the root, but a file needs one.
    if (entry.name.empty() && !entry.isFolder) return {};
    return entry;
}

// Records an entry and the folders above it. False when one name would stand for two things.
bool claimNames(const Entry& entry, std::map<std::string, bool>& isFolderByName) {
    // For a/b/c.txt this claims a and a/b as folders. If an earlier entry was a file named a,
    // emplace keeps that claim and answers false.
    for (auto slash = entry.name.find('/'); slash != std::string::npos; slash = entry.name.find('/', slash + 1)) {
        if (!isFolderByName.emplace(entry.name.substr(0, slash), true).first->second) return false;
    }
    const auto [claim, isNew] = isFolderByName.emplace(entry.name, entry.isFolder);
    // A folder may be listed twice, or after a file inside it has already claimed it. A second
    // file of the same name, or a file where a folder stands, is a clash.
    return isNew || (claim->second && entry.isFolder);
}

std::vector<Entry> checkedEntries(zip_t* archive, const std::string& path) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    if (count > mostEntries) throw BadArchive(path);

    std::vector<Entry> entries;
    std::map<std::string, bool> isFolderByName;
    zip_uint64_t bytesLeft = mostUnpackedBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const std::optional<Entry> entry = entryAt(archive, index);
        // Sizes are compared with what is left, not added up first, because a declared size near
        // the 64-bit limit would make a sum wrap round.
        if (!entry || entry->size > bytesLeft || !claimNames(*entry, isFolderByName)) throw BadArchive(path);
        // A single deep name can claim many folders, so the names are limited as well as the
        // entries.
        if (isFolderByName.size() > mostEntries) throw BadArchive(path);
        bytesLeft -= entry->size;
        entries.push_back(*entry);
    }
    return entries;
}

// False when the content is damaged, or is not of the size that the archive declared.
bool extract(zip_t* archive, const Entry& entry, const std::string& destination) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> content(zip_fopen_index(archive, entry.index, 0),
                                                                     zip_fclose);
    if (!content) return false;

    disk::NewFile file(destination);
    std::array<char, 64 * 1024> buffer;
    zip_uint64_t bytesLeft = entry.size;
    // The loop ends on 0, the end of the content. An error is -1, which enters the body and is
    // caught there.
    while (const zip_int64_t count = zip_fread(content.get(), buffer.data(), buffer.size())) {
        throwIfAbandoned();
        // The declared size was what the limit was checked against, so content that unpacks to
        // more stops before the excess is written. Leaving here drops the uncommitted file.
        if (count < 0 || static_cast<zip_uint64_t>(count) > bytesLeft) return false;
        bytesLeft -= count;
        file.append({buffer.data(), static_cast<std::size_t>(count)});
    }
    file.commit(disk::Flush::later);
    return bytesLeft == 0;
}

bool addFile(zip_t* archive, const std::string& file, const std::string& name, Compression compression) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        // The archive takes over the source only when adding succeeds; until then it is ours to
        // free.
        zip_source_free(source);
        return false;
    }
    const zip_int32_t method = compression == Compression::none ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, 0) == 0;
}

}  // namespace

void pack(const std::string& folder, const std::string& archive, Compression compression, const std::string& prefix) {
    const std::vector<std::string> names = disk::filesBelow(folder);
    Archive output(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!output) throw Error(Problem::cannotWrite, archive);
    for (const std::string& name : names) {
        throwIfAbandoned();
        const std::string file = folder + "/" + name;
        if (!addFile(output.get(), file, prefix + name, compression)) {
            throw failureOf(output.get(), Problem::cannotRead, file);
        }
    }
    // The library reads the files only now. It writes beside the archive and then renames, as we do, and a cancel
    // leaves nothing of the new archive.
    zip_register_cancel_callback_with_state(
        output.get(), [](zip_t*, void*) { return isAbandoning() ? 1 : 0; }, nullptr, nullptr);
    // The call throws its own errors, with the library's reason, so step contributes only its
    // check for a fault beforehand.
    disk::step(Problem::cannotWrite, archive, [&] {
        if (zip_close(output.get()) != 0) {
            // A cancelled close fails as well, so abandonment is ruled out before the failure is
            // blamed on the disk.
            throwIfAbandoned();
            throw failureOf(output.get(), Problem::cannotWrite, archive);
        }
        // A successful close has freed the archive, and the pointer must let go or it would
        // discard it a second time. After a failure the archive still exists and the pointer
        // discards it.
        output.release();
        return 0;
    });
}

void unpack(const std::string& archive, const disk::NewFolder& folder, const std::string& prefix) {
    const Archive input(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!input) throw BadArchive(archive);
    for (const Entry& entry : checkedEntries(input.get(), archive)) {
        // The prefix is compared as plain text: data/ turns data/a.txt into a.txt, and skips the
        // entry of the folder data itself, whose name has lost its slash.
        if (!entry.name.starts_with(prefix)) continue;
        const std::string destination = folder.place(entry.name.substr(prefix.size()));
        if (entry.isFolder) {
            disk::makeFolder(destination);
        } else if (!extract(input.get(), entry, destination)) {
            throw BadArchive(archive);
        }
    }
}

}  // namespace brimlake::zip
