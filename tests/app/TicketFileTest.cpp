/*
 * Checks how a ticket book is read from and saved to its CSV file, working on real files in
 * temporary folders. The load tests put one kind of file in the book's place, take a snapshot of
 * the folder, load, and compare the folder, the outcome and the message. The step tests make one
 * step of a save fail and check what the old book and the user are left with. The last test kills
 * a child process during its saves and reads back what remains. The expectations rest on kBook and
 * BookTickets describing the same two tickets as text and as values.
 */
#include "app/TicketFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/WholeFile.h"
#include "crash/CrashTestTickets.h"
#include "history/DrawCalendar.h"
#include "history/TicketBook.h"
#include "support/BothGames.h"
#include "support/FailingFileSystem.h"
#include "support/FolderSnapshot.h"
#include "support/WithoutRootRights.h"

// Handed to posix_spawn below, so that the child gets the same environment as the test.
extern char** environ;

namespace numerant {
namespace {

using Outcome = TicketFile::Loaded::Outcome;

constexpr char kHeader[] = "first,draws,extra,n1,n2,n3,n4,n5,n6,note\n";
// A book of the six-of-54 game as the user's file holds it: January 1, 2020 is a Wednesday.
const QByteArray kBook = QByteArray(kHeader) +
                         "2020-01-01,10,yes,3,11,25,38,44,52,\"birthday, \"\"lucky\"\"\"\n"
                         "2019-12-28,1,no,1,2,3,4,5,6,\"\"\n";
const QByteArray kDamagedBook =
    QByteArray(kHeader) + "2020-01-01,10,yes,3,11,25,38,44,55,\"birthday\"\n";

// The tickets of kBook as values and in the same order; a doubled quote in the file is a single
// quote in the note. Change the two together, as the tests compare one with the other.
std::vector<Ticket> BookTickets() {
  Ticket first{{3, 11, 25, 38, 44, 52}, {2020, 1, 1}, 10, true, "birthday, \"lucky\""};
  Ticket second{{1, 2, 3, 4, 5, 6}, {2019, 12, 28}, 1, false, ""};
  return {first, second};
}

// A failed ASSERT here returns from this helper alone. The calling test goes on unless it checks
// HasFatalFailure itself.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives a text no book holds, so it is not mistaken for an empty
// file.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(TicketFilePlace, EachGameKeepsItsBookBesideItsHistory) {
  SystemFileSystem files;
  EXPECT_EQ(TicketFile(files, QStringLiteral("/data"), Game650()).Path(),
            QStringLiteral("/data/tickets.csv"));
  EXPECT_EQ(TicketFile(files, QStringLiteral("/data"), Game654()).Path(),
            QStringLiteral("/data/tickets-6-54.csv"));
}

TEST(TicketFileLoad, WithoutAFileTheBookStartsEmptyAndTheFirstSaveMakesIt) {
  QTemporaryDir folder;
  SystemFileSystem files;
  // Neither a nor b exists yet, so the first save has to make more than one level of folders.
  TicketFile book(files, folder.filePath(QStringLiteral("a/b")), Game654());
  const TicketFile::Loaded loaded = book.Load();
  EXPECT_EQ(loaded.outcome, Outcome::kAbsent);
  EXPECT_TRUE(loaded.Usable());
  EXPECT_EQ(loaded.message, "");
  EXPECT_TRUE(loaded.tickets.empty());
  EXPECT_FALSE(book.ReadOnly());
  // Loading must not create the folder. Looking at the upper level, a, shows that not even a part
  // of the path was made.
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("a"))));

  std::string why;
  ASSERT_TRUE(book.Save(BookTickets(), &why)) << why;
  const TicketFile::Loaded again = book.Load();
  EXPECT_EQ(again.outcome, Outcome::kStored);
  EXPECT_EQ(again.tickets, BookTickets());
  // Nothing but the book is left in its folder.
  EXPECT_EQ(QDir(folder.filePath(QStringLiteral("a/b")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("tickets-6-54.csv")});
}

TEST(TicketFileLoad, ASaveWhoseFolderCannotBeMadeNamesTheFolder) {
  QTemporaryDir folder;
  // A regular file stands where a folder is needed. Unlike a missing permission this stops root
  // too, so the test needs no change of user.
  WriteFile(folder.filePath(QStringLiteral("file")), "x");
  SystemFileSystem files;
  const QString below = folder.filePath(QStringLiteral("file/data"));
  const TicketFile book(files, below, Game654());
  std::string why;
  EXPECT_FALSE(book.Save(BookTickets(), &why));
  EXPECT_EQ(why, "cannot create " + below.toStdString() + " (Not a directory)");
}

