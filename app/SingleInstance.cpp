#include "app/SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace numerant {

namespace {

// A real folder (not a link) of this user that no one else may enter.
bool IsPrivateFolder(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The runtime folder only as the user's session gives it: Qt's own fallback lies in the shared
// temporary folder, where another user could have made it first.
QString RuntimeFolder() {
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !folder.isEmpty() && IsPrivateFolder(folder) ? folder : QString();
}

// A folder "runtime" of mode 0700 under base, made when missing.
QString PrivateFolderUnder(const QString& base) {
  if (base.isEmpty()) return {};
  const QString folder = QDir(base).filePath(QStringLiteral("runtime"));
  if (!QDir().mkpath(folder)) return {};
  if (!QFile::setPermissions(
          folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    return {};
  return IsPrivateFolder(folder) ? folder : QString();
}

}  // namespace

SingleInstance::SingleInstance(const QString& lockDirectory) {
  QString directory = lockDirectory;
  if (directory.isEmpty()) directory = RuntimeFolder();
  if (directory.isEmpty())
    directory = PrivateFolderUnder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
  if (directory.isEmpty())
    directory =
        PrivateFolderUnder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  if (directory.isEmpty()) return;
  if (!lockDirectory.isEmpty()) QDir().mkpath(directory);
  lockPath_ = QDir(directory).filePath(QStringLiteral("numerant.lock"));
  lock_ = std::make_unique<QLockFile>(lockPath_);
  // A lock is stale only when its process has gone, however long the first copy runs.
  lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TryAcquire() {
  return lock_ != nullptr && lock_->tryLock(0);
}

}  // namespace numerant
