#include "platform/desktop/dataFolder.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <filesystem>

#include "platform/core/error.h"

namespace brimlake {
namespace {

void makeFolders(const std::string& path) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) throw Error(Problem::cannotWrite, path, failure.message());
}

}  // namespace

DataFolder::DataFolder(const std::string& name) {
    const QDir userData(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    root_ = userData.absoluteFilePath(QString::fromStdString(name)).toStdString();
    makeFolders(directory(Directory::documents));

    lock_ = std::make_unique<QLockFile>(QString::fromStdString(root_ + "/lock"));
    // A lock is stale when its process has died, never because it is old.
    lock_->setStaleLockTime(0);
    // A full disk refuses the lock too, and the user must still get in to delete something.
    inUseElsewhere_ = !lock_->tryLock() && lock_->error() == QLockFile::LockFailedError;
    if (inUseElsewhere_) return;

    QDir(QString::fromStdString(directory(Directory::temporary))).removeRecursively();
    makeFolders(directory(Directory::temporary));
}

DataFolder::~DataFolder() = default;

std::string DataFolder::directory(Directory directory) const {
    return root_ + (directory == Directory::temporary ? "/temporary" : "/documents");
}

}  // namespace brimlake