// The user's own file, quotes and commas in a note and all, is read as it stands and written
// back byte for byte.
TEST(TicketFileLoad, ReadsTheUsersBookAndWritesItBackTheSame) {
  QTemporaryDir folder;
  SystemFileSystem files;
  TicketFile book(files, folder.path(), Game654());
  WriteFile(book.Path(), kBook);
  const TicketFile::Loaded loaded = book.Load();
  ASSERT_EQ(loaded.outcome, Outcome::kStored) << loaded.message;
  EXPECT_EQ(loaded.message, "");
  EXPECT_EQ(loaded.tickets, BookTickets());
  std::string why;
  ASSERT_TRUE(book.Save(loaded.tickets, &why)) << why;
  // Equality byte for byte also pins the form of the text: the order of the tickets, the doubled
  // quotes, and the pair of quotes around an empty note.
  EXPECT_EQ(ReadFile(book.Path()), kBook);
}

// One file a load may meet, and what must come of it.
struct LoadCase {
  const char* what;
  // Called before the snapshot is taken, so whatever it writes or forbids counts as the state the
  // load found.
  std::function<void(const QString& folder, const QString& path)> make;
  // What the window's load returns, the one that may set damage aside. The outcome for a command
  // is worked out from this and from the told text.
  Outcome outcome;
  std::string told;  // part of the message after "The ticket book PATH"; empty: nothing told
  // Root passes over permission bits, so a case that relies on them has to load without root
  // rights or it would not fail.
  bool asOrdinaryUser = false;
};

