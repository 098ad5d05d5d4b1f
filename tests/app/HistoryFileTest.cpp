#include "app/HistoryFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "app/WholeFile.h"
#include "history/DrawFile.h"
#include "history/EarlierSixOfFiftyFour.h"
#include "support/FailingFileSystem.h"
#include "support/FolderSnapshot.h"
#include "support/ScopedVariable.h"
#include "support/WithoutRootRights.h"

namespace numerant {
namespace {

using Outcome = HistoryFile::Loaded::Outcome;

// The built-in history with one draw more, so that a stored history differs from it.
DrawStore StoredHistory() {
  DrawStore store(DefaultGame());
  // The index counts within the last 208 draws, not from the start of the archive: with 440 draws,
  // entry 1 is Draw(232), since 440 - 208 = 232. The change comes before the append because one
  // more draw moves that window on by one.
  store.ChangeDraw(1, DrawRecord{{1, 2, 3, 4, 5, 6}});
  store.AppendDraw(DrawRecord{{7, 8, 9, 10, 11, 12}});
  return store;
}

QByteArray Bytes(const std::string& text) {
  return QByteArray::fromStdString(text);
}

QByteArray StoredText() {
  return Bytes(FormatDrawFile(DefaultGame(), StoredHistory().DrawArchive()));
}

// A failed ASSERT returns from this helper only, so the calling test runs on unless it asks
// HasFatalFailure. The file is flushed and closed when the QFile goes out of scope, so a caller
// can read it at once.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Matches the names given to damaged files that were set aside; the part after the dash varies, so
// tests look for the pattern and not for a fixed name.
QStringList DamagedCopies(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("draws.csv.damaged-*")}, QDir::Files);
}

class HistoryFileTest : public testing::Test {
 protected:
  QString Path() const { return history_.Path(); }
  void Write(const QByteArray& bytes) { WriteFile(Path(), bytes); }

  // The order of these members matters: history_ is initialised from files_ and folder_, so both
  // must be declared before it. The temporary folder is also destroyed last, after the objects
  // that work in it.
  QTemporaryDir folder_;
  SystemFileSystem files_;
  HistoryFile history_{files_, folder_.path(), DefaultGame()};
};

TEST_F(HistoryFileTest, WithoutAFileStartsFromTheBuiltInHistory) {
  const HistoryFile::Loaded loaded = history_.Load();
  EXPECT_EQ(loaded.outcome, Outcome::kAbsent);
  EXPECT_EQ(loaded.message, "");
  EXPECT_EQ(loaded.store.DrawCount(), 440);
  EXPECT_FALSE(history_.ReadOnly());
  // Loading must not create the file: only a save may put one there.
  EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(HistoryFileTest, ReadsBackTheSameHistoryAfterEverySave) {
  DrawStore store(DefaultGame());
  std::string error;
  store.ChangeDraw(1, DrawRecord{{1, 2, 3, 4, 5, 6}});
  // The first save makes a new file and the second, further down, replaces an existing one, so
  // both ways of writing are covered.
  ASSERT_TRUE(history_.Save(store, &error)) << error;
  HistoryFile::Loaded loaded = history_.Load();
  EXPECT_EQ(loaded.outcome, Outcome::kStored);
  EXPECT_EQ(loaded.store.DrawArchive(), store.DrawArchive());
  EXPECT_EQ(loaded.store.Draw(232), (DrawRecord{{1, 2, 3, 4, 5, 6}}));

  store.AppendDraw(DrawRecord{{7, 8, 9, 10, 11, 12}});
  // The numbers run downwards on purpose: a draw has to come back in the order it was entered, not
  // sorted.
  store.ChangeDraw(100, DrawRecord{{50, 49, 48, 47, 46, 45}});
  ASSERT_TRUE(history_.Save(store, &error)) << error;
  loaded = history_.Load();
  EXPECT_EQ(loaded.outcome, Outcome::kStored);
  EXPECT_EQ(loaded.message, "");
  EXPECT_EQ(loaded.store.DrawCount(), 441);
  EXPECT_EQ(loaded.store.DrawArchive(), store.DrawArchive());
  // Row 208 is the newest draw of the two-year window, so the appended draw must be found there.
  EXPECT_EQ(loaded.store.TwoYearRow(208), (DrawRecord{{7, 8, 9, 10, 11, 12}}));
  EXPECT_EQ(loaded.store.TwoYearRow(100), (DrawRecord{{50, 49, 48, 47, 46, 45}}));
  // 441 draws fill the 208 rows twice with 25 left over (2 x 208 + 25 = 441), which is the
  // expected ring position after a reload.
  EXPECT_EQ(loaded.store.RingPos(), 25);

  QFile file(Path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), Bytes(FormatDrawFile(DefaultGame(), store.DrawArchive())));
  // Nothing but the history itself is left in the folder.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("draws.csv")});
}

