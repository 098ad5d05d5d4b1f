#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace numerant {

// While it lives, file permissions hold for this thread as for an ordinary user, also when the
// tests run as root (as CI does), whose rights would open every file.
class WithoutRootRights {
 public:
  WithoutRootRights() : root_(::geteuid() == 0) {
    if (root_) ::setfsuid(65534);
  }
  ~WithoutRootRights() {
    if (root_) ::setfsuid(0);
  }
  WithoutRootRights(const WithoutRootRights&) = delete;
  WithoutRootRights& operator=(const WithoutRootRights&) = delete;

 private:
  bool root_;
};

// Gives a folder back the owner's rights that a case took away, so that it can be removed.
struct OwnerRightsBack {
  QString folder;
  ~OwnerRightsBack() {
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
};

}  // namespace numerant