// Every kind of file a load may meet: what it does, what the user is told, and that nothing is
// renamed, cut or replaced unless it is damaged (and then only renamed, by the window's load).
TEST(TicketFileLoad, LoadsSafelyWhateverStandsInTheBooksPlace) {
  // The bytes are captured by value because the returned function runs later, in the loop, when a
  // temporary passed in here is long gone.
  const auto written = [](const QByteArray& bytes) {
    return [bytes](const QString&, const QString& path) { WriteFile(path, bytes); };
  };
  const LoadCase cases[] = {
      {"the book as written", written(kBook), Outcome::kStored, ""},
      {"a ticket beyond the game's numbers", written(kDamagedBook), Outcome::kSetAside,
       " is damaged (55 is beyond 54 on line 2). It was kept as "},
      {"an empty file", written(""), Outcome::kSetAside, " is empty. It was kept as "},
      {"a last line cut off", written(kBook.chopped(4)), Outcome::kSetAside,
       " is damaged (the line holds 9 fields, not 10 on line 3)"},
      // More than the program holds is no damage: left as it is, as a history beyond its limits.
      {"a book of more tickets than a book holds",
       written(QByteArray::fromStdString(FormatTicketFile(
           std::vector<Ticket>(kMostTickets + 1, BookTickets().front())))),
       Outcome::kReadOnly,
       " holds more than this program can count (the book holds more than 10000 tickets from "
       "line 10002). It is left as it is, and the book starts empty for this run without saving "
       "over the file: tickets added now are kept for this run only."},
      {"a book larger than 4 MiB",
       written(QByteArray::fromStdString(FormatTicketFile(BookTickets())) +
               QByteArray((4 << 20) + 1, ' ')),
       Outcome::kReadOnly, " cannot be read: it is larger than 4 MiB. It is left as it is"},
      {"a folder", [](const QString&, const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
       Outcome::kReadOnly, " cannot be read: it is not a regular file."},
      {"a dangling link",
       [](const QString&, const QString& path) {
         ASSERT_TRUE(QFile::link(QStringLiteral("gone.csv"), path));
       },
       Outcome::kReadOnly, " cannot be read: it is a link to a file that does not exist."},
      {"no read permission",
       [](const QString& folder, const QString& path) {
         WriteFile(path, kBook);
         ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
         // QTemporaryDir makes a folder that only its owner may enter. Opening it to others leaves
         // the file's own permission as the one thing that stops the read.
         ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
       },
       Outcome::kReadOnly, " cannot be read: it cannot be opened (Permission denied).", true},
      {"a damaged file in a folder that cannot be changed",
       [](const QString& folder, const QString& path) {
         WriteFile(path, kDamagedBook);
         // The folder can still be listed and entered, so the file is read and found damaged.
         // Renaming it needs write permission on the folder, and that is what fails.
         ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
       },
       Outcome::kReadOnly,
       " is damaged (55 is beyond 54 on line 2) and could not be kept aside (Permission "
       "denied). It is left as it is, and the book starts empty for this run without saving "
       "over the file: tickets added now are kept for this run only.",
       true},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir caseFolder;
    const QString folder = caseFolder.path();
    // Declared after caseFolder, so it is destroyed first, while a folder that a case left at 0555
    // has yet to be removed.
    const OwnerRightsBack rightsBack{folder};
    SystemFileSystem files;
    TicketFile book(files, folder, Game654());
    const std::string path = book.Path().toStdString();
    c.make(folder, book.Path());
    // An ASSERT inside make leaves only that function. Without this check the case would go on
    // with a file that was never set up.
    if (testing::Test::HasFatalFailure()) return;
    const auto before = FolderSnapshot(folder);
    // The rights are given up only for the load itself: the optional is destroyed on return, so
    // the snapshots and the setup keep the full rights of the test.
    const auto load = [&c](TicketFile& file, HistoryFile::OnDamage onDamage) {
      std::optional<WithoutRootRights> ordinary;
      if (c.asOrdinaryUser) ordinary.emplace();
      return file.Load(onDamage);
    };

    // A command reads first, and leaves even a damaged file as it is.
    TicketFile command(files, folder, Game654());
    // This load has to come before the window's, which may rename the file and leave nothing to
    // find here.
    const TicketFile::Loaded left = load(command, HistoryFile::OnDamage::kLeave);
    EXPECT_EQ(FolderSnapshot(folder), before);
    // Taken from the message and not from the outcome, because the damaged file in a locked folder
    // ends as kReadOnly for the window. A command does not try to rename it and so reports
    // kDamaged there as well.
    const bool damaged = c.told.find(" is damaged (") != std::string::npos ||
                         c.told.find(" is empty.") != std::string::npos;
    EXPECT_EQ(left.outcome, damaged ? Outcome::kDamaged : c.outcome);
    EXPECT_EQ(left.Usable(), c.outcome == Outcome::kStored);
    EXPECT_EQ(command.ReadOnly(), c.outcome != Outcome::kStored);
    if (damaged) {
      EXPECT_NE(left.message.find(". It is left as it is, for the program's window to set aside "
                                  "when it starts."),
                std::string::npos)
          << left.message;
    }
    std::string why;
    if (c.outcome != Outcome::kStored) {
      // Any load that did not end as kStored must block saving through the same object, even for
      // damage that the window could later set aside.
      EXPECT_FALSE(command.Save(BookTickets(), &why));
      EXPECT_EQ(why, "the ticket book " + path +
                         " could not be read at start-up, so it is not replaced; the change is "
                         "kept for this run only");
      EXPECT_EQ(FolderSnapshot(folder), before);
    }

    const TicketFile::Loaded loaded = load(book, HistoryFile::OnDamage::kSetAside);
    EXPECT_EQ(loaded.outcome, c.outcome);
    EXPECT_EQ(loaded.message.find('\n'), std::string::npos);
    if (c.told.empty()) {
      EXPECT_EQ(loaded.message, "");
    } else {
      // Searching backwards from position 0 can match only at position 0, so this tests how the
      // message begins. A case need not spell out the rest of it.
      EXPECT_EQ(loaded.message.rfind("The ticket book " + path + c.told, 0), 0u) << loaded.message;
    }
    EXPECT_EQ(loaded.tickets,
              c.outcome == Outcome::kStored ? BookTickets() : std::vector<Ticket>{});

    // One ticket more than was loaded: three for a stored book, one for a book that starts empty.
    // A save that wrote nothing would therefore show in the load that follows.
    std::vector<Ticket> next = loaded.tickets;
    next.push_back(BookTickets().front());
    switch (c.outcome) {
      case Outcome::kReadOnly:
        EXPECT_EQ(FolderSnapshot(folder), before);
        EXPECT_FALSE(book.Save(next, &why));
        EXPECT_NE(why.find("kept for this run only"), std::string::npos) << why;
        EXPECT_EQ(FolderSnapshot(folder), before);
        break;
      case Outcome::kStored:
        EXPECT_EQ(FolderSnapshot(folder), before);
        EXPECT_TRUE(book.Save(next, &why)) << why;
        EXPECT_EQ(book.Load().tickets, next);
        break;
      case Outcome::kSetAside: {
        // Every damaged byte is kept, under the name the user is told, and a save then
        // starts the book anew beside it.
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("tickets-6-54.csv.damaged-*")}, QDir::Files);
        // The name ends in a part that changes from run to run, so it is found by pattern. Exactly
        // one match also rules out a second copy.
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(loaded.keptAside, QDir(folder).filePath(aside.front()));
        EXPECT_EQ(loaded.message, "The ticket book " + path +
                                      c.told.substr(0, c.told.find(". It was kept as ")) +
                                      ". It was kept as " + loaded.keptAside.toStdString() +
                                      ", and the book starts empty.");
        auto expected = before;
        // The snapshot's entry moves unchanged to the new name, so the comparison below allows a
        // rename and nothing else. Inserting into a std::map does not invalidate the reference on
        // the right.
        expected[aside.front()] = expected[QStringLiteral("tickets-6-54.csv")];
        expected.erase(QStringLiteral("tickets-6-54.csv"));
        EXPECT_EQ(FolderSnapshot(folder), expected);
        EXPECT_FALSE(book.ReadOnly());
        EXPECT_TRUE(book.Save(next, &why)) << why;
        EXPECT_EQ(book.Load().tickets, next);
        // The new book must not touch the copy that was set aside, so its entry is compared again
        // after the save.
        EXPECT_EQ(FolderSnapshot(folder)[aside.front()], expected[aside.front()]);
        break;
      }
      // Named one by one without a default label, so that a compiler which checks switches can
      // point out an outcome added later.
      case Outcome::kAbsent:
      case Outcome::kDamaged:
        ADD_FAILURE() << "every case leaves a file, and the window's load sets damage aside";
        break;
    }
  }
}

