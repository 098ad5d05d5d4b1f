#include "app/SingleInstance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "app/HistoryFile.h"
#include "support/FolderSnapshot.h"
#include "support/ScopedVariable.h"
#include "support/WithoutRootRights.h"

namespace numerant {
namespace {

using Outcome = SingleInstance::Outcome;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(SingleInstance, SecondCopyIsRefusedWhileTheFirstRuns) {
  QTemporaryDir folder;
  auto first = std::make_unique<SingleInstance>(folder.path(), SingleInstance::Holder::kWindow);
  ASSERT_EQ(first->TryAcquire(), Outcome::kAcquired);
  SingleInstance second(folder.path(), SingleInstance::Holder::kWindow);
  EXPECT_EQ(second.TryAcquire(), Outcome::kRunning);
  first.reset();
  SingleInstance third(folder.path(), SingleInstance::Holder::kWindow);
  EXPECT_EQ(third.TryAcquire(), Outcome::kAcquired);
}

// The lock stands beside the stored history, wherever the shell's runtime and cache folders
// are, so that every way of starting the program takes the same one.
TEST(SingleInstance, LiesBesideTheStoredHistoryWhateverTheEnvironment) {
  QTemporaryDir folder;
  const QString data = folder.filePath(QStringLiteral("data"));
  const QString expected = QDir(data).filePath(QStringLiteral("numerant.lock"));
  SystemFileSystem files;
  std::unique_ptr<SingleInstance> first;
  {
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    first = std::make_unique<SingleInstance>(data, SingleInstance::Holder::kWindow);
    ASSERT_EQ(first->TryAcquire(), Outcome::kAcquired);
  }
  EXPECT_EQ(first->LockPath(), expected);
  EXPECT_EQ(QFileInfo(first->LockPath()).dir(),
            QFileInfo(HistoryFile(files, data, *GameById("lotto-texas-6-50")).Path()).dir());
  const ScopedVariable runtime("XDG_RUNTIME_DIR", QByteArray());
  const ScopedVariable cache("XDG_CACHE_HOME", QByteArray());
  SingleInstance second(data, SingleInstance::Holder::kWindow);
  EXPECT_EQ(second.LockPath(), expected);
  EXPECT_EQ(second.TryAcquire(), Outcome::kRunning);
}

// A lock held by another process, through the system's lock on the same file.
class LockedElsewhere {
 public:
  explicit LockedElsewhere(const QString& lockPath) {
    holder_.start(QStringLiteral("flock"),
                  {lockPath, QStringLiteral("sleep"), QStringLiteral("60")});
    // flock waits for a lock this process holds, so each probe lets it go again at once.
    for (int i = 0; i < 500 && !held_; ++i) {
      SingleInstance probe(QFileInfo(lockPath).path(), SingleInstance::Holder::kWindow);
      held_ = QFile::exists(lockPath) && probe.TryAcquire() == Outcome::kRunning;
      if (!held_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~LockedElsewhere() {
    holder_.kill();
    holder_.waitForFinished();
  }
  bool Held() const { return held_; }

 private:
  QProcess holder_;
  bool held_ = false;
};

// One state the lock may be found in at a start, and what the start must do with it.
struct LockCase {
  const char* what;
  std::function<void(const QString& data, const QString& lock)> make;
  Outcome outcome;
  const char* told = "";  // part of Why() after kRefused
  bool asOrdinaryUser = false;
};

void WriteLock(const QString& lock, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(lock).path());
  WriteFile(lock, bytes);
}

// Every state that a power cut, a crash, another host or a mistake can leave: a lock file that
// holds anything at all is taken when no process holds it, a running copy is told apart from
// everything else, and what cannot be taken is told and left as it is.
TEST(SingleInstance, TellsARunningCopyFromEveryOtherStateOfTheLock) {
  const auto written = [](QByteArray bytes) {
    return [bytes](const QString&, const QString& lock) { WriteLock(lock, bytes); };
  };
  const LockCase cases[] = {
      {"no lock file", [](const QString&, const QString&) {}, Outcome::kAcquired},
      {"no data folder yet",
       [](const QString& data, const QString&) { ASSERT_TRUE(QDir(data).removeRecursively()); },
       Outcome::kAcquired},
      {"an empty lock file, as a power cut leaves it", written(""), Outcome::kAcquired},
      {"garbage", written(QByteArray("\x00\xff\x13garbage\n", 11)), Outcome::kAcquired},
      {"the lock of a copy on another host", written("4242\nnumerant\nother-host.example\n"),
       Outcome::kAcquired},
      {"the lock of a killed copy on this host", written("999999\nnumerant\nlocalhost\n"),
       Outcome::kAcquired},
      {"a lock file that may only be read",
       [](const QString&, const QString& lock) {
         WriteLock(lock, "1\n");
         ASSERT_TRUE(QFile::setPermissions(
             lock, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
       },
       Outcome::kAcquired, "", true},
      {"a lock file in a folder that cannot be changed",
       [](const QString& data, const QString& lock) {
         WriteLock(lock, "");
         ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0555), 0);
       },
       Outcome::kAcquired, "", true},
      {"a running copy", [](const QString&, const QString&) {},  // held by LockedElsewhere below
       Outcome::kRunning},
      {"a folder in its place",
       [](const QString&, const QString& lock) {
         ASSERT_TRUE(QDir().mkpath(lock + QStringLiteral("/inside")));
       },
       Outcome::kRefused, "cannot be taken: a folder stands in its place"},
      {"a FIFO in its place",
       [](const QString&, const QString& lock) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
       },
       Outcome::kRefused, "cannot be taken: it is not a regular file"},
      {"a data folder that cannot be changed",
       [](const QString& data, const QString&) {
         ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0555), 0);
       },
       Outcome::kRefused, "cannot be taken: it cannot be opened (Permission denied)", true},
      {"a file where the data folder should be",
       [](const QString& data, const QString&) {
         ASSERT_TRUE(QDir(data).removeRecursively());
         WriteFile(data, "x");
       },
       Outcome::kRefused, "cannot be taken: its folder cannot be made (Not a directory)"},
      // What stands in the lock's place names a file of the user's: it is neither cut nor written.
      {"a symbolic link to a user's file",
       [](const QString& data, const QString& lock) {
         WriteFile(data + "/notes.txt", "the user's own notes\n");
         ASSERT_TRUE(QFile::link(QStringLiteral("notes.txt"), lock));
       },
       Outcome::kRefused, "cannot be taken: a symbolic link to notes.txt stands in its place"},
      {"a dangling symbolic link",
       [](const QString&, const QString& lock) {
         ASSERT_TRUE(QFile::link(QStringLiteral("made-by-the-lock.txt"), lock));
       },
       Outcome::kRefused,
       "cannot be taken: a symbolic link to made-by-the-lock.txt, which does not exist, stands in "
       "its place"},
      {"a hard link to a user's file",
       [](const QString& data, const QString& lock) {
         WriteFile(data + "/notes.txt", "the user's own notes\n");
         ASSERT_EQ(::link(QFile::encodeName(data + "/notes.txt").constData(),
                          QFile::encodeName(lock).constData()),
                   0);
       },
       Outcome::kRefused,
       "cannot be taken: it is a file with 2 names (a hard link), whose other names may be files "
       "of the user's"},
      {"a file of another user",
       [](const QString&, const QString& lock) {
         WriteLock(lock, "4242\nsomeone else\n");
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(QFile::encodeName(lock).constData(), 65534, 65534), 0);
         }
       },
       Outcome::kRefused, "cannot be taken: it belongs to another user (user id 65534)"},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string_view(c.what) == "a file of another user" && ::geteuid() != 0) {
      std::printf("skipped: %s, which needs the rights of root to make\n", c.what);
      continue;
    }
    QTemporaryDir home;
    // An ordinary user may go through the folders of a test run as root.
    ASSERT_EQ(::chmod(QFile::encodeName(home.path()).constData(), 0755), 0);
    const QString data = home.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    const OwnerRightsBack rightsBack{data};
    const QString lock = QDir(data).filePath(QStringLiteral("numerant.lock"));
    c.make(data, lock);
    if (testing::Test::HasFatalFailure()) return;
    std::optional<LockedElsewhere> running;
    if (c.outcome == Outcome::kRunning) {
      running.emplace(lock);
      ASSERT_TRUE(running->Held());
    }
    const auto before = FolderSnapshot(data);

    std::optional<WithoutRootRights> ordinary;
    if (c.asOrdinaryUser) ordinary.emplace();
    SingleInstance start(data, SingleInstance::Holder::kWindow);
    EXPECT_EQ(start.LockPath(), lock);
    const Outcome outcome = start.TryAcquire();
    EXPECT_EQ(outcome, c.outcome);
    switch (outcome) {
      case Outcome::kAcquired: {
        // Taken, and now it keeps every other start out.
        EXPECT_TRUE(QFileInfo(lock).isFile());
        SingleInstance second(data, SingleInstance::Holder::kWindow);
        EXPECT_EQ(second.TryAcquire(), Outcome::kRunning);
        break;
      }
      case Outcome::kRunning:
        EXPECT_EQ(FolderSnapshot(data), before);
        break;
      case Outcome::kRefused:
        EXPECT_EQ(start.Why().rfind("the lock " + lock.toStdString() + " ", 0), 0u) << start.Why();
        EXPECT_NE(start.Why().find(c.told), std::string::npos) << start.Why();
        EXPECT_EQ(FolderSnapshot(home.path()).count(QStringLiteral("data")), 1u);
        if (QFileInfo(data).isDir()) {
          EXPECT_EQ(FolderSnapshot(data), before);
        }
        break;
    }
  }
}

