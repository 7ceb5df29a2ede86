#include "platform/desktop/dataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>

#include "platform/storage/disk.h"

namespace brimlake {
namespace {

// What they hold lasts one run of the application at most.
constexpr Directory scratchDirectories[] = {Directory::temporary, Directory::staging};

}  // namespace

DataFolder::DataFolder(const std::string& name) {
    const QDir userData(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    root_ = userData.absoluteFilePath(QString::fromStdString(name)).toStdString();
    disk::makeFolder(directory(Directory::documents));
    for (const Directory scratch : scratchDirectories) disk::makePrivateFolder(directory(scratch));

    // The system lets this lock go however the process ends, so no crash or power cut can shut the user out. Nor does
    // a disk that cannot lock at all.
    lock_ = ::open((root_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    inUseElsewhere_ = lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (inUseElsewhere_) return;
    for (const Directory scratch : scratchDirectories) disk::emptyFolder(directory(scratch));
}

DataFolder::~DataFolder() {
    if (lock_ >= 0) ::close(lock_);
}

std::string DataFolder::directory(Directory directory) const {
    switch (directory) {
        case Directory::temporary: return root_ + "/temporary";
        case Directory::staging: return root_ + "/staging";
        default: return root_ + "/documents";
    }
}

}  // namespace brimlake
