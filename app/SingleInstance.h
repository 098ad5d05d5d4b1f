#pragma once

#include <QString>
#include <string>

namespace numerant {

// One copy of the program per user, whichever way it is started: a lock file beside the stored
// history in the data folder, so that where it lies never depends on the shell's environment.
// The lock is the system's lock on the open file, which ends with its process: a copy that was
// killed, or a power cut, leaves a file that the next start simply takes, whatever it holds.
// Only a regular file of the user's own with no other name is ever locked or written: a link,
// a hard link or another user's file in its place is refused and left as it is.
class SingleInstance {
 public:
  enum class Outcome {
    kAcquired,  // this is the only copy; the lock is held until destruction
    kRunning,   // another copy holds the lock
    kRefused,   // the lock could not be had for another reason: Why() tells it
  };
  // What takes the lock; written in it, so that a start that finds it held can say what holds it.
  enum class Holder {
    kWindow,     // the program's window
    kImport,     // numerant --import
    kUpdate,     // numerant --update
    kAddTicket,  // numerant --add-ticket
  };
  // What a start that finds the lock held says of its holder: "another update (numerant
  // --update) is running", or with "an" for the window's start; "Numerant is running".
  static std::string Running(Holder holder, bool another);

  // The lock in the data folder, which is made when it is missing.
  SingleInstance(const QString& dataDirectory, Holder holder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Outcome TryAcquire();
  // After kRefused: what stood in the way, naming the lock file.
  const std::string& Why() const { return why_; }
  // After kRunning: what holds the lock, as the lock file says; kWindow when it names nothing
  // else, as the file of a holder that has not written it yet.
  Holder RunningHolder() const { return runningHolder_; }
  QString LockPath() const { return lockPath_; }

 private:
  QString directory_;
  QString lockPath_;
  Holder holder_;
  Holder runningHolder_ = Holder::kWindow;
  int fd_ = -1;
  std::string why_;
};

}  // namespace numerant
