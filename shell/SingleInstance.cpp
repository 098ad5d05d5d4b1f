#include "shell/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace numerant {

SingleInstance::SingleInstance(const QString& lockDirectory) {
  QString directory = lockDirectory;
  if (directory.isEmpty())
    directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (directory.isEmpty()) directory = QDir::tempPath();
  QDir().mkpath(directory);
  lock_ = std::make_unique<QLockFile>(QDir(directory).filePath(QStringLiteral("numerant.lock")));
  // A lock is stale only when its process has gone, however long the first copy runs.
  lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TryAcquire() {
  return lock_->tryLock(0);
}

}  // namespace numerant