TEST_F(HistoryFileTest, CreatesItsFolderWhenSaving) {
  // Neither a nor b exists yet, so the save has to make more than one level of folders.
  HistoryFile nested(files_, folder_.filePath(QStringLiteral("a/b")), DefaultGame());
  ASSERT_TRUE(nested.Save(DrawStore(DefaultGame())));
  EXPECT_TRUE(QFile::exists(nested.Path()));
}

TEST_F(HistoryFileTest, ReportsASaveThatCannotBeWritten) {
  Write("x");
  // The folder would have to lie inside a regular file. That fails for root too, so this test
  // needs no change of rights.
  HistoryFile blocked(files_, Path() + QStringLiteral("/inside-a-file"), DefaultGame());
  std::string error;
  EXPECT_FALSE(blocked.Save(DrawStore(DefaultGame()), &error));
  EXPECT_NE(error, "");
}

// A hand-edited copy of the stored history: every line changed by edit.
QByteArray Edited(const std::function<QByteArray(const QByteArray&)>& edit) {
  QByteArray text;
  // Splitting removes the line ends and leaves an empty piece after the last one, which is
  // skipped. The edit therefore has to add its own line end, and the header line is edited as
  // well.
  for (const QByteArray& line : StoredText().split('\n'))
    if (!line.isEmpty()) text += edit(line);
  return text;
}

// One file that start-up may meet, and what must come of it.
struct StartCase {
  const char* what;
  std::function<void(const QString& folder, const QString& path)> make;
  Outcome outcome;
  const char* told;             // part of the message; empty: the user is told nothing
  bool asOrdinaryUser = false;  // the case needs file permissions to hold
};