// A read that fails midway, as a failing disk makes it fail, leaves the file as it is and keeps
// every save of the run from replacing it.
TEST(TicketFileLoad, AReadThatFailsKeepsEverySaveOfTheRunFromReplacingTheFile) {
  QTemporaryDir folder;
  FailingFileSystem files(FileStep::kRead, EIO, "tickets-6-54.csv", 0);
  TicketFile book(files, folder.path(), Game654());
  WriteFile(book.Path(), kBook);
  const auto before = FolderSnapshot(folder.path());
  TicketFile::Loaded loaded = book.Load();
  // Shows that the read really was made to fail. Without it the test could pass for some other
  // reason.
  EXPECT_EQ(files.Failures(), 1);
  EXPECT_EQ(loaded.outcome, Outcome::kReadOnly);
  EXPECT_EQ(loaded.message, "The ticket book " + book.Path().toStdString() +
                                " cannot be read: it cannot be read (Input/output error). It is "
                                "left as it is, and the book starts empty for this run without "
                                "saving over the file: tickets added now are kept for this run "
                                "only.");
  EXPECT_TRUE(book.ReadOnly());
  // The book saves through this function, which holds the file by reference, so the TicketFile has
  // to outlive the TicketBook. The tickets are moved out, and loaded.tickets is not to be read
  // afterwards.
  TicketBook tickets(
      Game654(), std::move(loaded.tickets),
      [&book](std::span<const Ticket> all, std::string* why) { return book.Save(all, why); });
  const TicketBook::Change change = tickets.Add(BookTickets().front());
  // The two flags are separate: the ticket stays in the book in memory although nothing reached
  // the file.
  EXPECT_TRUE(change.kept);
  EXPECT_FALSE(change.saved);
  EXPECT_NE(change.why.find("kept for this run only"), std::string::npos) << change.why;
  // A later save of the same book is refused too, and a caller that does not want the reason may
  // pass null.
  EXPECT_FALSE(tickets.Save(nullptr));
  EXPECT_EQ(FolderSnapshot(folder.path()), before);
}

