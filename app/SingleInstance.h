#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace numerant {

// One copy of the program per user: a lock file in the user's runtime folder. A copy that was
// killed leaves a lock whose process is gone, which the next start takes over.
class SingleInstance {
 public:
  // lockDirectory empty: the user's runtime folder when it is private to the user, else a
  // private folder under the user's cache (or data) folder, never one that others share.
  explicit SingleInstance(const QString& lockDirectory = QString());
  ~SingleInstance();

  // True when this is the only running copy; the lock is then held until destruction. False
  // also when no private folder for the lock could be had.
  bool TryAcquire();

  // The lock file, empty when no private folder could be had.
  QString LockPath() const { return lockPath_; }

 private:
  QString lockPath_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace numerant