// Start-up on every kind of file it may meet: what it does, what the user is told, and that
// nothing is renamed, cut or replaced unless it really is damaged (and then only renamed).
TEST(HistoryFileStart, StartsSafelyOnEveryFileItMeets) {
  const QByteArray damaged = "draw,date,n1,n2,n3,n4,n5,n6\n0,1992-11-14,13,32,16,22,36,99\n";
  std::vector<DrawRecord> shorter(DrawStore(DefaultGame()).DrawArchive());
  shorter.pop_back();
  std::vector<DrawRecord> tooMany(StoredHistory().DrawArchive());
  // The six-of-50 game's last draw is its draw 800, on July 15, 2000.
  while (static_cast<int>(tooMany.size()) <= 801) tooMany.push_back(tooMany[tooMany.size() - 208]);
  const auto written = [](const QByteArray& bytes) {
    return [bytes](const QString&, const QString& path) { WriteFile(path, bytes); };
  };
  const auto linkTo = [](const QString& target) {
    return
        [target](const QString&, const QString& path) { ASSERT_TRUE(QFile::link(target, path)); };
  };

  const StartCase cases[] = {
      {"the history as written", written(StoredText()), Outcome::kStored, ""},
      {"a byte-order mark", written("\xEF\xBB\xBF" + StoredText()), Outcome::kStored, ""},
      {"CRLF line ends", written(Edited([](const QByteArray& l) { return l + "\r\n"; })),
       Outcome::kStored, ""},
      {"blank lines at the end", written(StoredText() + "\n \n\t\r\n\n"), Outcome::kStored, ""},
      {"blanks around fields", written(Edited([](const QByteArray& l) {
         return " " + QByteArray(l).replace(",", " ,\t") + " \n";
       })),
       Outcome::kStored, ""},
      {"a link to a history kept elsewhere",
       [](const QString& folder, const QString& path) {
         WriteFile(folder + "/elsewhere.csv", StoredText());
         ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere.csv"), path));
       },
       Outcome::kStored, ""},
      {"a link to /dev/zero", linkTo(QStringLiteral("/dev/zero")), Outcome::kReadOnly,
       "cannot be read: it is not a regular file"},
      {"a FIFO",
       [](const QString&, const QString& path) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
       },
       Outcome::kReadOnly, "cannot be read: it is not a regular file"},
      {"a folder", [](const QString&, const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
       Outcome::kReadOnly, "cannot be read: it is not a regular file"},
      {"a dangling link", linkTo(QStringLiteral("gone.csv")), Outcome::kReadOnly,
       "cannot be read: it is a link to a file that does not exist"},
      {"a link to itself", linkTo(QStringLiteral("draws.csv")), Outcome::kReadOnly,
       "cannot be read: it cannot be opened (Too many levels of symbolic links)"},
      {"no read permission",
       [](const QString& folder, const QString& path) {
         WriteFile(path, StoredText());
         ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
         ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
       },
       Outcome::kReadOnly, "cannot be read: it cannot be opened (Permission denied)", true},
      {"a file the size of 3,000,000 draws",
       [](const QString&, const QString& path) {
         WriteFile(path, StoredText());
         ASSERT_TRUE(QFile::resize(path, 3'000'000LL * 35));  // sparse: takes no disk
       },
       Outcome::kReadOnly, "cannot be read: it is larger than 4 MiB"},
      {"more draws than the counts hold", written(Bytes(FormatDrawFile(DefaultGame(), tooMany))),
       Outcome::kReadOnly,
       "holds more than this program can count (line 803: more than 801 draws)"},
      {"a number out of range", written(damaged), Outcome::kSetAside,
       "is damaged (line 2: a number must be from 1 to 50). It was kept as "},
      {"an empty file", written(""), Outcome::kSetAside, "is empty. It was kept as "},
      {"blank lines only", written("\n \r\n"), Outcome::kSetAside, "is empty. It was kept as "},
      {"a last line cut off", written(StoredText().chopped(5)), Outcome::kSetAside,
       "is damaged (line 442: a draw needs 8 fields)"},
      {"fewer draws than the built-in history",
       written(Bytes(FormatDrawFile(DefaultGame(), shorter))), Outcome::kSetAside,
       "is damaged (line 440: fewer than 440 draws)"},
      {"a damaged file in a folder that cannot be changed",
       [&damaged](const QString& folder, const QString& path) {
         WriteFile(path, damaged);
         ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
       },
       Outcome::kReadOnly,
       "is damaged (line 2: a number must be from 1 to 50) and could not be kept aside", true},
  };

  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir caseFolder;
    const QString folder = caseFolder.path();
    const OwnerRightsBack rightsBack{folder};
    SystemFileSystem files;
    HistoryFile history(files, folder, DefaultGame());
    const QString path = history.Path();
    c.make(folder, path);
    if (testing::Test::HasFatalFailure()) return;
    const std::map<QString, QByteArray> before = FolderSnapshot(folder);

    // A reader blocked on a FIFO is let go after five seconds: the case fails instead of hanging.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
      std::unique_lock<std::mutex> lock(mutex);
      if (done.wait_for(lock, std::chrono::seconds(5), [&] { return finished; })) return;
      const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
    const auto start = std::chrono::steady_clock::now();
    HistoryFile command(files, folder, DefaultGame());
    // The commands without a window read first: they leave even a damaged file as it is.
    const HistoryFile::Loaded left = [&] {
      std::optional<WithoutRootRights> ordinary;
      if (c.asOrdinaryUser) ordinary.emplace();
      return command.Load(HistoryFile::OnDamage::kLeave);
    }();
    EXPECT_EQ(FolderSnapshot(folder), before);
    EXPECT_EQ(command.ReadOnly(), c.outcome != Outcome::kStored);
    const HistoryFile::Loaded loaded = [&] {
      std::optional<WithoutRootRights> ordinary;
      if (c.asOrdinaryUser) ordinary.emplace();
      return history.Load();
    }();
    const auto took = std::chrono::steady_clock::now() - start;
    {
      const std::lock_guard<std::mutex> lock(mutex);
      finished = true;
    }
    done.notify_one();
    watchdog.join();
    EXPECT_LT(took, std::chrono::seconds(4));

    const bool damaged = std::string_view(c.told).find("is damaged (") != std::string_view::npos ||
                         std::string_view(c.told).find("is empty.") != std::string_view::npos;
    EXPECT_EQ(left.outcome, damaged ? Outcome::kDamaged : c.outcome);
    if (damaged) {
      EXPECT_NE(left.message.find(". It is left as it is, for the program's window to set aside "
                                  "when it starts."),
                std::string::npos)
          << left.message;
    }
    EXPECT_EQ(left.message.find("kept for this run"), std::string::npos) << left.message;

    EXPECT_EQ(loaded.outcome, c.outcome);
    if (*c.told == '\0') {
      EXPECT_EQ(loaded.message, "");
    } else {
      EXPECT_NE(loaded.message.find(c.told), std::string::npos) << loaded.message;
      EXPECT_EQ(loaded.message.find("The stored history " + path.toStdString()), 0u)
          << loaded.message;
    }
    EXPECT_EQ(loaded.message.find('\n'), std::string::npos);
    const DrawStore expected =
        c.outcome == Outcome::kStored ? StoredHistory() : DrawStore(DefaultGame());
    EXPECT_EQ(loaded.store.DrawArchive(), expected.DrawArchive());

    DrawStore next = loaded.store;
    next.AppendDraw(DrawRecord{{21, 22, 23, 24, 25, 26}});
    std::string error;
    switch (c.outcome) {
      case Outcome::kReadOnly:
        // Nothing was renamed, cut or replaced, and no later save of the run replaces it.
        EXPECT_NE(loaded.message.find("draws entered now are kept for this run only"),
                  std::string::npos);
        EXPECT_EQ(FolderSnapshot(folder), before);
        EXPECT_TRUE(history.ReadOnly());
        EXPECT_FALSE(history.Save(next, &error));
        EXPECT_NE(error.find("the draw is kept for this run only"), std::string::npos) << error;
        EXPECT_EQ(FolderSnapshot(folder), before);
        break;
      case Outcome::kStored:
        EXPECT_EQ(FolderSnapshot(folder), before);
        EXPECT_FALSE(history.ReadOnly());
        EXPECT_TRUE(history.Save(next, &error)) << error;
        EXPECT_EQ(history.Load().store.DrawArchive(), next.DrawArchive());
        break;
      case Outcome::kSetAside: {
        // Every damaged byte is kept, under the name the user is told.
        const QStringList aside = DamagedCopies(folder);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(loaded.keptAside, QDir(folder).filePath(aside.front()));
        EXPECT_NE(loaded.message.find(loaded.keptAside.toStdString()), std::string::npos);
        std::map<QString, QByteArray> expectedAfter = before;
        expectedAfter[aside.front()] = expectedAfter[QStringLiteral("draws.csv")];
        expectedAfter.erase(QStringLiteral("draws.csv"));
        EXPECT_EQ(FolderSnapshot(folder), expectedAfter);
        EXPECT_FALSE(history.ReadOnly());
        EXPECT_TRUE(history.Save(next, &error)) << error;
        EXPECT_EQ(history.Load().store.DrawArchive(), next.DrawArchive());
        EXPECT_EQ(FolderSnapshot(folder)[aside.front()], expectedAfter[aside.front()]);
        break;
      }
      case Outcome::kAbsent:
      case Outcome::kDamaged:
      case Outcome::kCorrected:
        ADD_FAILURE() << "every case leaves something in the folder, the window's start sets a "
                         "damaged file aside, and no case is an earlier version's file";
        break;
    }
  }
}