// A save killed midway leaves its new file beside the book; removing them takes those of this
// book alone, never the history's, the other game's book's or the user's own copies.
TEST(TicketFileLoad, RemovesOnlyTheFilesOfItsOwnKilledSaves) {
  QTemporaryDir folder;
  SystemFileSystem files;
  TicketFile book(files, folder.path(), Game654());
  WriteFile(book.Path(), kBook);
  const QDir dir(folder.path());
  // Six letters or digits follow the mark in these names, as the names of a killed save have.
  const QStringList killed{QStringLiteral("tickets-6-54.csv.numerant-Ab12Cd"),
                           QStringLiteral("tickets-6-54.csv.numerant-000000")};
  // Each comes close in one respect: another game's book, the history, two other suffixes, and a
  // name whose ending has five characters instead of six.
  const QStringList others{QStringLiteral("tickets.csv.numerant-Ab12Cd"),
                           QStringLiteral("draws-6-54.csv.numerant-Ab12Cd"),
                           QStringLiteral("tickets-6-54.csv.backup"),
                           QStringLiteral("tickets-6-54.csv.damaged-20270101-120000-000"),
                           QStringLiteral("tickets-6-54.csv.numerant-Ab12C")};
  for (const QString& name : killed + others) WriteFile(dir.filePath(name), "x");
  // The name fits in full, yet the link is expected to stay: a matching name alone is not enough
  // for removal.
  ASSERT_TRUE(
      QFile::link(QStringLiteral("elsewhere"), dir.filePath("tickets-6-54.csv.numerant-Link00")));
  auto expected = FolderSnapshot(folder.path());
  for (const QString& name : killed) expected.erase(name);

  // Reading removes nothing: a command reads while the window may be saving.
  const auto before = FolderSnapshot(folder.path());
  // Both ways of loading are tried with the leftovers in place, since neither may clean up.
  EXPECT_EQ(book.Load(HistoryFile::OnDamage::kLeave).outcome, Outcome::kStored);
  EXPECT_EQ(book.Load().outcome, Outcome::kStored);
  EXPECT_EQ(FolderSnapshot(folder.path()), before);
  book.RemoveKilledSaves();
  EXPECT_EQ(FolderSnapshot(folder.path()), expected);
}

struct Step {
  const char* what;
  FileStep step;
  int error;
  std::string why;  // what the writer says failed
  // True only where the failure comes after the new file has taken the book's name. The save still
  // reports a failure, but the folder then holds the new book.
  bool afterRename;
};

// In the order a save goes through them. Up to and including the rename a failure must leave the
// old book; only the last entry finds the new one in place.
const Step kSteps[] = {
    {"the open of the new file", FileStep::kOpenNew, ENOSPC,
     "no new file can be made beside it (No space left on device)", false},
    {"a write", FileStep::kWrite, ENOSPC, "writing it failed (No space left on device)", false},
    {"the sync", FileStep::kSync, EIO, "writing it to the disk failed (Input/output error)", false},
    {"the close", FileStep::kClose, EIO, "closing the new file failed (Input/output error)", false},
    {"the rename", FileStep::kRename, EIO, "putting it in place failed (Input/output error)",
     false},
    {"the sync of the folder", FileStep::kSyncFolder, EIO,
     "writing its folder to the disk failed (Input/output error): the new file is in place, but "
     "a power cut may still lose it",
     true},
};

// Each step of a book's save fails in turn, as a full disk or a failing device makes it fail,
// through the window's book and through --add-ticket: the save says which step failed, the old
// file stays byte for byte and nothing is left beside it; only the folder's sync comes after the
// rename, and then the new book is in place.
class TicketSaveStepTest : public testing::Test {
 protected:
  // A data folder with the book, below a folder that a failing folder step cannot make again.
  void Fresh() {
    // Replacing the temporary folder deletes the one before, so what one failed step left cannot
    // reach the next.
    top_.emplace();
    ASSERT_TRUE(QDir().mkpath(Data()));
    // The plain file system writes the starting book, so the failure under test cannot strike the
    // setup.
    SystemFileSystem system;
    WriteFile(TicketFile(system, Data(), Game654()).Path(), kBook);
  }
  // Asked for anew each time, since Fresh changes the folder below which it lies.
  QString Data() const { return top_->filePath(QStringLiteral("data")); }
  // The data folder without the lock, which --add-ticket takes and writes its number in.
  std::map<QString, QByteArray> Entries() const {
    auto entries = FolderSnapshot(Data());
    entries.erase(QStringLiteral("numerant.lock"));
    return entries;
  }
  // The same ticket that the command line test spells out as arguments. A change here has to be
  // made there too, or NewBook no longer fits both tests.
  static Ticket Added() { return Ticket{{7, 8, 9, 10, 11, 12}, {2020, 1, 4}, 2, false, "added"}; }
  // The added ticket goes to the end, and the book is not sorted by date: kBook itself has the
  // later date first.
  static QByteArray NewBook() {
    std::vector<Ticket> tickets = BookTickets();
    tickets.push_back(Added());
    return QByteArray::fromStdString(FormatTicketFile(tickets));
  }

