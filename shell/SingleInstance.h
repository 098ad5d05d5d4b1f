#pragma once

#include <QLockFile>
#include <memory>

namespace numerant {

// One copy of the program per user: a lock file in the user's runtime folder. A copy that was
// killed leaves a lock whose process is gone, which the next start takes over.
class SingleInstance {
 public:
  // lockDirectory empty: the user's runtime folder.
  explicit SingleInstance(const QString& lockDirectory = QString());
  ~SingleInstance();

  // True when this is the only running copy; the lock is then held until destruction.
  bool TryAcquire();

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace numerant