// The permission cases above rely on this: as an ordinary user a file without read permission
// cannot be opened, also for a test that runs as root.
TEST(HistoryFileStart, OrdinaryUserRightsHoldForTheTests) {
  QTemporaryDir folder;
  const OwnerRightsBack rightsBack{folder.path()};
  const QString path = folder.filePath(QStringLiteral("closed"));
  WriteFile(path, "x");
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  // Comes after the file and folder are prepared, and is destroyed before rightsBack and the
  // folder, so the clean-up runs with the original rights.
  const WithoutRootRights ordinary;
  QFile file(path);
  EXPECT_FALSE(file.open(QIODevice::ReadOnly));
}

// The data folder comes from absolute paths alone; without one nothing is read or written.
TEST(HistoryFileFolder, TakesOnlyAbsolutePathsFromTheEnvironment) {
  struct Case {
    QByteArray dataHome;  // null: not set
    QByteArray home;
    QString folder;  // empty: no usable folder
  };
  // An empty or relative XDG_DATA_HOME counts as not set and HOME is used instead, which must
  // itself be absolute. A tilde is not expanded, so "~" is just a relative path. A slash at the
  // end must not be doubled in the result.
  const Case cases[] = {
      {"/x/data", "/home/u", QStringLiteral("/x/data/numerant")},
      {"/x/data/", QByteArray(), QStringLiteral("/x/data/numerant")},
      {QByteArray(), "/home/u", QStringLiteral("/home/u/.local/share/numerant")},
      {"", "/home/u", QStringLiteral("/home/u/.local/share/numerant")},
      {"relative/data", "/home/u", QStringLiteral("/home/u/.local/share/numerant")},
      {"relative/data", QByteArray(), QString()},
      {QByteArray(), QByteArray(), QString()},
      {QByteArray(), "", QString()},
      {QByteArray(), "home/u", QString()},
      {"~/data", "~", QString()},
  };
  for (const Case& c : cases) {
    const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedVariable home("HOME", c.home);
    // A null QByteArray still gives a valid pointer to an empty string, so a variable that is not
    // set can be printed here too.
    EXPECT_EQ(HistoryFile::UserDataFolder(), c.folder)
        << "XDG_DATA_HOME " << c.dataHome.data() << ", HOME " << c.home.data();
  }
}