  std::optional<QTemporaryDir> top_;
};

TEST_F(TicketSaveStepTest, TheWindowsBookSaysWhichStepFailedAndKeepsTheOldFile) {
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    Fresh();
    const auto before = Entries();
    // Made inside the loop, so its count of failures starts again for each step.
    FailingFileSystem files(s.step, s.error, "", 0);
    TicketFile file(files, Data(), Game654());
    TicketFile::Loaded loaded = file.Load();
    // If this load did not succeed, the file would be read-only for the run and the save would be
    // refused before it reached the failing step.
    ASSERT_EQ(loaded.outcome, Outcome::kStored) << loaded.message;
    TicketBook book(
        Game654(), std::move(loaded.tickets),
        [&file](std::span<const Ticket> all, std::string* why) { return file.Save(all, why); });
    const TicketBook::Change change = book.Add(Added());
    // Counted before the direct Write below, which runs into the same failing step a second time.
    EXPECT_EQ(files.Failures(), 1);
    EXPECT_TRUE(change.kept);
    EXPECT_FALSE(change.saved);
    EXPECT_EQ(change.why, file.Path().toStdString() + ": " + s.why);
    // Saves once more without the TicketBook, because only this result tells whether the new file
    // is in place.
    const WholeFile::Written written = file.Write(book.Tickets());
    EXPECT_FALSE(written.done);
    EXPECT_EQ(written.inPlace, s.afterRename);
    auto expected = before;
    // A snapshot entry holds the word file, the bytes, and then the mode. The expected entry joins
    // the new bytes to the old ending, so it also checks that the replaced book keeps its mode.
    // The search runs from the end because the bytes themselves might hold the word mode.
    if (s.afterRename)
      expected[QStringLiteral("tickets-6-54.csv")] =
          "file " + NewBook() +
          before.at(QStringLiteral("tickets-6-54.csv"))
              .mid(before.at(QStringLiteral("tickets-6-54.csv")).lastIndexOf(" mode "));
    EXPECT_EQ(Entries(), expected);
  }
}

TEST_F(TicketSaveStepTest, AddTicketSaysWhichStepFailedAndKeepsTheOldFile) {
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    Fresh();
    const QString data = Data();
    const auto before = Entries();
    // Given the name tickets, unlike the window's test, because a command has more files to handle
    // in this folder, such as its lock.
    FailingFileSystem files(s.step, s.error, "tickets", 0);
    std::ostringstream out;
    std::ostringstream err;
    const CommandLinePlaces places{files, data};
    // An empty result becomes -1, so a command line that returned no status cannot pass for the
    // expected 1.
    const int status =
        RunCommandLine({QStringLiteral("numerant"), QStringLiteral("--game"),
                        QStringLiteral("lotto-texas-6-54"), QStringLiteral("--add-ticket"),
                        QStringLiteral("7 8 9 10 11 12"), QStringLiteral("--first"),
                        QStringLiteral("2020-01-04"), QStringLiteral("--draws"),
                        QStringLiteral("2"), QStringLiteral("--note"), QStringLiteral("added")},
                       places, out, err)
            .value_or(-1);
    // The status is 1 even when only the folder's sync failed and the ticket is already in the new
    // book; the text tells the two apart.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(), "");
    const std::string path = TicketFile(files, data, Game654()).Path().toStdString();
    EXPECT_EQ(files.Failures(), 1);
    if (s.afterRename) {
      EXPECT_EQ(
          err.str().rfind("numerant: added to the ticket book " + path + ": 7 8 9 10 11 12 ", 0),
          0u)
          << err.str();
      // Three tickets are the two of kBook and the added one. The reason follows in the same
      // message, so the user learns both that the ticket is in and what went wrong.
      EXPECT_NE(err.str().find("; the book holds 3 tickets, but " + path + ": " + s.why + "\n"),
                std::string::npos)
          << err.str();
      auto expected = before;
      expected[QStringLiteral("tickets-6-54.csv")] =
          "file " + NewBook() +
          before.at(QStringLiteral("tickets-6-54.csv"))
              .mid(before.at(QStringLiteral("tickets-6-54.csv")).lastIndexOf(" mode "));
      EXPECT_EQ(Entries(), expected);
    } else {
      EXPECT_EQ(err.str(), "numerant: --add-ticket: nothing added: " + path + ": " + s.why + "\n");
      EXPECT_EQ(Entries(), before);
    }
  }
}

