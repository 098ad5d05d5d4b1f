#pragma once

#include <QString>
#include <string>

namespace numerant {

// One copy of the program per user, whichever way it is started: a lock file beside the stored
// history in the data folder, so that where it lies never depends on the shell's environment.
// The lock is the system's lock on the open file, which ends with its process: a copy that was
// killed, or a power cut, leaves a file that the next start simply takes, whatever it holds.
class SingleInstance {
 public:
  enum class Outcome {
    kAcquired,  // this is the only copy; the lock is held until destruction
    kRunning,   // another copy holds the lock
    kRefused,   // the lock could not be had for another reason: Why() tells it
  };

  // The lock in the data folder, which is made when it is missing.
  explicit SingleInstance(const QString& dataDirectory);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Outcome TryAcquire();
  // After kRefused: what stood in the way, naming the lock file.
  const std::string& Why() const { return why_; }
  QString LockPath() const { return lockPath_; }

 private:
  QString directory_;
  QString lockPath_;
  int fd_ = -1;
  std::string why_;
};

}  // namespace numerant