// A save killed midway leaves its new file beside the history; the next start removes such
// files, and nothing else.
TEST_F(HistoryFileTest, RemovesOnlyTheFilesOfKilledSaves) {
  Write(StoredText());
  const QDir folder(folder_.path());
  // The shape that counts is the history's own name, ".numerant-" and exactly six letters or
  // digits. The names in the next list each miss it in some way, for example with five or seven
  // characters, a dash among the six, or another file name in front.
  const QStringList killed{QStringLiteral("draws.csv.numerant-Ab12Cd"),
                           QStringLiteral("draws.csv.numerant-zzzzzz"),
                           QStringLiteral("draws.csv.numerant-000000")};
  // A user's own copies stay, even of the shape of a save file of another program.
  const QStringList others{QStringLiteral("draws.csv.damaged-20270101-120000-000"),
                           QStringLiteral("draws.csv.backup"),
                           QStringLiteral("draws.csv.Ab12Cd"),
                           QStringLiteral("draws.csv.numerant-Ab12C"),
                           QStringLiteral("draws.csv.numerant-Ab12Cde"),
                           QStringLiteral("draws.csv.numerant-Ab-2Cd"),
                           QStringLiteral("draws.csv.numerant.Ab12Cd"),
                           QStringLiteral("other.csv.numerant-Ab12Cd"),
                           QStringLiteral("numerant.lock")};
  for (const QString& name : killed + others) WriteFile(folder.filePath(name), "x");
  // This folder and the link after it have names of the right shape, "Folder" and "Link00" being
  // six characters each. They must stay all the same, because only regular files are removed.
  ASSERT_TRUE(QDir().mkdir(folder.filePath(QStringLiteral("draws.csv.numerant-Folder"))));
  ASSERT_TRUE(
      QFile::link(QStringLiteral("elsewhere"), folder.filePath("draws.csv.numerant-Link00")));
  auto expected = FolderSnapshot(folder_.path());
  for (const QString& name : killed) expected.erase(name);

  // Reading the history removes nothing: --export reads it while the window may be saving.
  const auto before = FolderSnapshot(folder_.path());
  EXPECT_EQ(history_.Load(HistoryFile::OnDamage::kLeave).outcome, Outcome::kStored);
  EXPECT_EQ(history_.Load().outcome, Outcome::kStored);
  EXPECT_EQ(FolderSnapshot(folder_.path()), before);

  // Removal is a call of its own and no part of Load, so whoever starts the window has to ask for
  // it.
  history_.RemoveKilledSaves();
  EXPECT_EQ(FolderSnapshot(folder_.path()), expected);
  for (const QString& name : killed)
    EXPECT_TRUE(WholeFile::IsTemporaryNameOf(name, QStringLiteral("draws.csv")))
        << name.toStdString();
}