using Clock = std::chrono::steady_clock;

struct KilledRun {
  int lastReported = 0;  // tickets of the last save the child said had returned; 0: none
  // True when the last complete line from the child announced a save and no count came after it.
  bool insideASave = false;
  // The raw status from waitpid, to be read with the WIFSIGNALED family of macros.
  int status = 0;
};

// Starts the child that saves the ticket book over and over and kills it with SIGKILL: after
// `lifetime` from its start, or with afterFirstSave inside a save that begins once `lifetime`
// has passed after its first save returned.
KilledRun RunAndKill(const QString& folder, bool afterFirstSave,
                     std::chrono::microseconds lifetime) {
  KilledRun run;
  int pipeFds[2];
  // Close-on-exec keeps the child from inheriting either end of the pipe by itself. The copy that
  // dup2 makes as its standard output does not carry the flag and stays open.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  // Arrays and not pointers to literals, because argv takes pointers to char that is not const.
  char program[] = NUMERANT_SAVE_CHILD;
  char mode[] = "--ticket-book";
  QByteArray where = QFile::encodeName(folder);
  char* argv[] = {program, mode, where.data(), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, with 0 for success, so errno is not consulted.
  const int spawned = ::posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned != 0) {
    ::close(pipeFds[0]);
    ADD_FAILURE() << "cannot start " << program;
    return run;
  }

  std::string reports;
  // The child writes saving before each save and the number of tickets once it has returned. Text
  // ending in that line therefore means a save has begun and has not been reported as done.
  const auto insideASave = [&reports] {
    constexpr std::string_view kSaving = "saving\n";
    return reports.size() >= kSaving.size() &&
           std::string_view(reports).substr(reports.size() - kSaving.size()) == kSaving;
  };
  // With afterFirstSave the run waits up to 20 seconds for the first count, then for the lifetime,
  // and if that ends between two saves, up to 5 seconds for the next to begin. Without it the run
  // starts in kLifetime and is killed when that ends, wherever the child is.
  enum class Phase { kFirstSave, kLifetime, kNextSave };
  Phase phase = afterFirstSave ? Phase::kFirstSave : Phase::kLifetime;
  auto deadline = Clock::now() + (afterFirstSave ? std::chrono::seconds(20) : lifetime);
  char buffer[4096];
  for (bool open = true; open;) {
    if (phase == Phase::kNextSave && insideASave()) break;
    if (Clock::now() >= deadline) {
      // With reports at "saving", "3" the child is between saves, so the kill waits for the next
      // one. With "saving", "3", "saving" it is inside a save and is killed now.
      if (phase != Phase::kLifetime || !afterFirstSave || insideASave()) break;
      phase = Phase::kNextSave;  // between two saves: the next begins at once
      deadline = Clock::now() + std::chrono::seconds(5);
      continue;
    }
    // Rounded down, so with 700 microseconds left poll gets 0 and the loop turns until the
    // deadline. Rounding up would move the kill by as much as a millisecond.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{pipeFds[0], POLLIN, 0};
    // A timeout and an interrupted call are treated alike: the loop goes back and looks at the
    // deadline again.
    if (::poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) {
      open = false;
      continue;
    }
    reports.append(buffer, static_cast<std::size_t>(got));
    // The word saving has no digits, so the first digit means that a save has returned. The
    // lifetime counts from here, not from the start of the child.
    if (phase == Phase::kFirstSave && reports.find_first_of("0123456789") != std::string::npos) {
      phase = Phase::kLifetime;
      deadline = Clock::now() + lifetime;
    }
  }
  EXPECT_NE(phase, Phase::kFirstSave) << "no save returned within 20 seconds";
  ::kill(pid, SIGKILL);
  // Reads what the child still wrote before it died; otherwise a save that had returned could go
  // uncounted. It ends because the parent closed its own writing end earlier, so the pipe reports
  // its end once the child is gone.
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    reports.append(buffer, static_cast<std::size_t>(got));
  ::close(pipeFds[0]);
  ::waitpid(pid, &run.status, 0);
  // Only lines closed by a newline count, so a report cut off by the kill is left out. For
  // "saving", "1", "saving" the result is one ticket reported and a kill inside a save.
  std::size_t start = 0;
  for (std::size_t end; (end = reports.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = reports.substr(start, end - start);
    run.insideASave = line == "saving";
    if (!run.insideASave) run.lastReported = std::stoi(line);
  }
  return run;
}

// A child that saves the book over and over is killed with SIGKILL at random moments, each run
// going on from the book the last one left: every book left behind reads back whole, holds every
// save that had returned, and the next start removes what the kill left beside it.
TEST(TicketCrash, EveryKilledSaveLeavesTheOldOrTheNewBookWhole) {
  QTemporaryDir folder;
  SystemFileSystem files;
  const QString path = TicketFile(files, folder.path(), CrashTicketGame()).Path();
  // Lists what lies beside the book and the lock, and fails on any name that a save of this book
  // could not have left.
  const auto leftOver = [&folder] {
    QStringList left;
    for (const QString& name :
         QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
      if (name == QStringLiteral("tickets-6-54.csv") || name == QStringLiteral("numerant.lock"))
        continue;
      EXPECT_TRUE(WholeFile::IsTemporaryNameOf(name, QStringLiteral("tickets-6-54.csv")))
          << name.toStdString();
      left << name;
    }
    return left;
  };
  // The fixed seed repeats the same lifetimes on each execution, though where the child stands
  // when it is killed still varies.
  std::mt19937 random(2013'04'17);
  std::uniform_int_distribution<int> lifetimeMicroseconds(0, 20'000);
  // The number of tickets the last run left. The next run goes on from that book, so it may never
  // find fewer.
  int floor = 0;
  int killsInsideASave = 0;
  int runsWithSaves = 0;
  int leftByKills = 0;
  constexpr int kLeastRuns = 100;
  constexpr int kMostRuns = 400;
  int runs = 0;
  // At least 100 runs, then more until 50 kills have fallen inside a save, but never beyond 400,
  // so a machine that rarely hits a save cannot loop forever.
  while (runs < kMostRuns && (runs < kLeastRuns || killsInsideASave < kLeastRuns / 2)) {
    const int runNumber = ++runs;
    SCOPED_TRACE("run " + std::to_string(runNumber));
    // A book grown long starts again, so that each save stays short.
    if (floor > 400) {
      ASSERT_TRUE(QFile::remove(path));
      floor = 0;
    }
    // Each fifth run is timed from the start of the child, so the kill may fall before its first
    // save or while it is still starting.
    const bool afterFirstSave = runNumber % 5 != 0;
    const KilledRun run = RunAndKill(folder.path(), afterFirstSave,
                                     std::chrono::microseconds(lifetimeMicroseconds(random)));
    // A child that exited or crashed by itself would leave a book that says nothing about being
    // killed.
    ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
        << "the child ended by itself, status " << run.status;
    if (run.insideASave) ++killsInsideASave;
    if (run.lastReported != 0) ++runsWithSaves;
    const int left = static_cast<int>(leftOver().size());
    // More than one would mean that a start went on to save without removing the file left by the
    // kill before it.
    ASSERT_LE(left, 1);
    leftByKills += left;

    TicketFile reader(files, folder.path(), CrashTicketGame());
    const TicketFile::Loaded loaded = reader.Load();
    // No book is acceptable only if none was ever there: nothing carried over from an earlier run
    // and no save reported in this one.
    if (floor == 0 && run.lastReported == 0 && loaded.outcome == Outcome::kAbsent) continue;
    ASSERT_EQ(loaded.outcome, Outcome::kStored) << loaded.message;
    const int count = static_cast<int>(loaded.tickets.size());
    // More than was reported is allowed, since the kill can fall between the rename and the
    // report. With 7 reported, a book of 8 passes and a book of 6 is a lost save.
    ASSERT_GE(count, std::max(floor, run.lastReported));
    // The expected tickets follow from their number alone, so a mixed or altered book fails even
    // when its count is right.
    ASSERT_EQ(loaded.tickets, SavedTickets(count));
    floor = count;
  }
  // No further child starts after the last kill, so the removal it would have done is called here.
  TicketFile(files, folder.path(), CrashTicketGame()).RemoveKilledSaves();
  EXPECT_EQ(leftOver(), QStringList());
  // Four runs in five wait for a save to return. With 103 runs the division gives 82, while 83 of
  // them are not multiples of five.
  EXPECT_GE(runsWithSaves, runs * 4 / 5);
  EXPECT_GE(killsInsideASave, kLeastRuns / 2);
  std::printf(
      "%d runs killed, %d of them inside a save, %d after saves had returned; %d new "
      "files left by killed saves, each removed at the next start\n",
      runs, killsInsideASave, runsWithSaves, leftByKills);
}

}  // namespace
}  // namespace numerant
