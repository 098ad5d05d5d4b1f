#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace numerant {

// Every file operation of the stored histories, --import and --export goes through one of these,
// so that a test can make any single step fail as a full disk or a failing device would. Each
// operation works as the system call of its kind: -1 (or false) with errno set when it fails.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
  virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t Write(int fd, const void* bytes, std::size_t size) = 0;
  // The file's bytes to the disk (fsync).
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int ChangeMode(int fd, mode_t mode) = 0;
  virtual int FileStat(int fd, struct stat* info) = 0;

  // Through links (stat), and of the name itself (lstat).
  virtual int Stat(const std::string& path, struct stat* info) = 0;
  virtual int LinkStat(const std::string& path, struct stat* info) = 0;
  // The path with every link and "." or ".." resolved (realpath).
  virtual int ResolvePath(const std::string& path, std::string* resolved) = 0;

  enum class Replace { kYes, kNever };
  // Gives `from` the name `to`; with Replace::kNever it fails with EEXIST rather than replace a
  // file of that name.
  virtual int Rename(const std::string& from, const std::string& to, Replace replace) = 0;
  // The names a folder holds to the disk, so that a power cut cannot undo a rename in it.
  virtual int SyncFolder(const std::string& folder) = 0;
  virtual int Remove(const std::string& path) = 0;
  virtual int MakeFolder(const std::string& path, mode_t mode) = 0;
  // The names in the folder, without "." and "..".
  virtual int List(const std::string& folder, std::vector<std::string>* names) = 0;
};

// Makes the folder and those above it; 0 when it stands, else the error of the first that could
// not be made, so that the user is told why.
int MakeFolders(FileSystem& files, const std::string& path);

// The system's own calls.
class SystemFileSystem final : public FileSystem {
 public:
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
};

}  // namespace numerant