// The one bound of every read: a file of the bound is read, one byte more is refused.
TEST_F(HistoryFileTest, ReadsAFileUpToTheBoundAndNoMore) {
  QByteArray text = StoredText();
  text.append(static_cast<qsizetype>(kMostWholeFileBytes) - text.size(), '\n');
  Write(text);
  const WholeFile::Bytes most = WholeFile::Read(files_, Path());
  EXPECT_EQ(most.status, WholeFile::Bytes::Status::kRead);
  EXPECT_EQ(most.bytes.size(), kMostWholeFileBytes);
  EXPECT_EQ(history_.Load().outcome, Outcome::kStored);

  Write(text + '\n');
  const WholeFile::Bytes over = WholeFile::Read(files_, Path());
  EXPECT_EQ(over.status, WholeFile::Bytes::Status::kRefused);
  EXPECT_EQ(over.why, "it is larger than 4 MiB");
  EXPECT_TRUE(over.bytes.empty());
  EXPECT_EQ(WholeFile::Read(files_, folder_.filePath(QStringLiteral("none"))).status,
            WholeFile::Bytes::Status::kAbsent);
}

// A save that cannot make its new file leaves the old one as it was, and says why.
TEST_F(HistoryFileTest, ASaveThatFailsLeavesTheOldFileAsItWas) {
  Write(StoredText());
  const OwnerRightsBack rightsBack{folder_.path()};
  // 0555 takes away the right to make new files but still lets other users enter and read, so the
  // save fails at making its file and not earlier.
  ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0555), 0);
  const auto before = FolderSnapshot(folder_.path());
  DrawStore next = StoredHistory();
  next.AppendDraw(DrawRecord{{21, 22, 23, 24, 25, 26}});
  std::string error;
  {
    const WithoutRootRights ordinary;
    EXPECT_FALSE(history_.Save(next, &error));
  }
  EXPECT_EQ(error,
            Path().toStdString() + ": no new file can be made beside it (Permission denied)");
  // The whole folder is compared, so a half-written new file left beside the old one would fail
  // here as well.
  EXPECT_EQ(FolderSnapshot(folder_.path()), before);
}

