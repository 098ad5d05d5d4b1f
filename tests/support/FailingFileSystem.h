#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/FileSystem.h"

namespace numerant {

// The steps of reading and writing a file that a test can make fail.
enum class FileStep {
  kOpen,     // an open of a file that is there, to read it
  kOpenNew,  // an open that makes a new file
  kRead,
  kWrite,
  kSync,
  kClose,  // the close of a file opened for writing
  kCloseRead,
  kRename,
  kSyncFolder,  // the sync of the folder after a rename
  kRemove,
  kList,
  kMakeFolder,
};

// The system's file operations, but for one chosen step, which fails with a chosen errno as a
// full disk or a failing device makes it fail. Every step is written down, in order.
class FailingFileSystem final : public FileSystem {
 public:
  // Fails nothing: only writes the steps down.
  FailingFileSystem() = default;
  // Fails `step` with `error` for the files whose path holds `pathPart` (every file when it is
  // empty), after letting the first `letThrough` of them go. A write, sync or close is of the
  // file its descriptor was opened on; a folder's sync is of the file that was renamed into it
  // last. Only the close of a file opened for writing is kClose; a reader's is kCloseRead.
  FailingFileSystem(FileStep step, int error, std::string pathPart, int letThrough);

  struct Call {
    FileStep step;
    std::string path;  // a rename's new name
  };
  const std::vector<Call>& Calls() const { return calls_; }
  // How many calls were made to fail.
  int Failures() const { return failures_; }
  // Runs before every open that makes a new file, with its path: another program's move on the
  // name between the choice of a name and its open.
  void BeforeOpenNew(std::function<void(const std::string& path)> act) {
    beforeOpenNew_ = std::move(act);
  }

  int Open(const std::string& path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* buffer, std::size_t size) override;
  ssize_t Write(int fd, const void* bytes, std::size_t size) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int ChangeMode(int fd, mode_t mode) override;
  int FileStat(int fd, struct stat* info) override;
  int Stat(const std::string& path, struct stat* info) override;
  int LinkStat(const std::string& path, struct stat* info) override;
  int ResolvePath(const std::string& path, std::string* resolved) override;
  int Rename(const std::string& from, const std::string& to, Replace replace) override;
  int SyncFolder(const std::string& folder) override;
  int Remove(const std::string& path) override;
  int MakeFolder(const std::string& path, mode_t mode) override;
  int List(const std::string& folder, std::vector<std::string>* names) override;

 private:
  // Writes the step down; true when it is to fail, with errno then set.
  bool Fails(FileStep step, const std::string& path);
  std::string PathOf(int fd) const;

  SystemFileSystem system_;
  bool failing_ = false;
  FileStep step_ = FileStep::kOpen;
  int error_ = 0;
  std::string pathPart_;
  int letThrough_ = 0;
  int failures_ = 0;
  std::vector<Call> calls_;
  std::function<void(const std::string&)> beforeOpenNew_;
  struct Opened {
    std::string path;
    bool writing = false;
  };
  std::map<int, Opened> opened_;  // each descriptor open now
  std::string lastRenamed_;
};

}  // namespace numerant