// The lock says what holds it, so that a start that finds it held can tell an import from the
// window.
TEST(SingleInstance, TellsWhatHoldsTheLock) {
  for (const auto holder : {SingleInstance::Holder::kWindow, SingleInstance::Holder::kImport,
                            SingleInstance::Holder::kUpdate, SingleInstance::Holder::kAddTicket}) {
    QTemporaryDir folder;
    SingleInstance first(folder.path(), holder);
    ASSERT_EQ(first.TryAcquire(), Outcome::kAcquired);
    SingleInstance second(folder.path(), SingleInstance::Holder::kImport);
    EXPECT_EQ(second.TryAcquire(), Outcome::kRunning);
    EXPECT_EQ(second.RunningHolder(), holder);
  }
  // What a holder wrote is read as it stands: only the import's own line names an import.
  const struct {
    QByteArray text;
    SingleInstance::Holder holder;
  } texts[] = {
      {"12\nnumerant --import\nhost\n", SingleInstance::Holder::kImport},
      {"12\nnumerant --update\nhost\n", SingleInstance::Holder::kUpdate},
      {"12\nnumerant --add-ticket\nhost\n", SingleInstance::Holder::kAddTicket},
      {"12\nnumerant --import-ish\nhost\n", SingleInstance::Holder::kWindow},
      {"12\nnumerant --import", SingleInstance::Holder::kWindow},
      {"", SingleInstance::Holder::kWindow},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text.toStdString());
    QTemporaryDir folder;
    const QString lock = folder.filePath(QStringLiteral("numerant.lock"));
    WriteFile(lock, t.text);
    // Held through a file description of its own, as another process holds it.
    const int held = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    SingleInstance start(folder.path(), SingleInstance::Holder::kImport);
    EXPECT_EQ(start.TryAcquire(), Outcome::kRunning);
    EXPECT_EQ(start.RunningHolder(), t.holder);
    ::close(held);
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), t.text) << "a start that finds the lock held leaves it as it is";
  }
}

// What a start that finds the lock held says of each holder.
TEST(SingleInstance, NamesEveryHolderAsTheUserKnowsIt) {
  using Holder = SingleInstance::Holder;
  const struct {
    Holder holder;
    bool another;
    const char* said;
  } cases[] = {
      {Holder::kUpdate, true, "another update (numerant --update) is running"},
      {Holder::kUpdate, false, "an update (numerant --update) is running"},
      {Holder::kImport, true, "another import (numerant --import) is running"},
      {Holder::kAddTicket, false, "an addition of a ticket (numerant --add-ticket) is running"},
      {Holder::kWindow, true, "Numerant is running"},
  };
  for (const auto& c : cases) EXPECT_EQ(SingleInstance::Running(c.holder, c.another), c.said);
}

}  // namespace
}  // namespace numerant