// Another program that plants a link to a file of the user's under the name a save has chosen
// for its new file, before the save opens it: the save never writes through the link, and the
// linked file stays as it was.
TEST_F(HistoryFileTest, ASaveNeverWritesThroughALinkPlantedUnderItsNewFilesName) {
  Write(StoredText());
  const QString victim = QDir(folder_.path()).filePath(QStringLiteral("notes.txt"));
  const QByteArray notes = "the user's own notes, which no save may touch\n";
  WriteFile(victim, notes);
  const QByteArray victimName = QFile::encodeName(victim);
  struct Case {
    const char* what;
    int (*plant)(const char* target, const char* name);
  };
  const Case cases[] = {{"a hard link", ::link}, {"a symbolic link", ::symlink}};
  for (const Case& c : cases) {
    FailingFileSystem files;
    int planted = 0;
    files.BeforeOpenNew([&](const std::string& path) {
      if (planted++ == 0) {
        ASSERT_EQ(c.plant(victimName.constData(), path.c_str()), 0) << c.what;
      }
    });
    HistoryFile history(files, folder_.path(), DefaultGame());
    DrawStore next = StoredHistory();
    next.AppendDraw(DrawRecord{{21, 22, 23, 24, 25, 26}});
    std::string error;
    EXPECT_TRUE(history.Save(next, &error)) << c.what << ": " << error;
    EXPECT_EQ(planted, 2) << c.what << ": the save took the planted name";
    QFile linked(victim);
    ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
    EXPECT_EQ(linked.readAll(), notes) << c.what;
    QFile stored(Path());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), Bytes(FormatDrawFile(DefaultGame(), next.DrawArchive()))) << c.what;
    // The planted name is the other program's; only the save's own files are the program's.
    for (const QString& name : QDir(folder_.path()).entryList(QDir::Files | QDir::System)) {
      if (name.contains(QStringLiteral(".numerant-"))) {
        ASSERT_TRUE(QFile::remove(QDir(folder_.path()).filePath(name)));
      }
    }
    WriteFile(Path(), StoredText());
  }
}

// A stored six-of-54 history that the earlier version wrote holds the bonus-ball game's draws of
// April 19 and 22, 2006: it is used without them, the user is told once, and the next save writes
// the corrected file. Any other draw in the pause is damage, as before.
TEST(HistoryFileEarlierVersion, ReadsTheSixOfFiftyFourFileWithoutTheBonusBallDraws) {
  const Game& game = *GameById("lotto-texas-6-54");
  std::vector<DrawRecord> entered(game.builtIn().begin(), game.builtIn().end());
  // One draw beyond the built-in ones shows that the correction keeps what the user entered after
  // the two draws that are left out.
  entered.push_back(DrawRecord{{3, 9, 17, 28, 33, 54}});  // a draw the user entered in 2020
  const std::string earlier = EarlierSixOfFiftyFourFile(entered);
  const std::string note =
      "the two draws of April 19 and April 22, 2006 were draws of the bonus-ball game, not of "
      "Texas 'Lotto 6/54', and are left out; the later draws are renumbered";
  // An earlier version's file is not damage, so even the load that may set files aside has to
  // leave it in place. Only the wording differs, as a command can also write by an import.
  for (const auto onDamage : {HistoryFile::OnDamage::kSetAside, HistoryFile::OnDamage::kLeave}) {
    const bool window = onDamage == HistoryFile::OnDamage::kSetAside;
    SCOPED_TRACE(window ? "the window's start" : "a command");
    QTemporaryDir folder;
    SystemFileSystem files;
    HistoryFile history(files, folder.path(), game);
    WriteFile(history.Path(), Bytes(earlier));
    const auto before = FolderSnapshot(folder.path());
    const HistoryFile::Loaded loaded = history.Load(onDamage);
    EXPECT_EQ(loaded.outcome, Outcome::kCorrected);
    EXPECT_EQ(loaded.message, "The stored history " + history.Path().toStdString() +
                                  " was written by an earlier version: " + note + ". The next " +
                                  (window ? "save" : "save or import") +
                                  " writes the corrected history.");
    EXPECT_EQ(loaded.store.DrawArchive(), entered);
    EXPECT_FALSE(history.ReadOnly());
    // Read, the file stays as it is until a save.
    EXPECT_EQ(FolderSnapshot(folder.path()), before);
    std::string error;
    ASSERT_TRUE(history.Save(loaded.store, &error)) << error;
    QFile file(history.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), FormatDrawFile(game, entered));
    // After the save the file has the current form, so the same load now gives kStored and the
    // note does not come back.
    const HistoryFile::Loaded again = history.Load(onDamage);
    EXPECT_EQ(again.outcome, Outcome::kStored);
    EXPECT_EQ(again.message, "");
    EXPECT_EQ(again.store.DrawArchive(), entered);
  }

  // Another draw on a day of the pause: damaged, as any other wrong line.
  const std::string other = EarlierSixOfFiftyFourFile(
      entered, {"292,2006-04-15,1,2,3,4,5,6", kEarlierApril19, kEarlierApril22});
  QTemporaryDir folder;
  SystemFileSystem files;
  HistoryFile history(files, folder.path(), game);
  WriteFile(history.Path(), Bytes(other));
  // The load that leaves the file must come first: the second one renames it, and nothing would
  // remain here to be reported as damaged.
  const HistoryFile::Loaded left = history.Load(HistoryFile::OnDamage::kLeave);
  EXPECT_EQ(left.outcome, Outcome::kDamaged);
  EXPECT_NE(left.message.find(" is damaged (line 294: expected the date 2006-04-26)"),
            std::string::npos)
      << left.message;
  const HistoryFile::Loaded loaded = history.Load();
  EXPECT_EQ(loaded.outcome, Outcome::kSetAside);
  EXPECT_EQ(loaded.store.DrawArchive(), DrawStore(game).DrawArchive());
  EXPECT_FALSE(QFile::exists(history.Path()));
  QFile aside(loaded.keptAside);
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  // The copy holds the earlier file byte for byte, with the two bonus-ball lines still in it, so
  // nothing is corrected on the way.
  EXPECT_EQ(aside.readAll().toStdString(), other);
}

// A read that fails midway, as a failing disk makes it fail, leaves the file as it is and keeps
// every save of the run from replacing it.
TEST(HistoryFileRead, AReadThatFailsIsToldAndTheFileIsNeverReplaced) {
  QTemporaryDir folder;
  FailingFileSystem files(FileStep::kRead, EIO, "draws.csv", 0);
  HistoryFile history(files, folder.path(), DefaultGame());
  // Written straight through QFile and not through the failing file system, so the file on disk is
  // whole and only the load meets the error.
  WriteFile(history.Path(), StoredText());
  const auto before = FolderSnapshot(folder.path());
  const HistoryFile::Loaded loaded = history.Load();
  // Makes sure that the planned error really struck; otherwise the checks below could pass or fail
  // for another reason.
  EXPECT_EQ(files.Failures(), 1);
  EXPECT_EQ(loaded.outcome, Outcome::kReadOnly);
  EXPECT_NE(loaded.message.find("cannot be read: it cannot be read (Input/output error)."),
            std::string::npos)
      << loaded.message;
  // The store is valid and the folder can be written, so it is the failed read alone that blocks
  // this save.
  EXPECT_FALSE(history.Save(StoredHistory()));
  EXPECT_EQ(FolderSnapshot(folder.path()), before);
}

}  // namespace
}  // namespace numerant
