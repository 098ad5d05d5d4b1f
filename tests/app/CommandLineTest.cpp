/*
 * Runs the program's commands in-process, giving each run its own argument list and comparing the
 * exit status, the text on both output streams and the files left on disk. A fixture owns a
 * temporary folder whose "data" subfolder plays the user's data folder, and it hands the commands
 * that folder, a file system and two string streams. Two fixtures build on it: one stores a
 * history of 441 draws and checks exports against snapshots of the folder, the other replaces the
 * network fetch with a canned answer. Messages are compared word for word in most places, so a
 * change of wording in the commands has to be followed here.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <sstream>

#include "app/HistoryFile.h"
#include "app/LotteryUpdate.h"
#include "app/SingleInstance.h"
#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawImport.h"
#include "history/DrawStore.h"
#include "history/EarlierSixOfFiftyFour.h"
#include "history/Game.h"
#include "history/NumberTexts.h"
#include "support/FolderSnapshot.h"
#include "support/WithoutRootRights.h"

namespace numerant {
namespace {

// Dereferences the lookup directly, so the id has to be one that the table of games holds;
// GameById gives a pointer, and an unknown id would leave nothing to refer to.
const Game& Game650() {
  return *GameById("lotto-texas-6-50");
}

// A DrawRecord carries numbers and no date: the date follows from its place in the archive. The
// built-in history fills places 0 to 439, so the first draw appended here becomes draw 440, of
// Saturday February 1, 1997, and the second draw 441, of Wednesday February 5, 1997. The dates in
// the tests' files are chosen to match.
std::vector<DrawRecord> BuiltInAnd(std::initializer_list<DrawRecord> draws) {
  std::vector<DrawRecord> archive = DrawStore(DefaultGame()).DrawArchive();
  archive.insert(archive.end(), draws);
  return archive;
}

// The first bytes of a PNG picture.
constexpr char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0 \0\0\0 \b\x06\0\0\0";

// A new fixture object, and with it a new temporary folder, is made for each test, so no test sees
// another's stored history. The data folder is only named here, not made: a test that puts a file
// into it by hand must make it first.
class CommandLineTest : public testing::Test {
 protected:
  // The QFile is closed by its destructor as the function returns, so the bytes are on disk before
  // the caller passes the path on. A failed open is reported without stopping the test. Folders in
  // the name are not made: "data/x.csv" needs the data folder to exist.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Empties both streams first, so that after a call they hold the words of that run alone and can
  // be compared whole. str({}) replaces the text but leaves the stream's error flags as they are.
  // No value in the result means that no command was given and the window should open.
  std::optional<int> Run(const QStringList& arguments) {
    out_.str({});
    err_.str({});
    return RunCommandLine(QStringList{QStringLiteral("numerant")} + arguments, places_, out_, err_);
  }
  // Reads the six-of-50 history back through HistoryFile, as a later start would. With no file
  // stored, Load gives the built-in history and an empty message, so a result equal to
  // BuiltInAnd({}) does not tell whether a file was written; Stored() answers that.
  std::vector<DrawRecord> StoredHistory() const {
    HistoryFile history(files_, places_.dataDirectory, Game650());
    const HistoryFile::Loaded loaded = history.Load();
    EXPECT_EQ(loaded.message, "");
    return loaded.store.DrawArchive();
  }
  bool Stored() const {
    return QFile::exists(HistoryFile(files_, places_.dataDirectory, Game650()).Path());
  }

  // Declared before places_, whose initializer takes a path from folder_ and refers to files_;
  // members are built in the order of their declaration, so moving places_ up would make it use
  // objects that do not exist yet.
  QTemporaryDir folder_;
  // Mutable because the const helpers StoredHistory and Stored pass it to HistoryFile.
  mutable SystemFileSystem files_;
  CommandLinePlaces places_{files_, folder_.filePath(QStringLiteral("data"))};
  std::ostringstream out_;
  std::ostringstream err_;
};

// Runs one import per case and checks four things together: the status, the message, the stream
// that carries it and the history stored afterwards. The cases cover both layouts, overlaps with
// the stored draws, files that end the import part of the way and files that give nothing.
TEST_F(CommandLineTest, ImportsWhatTheFileAddsAndSaysHowFarItGot) {
  const DrawRecord a{{1, 2, 3, 4, 5, 6}};
  const DrawRecord b{{7, 8, 9, 10, 11, 12}};
  struct Case {
    const char* what;
    QByteArray bytes;
    int status;
    std::string message;  // after "numerant: FILE"
    std::vector<DrawRecord> history;
  };
  const Case cases[] = {
      {"the own layout",
       QByteArray::fromStdString(FormatDrawFile(DefaultGame(), BuiltInAnd({a, b}))), 0,
       ": imported 2 draws from lines 442 to 443, up to Wednesday February 5, 1997; the history "
       "holds 442 draws",
       BuiltInAnd({a, b})},
      {"the published layout",
       "Lotto Texas,2,1,1997,1,2,3,4,5,6\nLotto Texas,2,5,1997,7,8,9,10,11,12\n", 0,
       ": imported 2 draws from lines 1 to 2, up to Wednesday February 5, 1997; the history holds "
       "442 draws",
       BuiltInAnd({a, b})},
      {"an overlap that agrees, in another order",
       "Lotto Texas,1,25,1997,42,37,29,22,19,14\nLotto Texas,1,29,1997,50,6,48,27,46,41\n"
       "Lotto Texas,2,1,1997,1,2,3,4,5,6\n",
       0,
       ": imported 1 draw from line 3, up to Saturday February 1, 1997; the history holds 441 "
       "draws",
       BuiltInAnd({a})},
      {"an overlap that disagrees",
       "Lotto Texas,1,25,1997,14,19,22,29,37,42\nLotto Texas,1,29,1997,6,27,41,46,48,49\n"
       "Lotto Texas,2,1,1997,1,2,3,4,5,6\n",
       1,
       " line 2: the draw of Wednesday January 29, 1997 is 6 27 41 46 48 49 in the file but 6 27 "
       "41 46 48 50 in the stored history; nothing imported",
       BuiltInAnd({})},
      // Draws were written, but a line ended the import: status 3, told on standard error.
      {"a number beyond 50 after good lines",
       "Lotto Texas,2,1,1997,1,2,3,4,5,6\nLotto Texas,2,5,1997,7,8,9,10,11,12\n"
       "Lotto Texas,2,8,1997,7,8,9,10,11,51\nLotto Texas,2,12,1997,1,2,3,4,5,6\n",
       kImportPartly,
       ": imported 2 draws from lines 1 to 2, up to Wednesday February 5, 1997; the history holds "
       "442 draws; stopped at line 3: the number 51 is beyond 50: not a draw of this game",
       BuiltInAnd({a, b})},
      {"a skipped draw date",
       "Lotto Texas,2,1,1997,1,2,3,4,5,6\nLotto Texas,2,8,1997,7,8,9,10,11,12\n", kImportPartly,
       ": imported 1 draw from line 1, up to Saturday February 1, 1997; the history holds 441 "
       "draws; stopped at line 2: Saturday February 8, 1997 is not the next draw day, Wednesday "
       "February 5, 1997",
       BuiltInAnd({a})},
      {"a repeated number", "Lotto Texas,2,1,1997,1,2,3,4,5,1\n", 1,
       ": nothing imported; stopped at line 1: the number 1 stands twice in one draw",
       BuiltInAnd({})},
      {"an empty file", "", 1, ": nothing imported: the file is empty", BuiltInAnd({})},
      {"a file that is not text", QByteArray(kPicture, sizeof kPicture - 1), 1,
       ": nothing imported; stopped at line 1: the line is not text", BuiltInAnd({})},
  };
  for (const Case& c : cases) {
    // Each case starts again from the built-in history. Without this the draws that the first case
    // stored would turn the next case's import into one with nothing new.
    QDir(places_.dataDirectory).removeRecursively();
    const QString path = Write(QStringLiteral("draws-to-import.csv"), c.bytes);
    EXPECT_EQ(Run({QStringLiteral("--import"), path}), c.status) << c.what;
    const std::string said = "numerant: " + path.toStdString() + c.message + "\n";
    // A status of 0 puts the message on standard output and leaves standard error empty; any other
    // status does the reverse. That includes kImportPartly, whose draws were stored but whose
    // early stop must be noticed by someone who has redirected the output.
    EXPECT_EQ(c.status == 0 ? out_.str() : err_.str(), said) << c.what;
    EXPECT_EQ(c.status == 0 ? err_.str() : out_.str(), "") << c.what;
    EXPECT_EQ(StoredHistory(), c.history) << c.what;
    // Nothing is written unless something was imported.
    EXPECT_EQ(Stored(), c.history.size() > 440) << c.what;
  }
}

// The lottery's published file from 1992 to today fills both games in one run: each line goes
// to the game of its date, the bonus-ball years are skipped, and each game's file is written.
TEST_F(CommandLineTest, ImportsAPublishedFileThatSpansBothGames) {
  // This game has 1,720 built-in draws, numbered 0 to 1719, so a draw numbered 1720 is the first
  // that the history lacks.
  const Game& later = *GameById("lotto-texas-6-54");
  // Builds one published line from a draw's number, taking the date from DateOfDraw so that it is
  // a true draw day of that game. std::to_string widens the std::uint8_t to an int and writes
  // digits, where streaming it would write a character.
  const auto line = [](const Game& game, DrawIndex k, const DrawRecord& draw) {
    const DrawDate date = DateOfDraw(game, k);
    std::string text = "Lotto Texas," + std::to_string(date.month) + ',' +
                       std::to_string(date.day) + ',' + std::to_string(date.year);
    for (std::uint8_t n : draw.numbers) text += ',' + std::to_string(n);
    return text + '\n';
  };
  const DrawRecord a{{1, 2, 3, 4, 5, 6}};
  const DrawRecord b{{54, 7, 8, 9, 10, 11}};
  const std::string text = line(DefaultGame(), 439, DrawStore(DefaultGame()).Draw(439)) +
                           line(DefaultGame(), 440, a) + "Lotto Texas,5,7,2003,1,2,3,4,5,6\n" +
                           line(later, 1719, later.builtIn()[1719]) + line(later, 1720, b);
  const QString path = Write(QStringLiteral("all.csv"), QByteArray::fromStdString(text));
  // The game named here is the later one, yet the first game's draw is imported too: for an import
  // the date on a line decides, not --game.
  ASSERT_EQ(Run({QStringLiteral("--game"), QStringLiteral("lotto-texas-6-54"),
                 QStringLiteral("--import"), path}),
            0)
      << err_.str();
  const std::string name = path.toStdString();
  EXPECT_EQ(out_.str(),
            "numerant: " + name +
                ": Texas 'Lotto 6/50': imported 1 draw from line 2, up to Saturday February 1, "
                "1997; the history holds 441 draws\n"
                "numerant: " +
                name +
                ": Texas 'Lotto 6/54': imported 1 draw from line 5, up to Wednesday January 1, "
                "2020; the history holds 1,721 draws; skipped 1 line of the bonus-ball game "
                "(Wednesday May 7, 2003)\n");
  // The helper reads the six-of-50 game's file; the other game's file has to be loaded separately
  // below.
  EXPECT_EQ(StoredHistory(), BuiltInAnd({a}));
  HistoryFile laterFile(files_, places_.dataDirectory, later);
  const HistoryFile::Loaded loaded = laterFile.Load();
  EXPECT_EQ(loaded.message, "");
  // An ASSERT, because Draw(1720) on the next line exists only when the count is 1,721.
  ASSERT_EQ(loaded.store.DrawCount(), 1721);
  EXPECT_EQ(loaded.store.Draw(1720), b);
}

// The test itself holds the lock, as a running window would, while the import runs in the same
// process. The holder is a named variable so that it lives until the end of the test; a temporary
// would be gone before the import asked for the lock.
TEST_F(CommandLineTest, RefusesToImportWhileTheProgramRuns) {
  SingleInstance running(places_.dataDirectory, SingleInstance::Holder::kWindow);
  ASSERT_EQ(running.TryAcquire(), SingleInstance::Outcome::kAcquired);
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  EXPECT_EQ(err_.str(), "numerant: " + path.toStdString() +
                            ": nothing imported: Numerant is running and holds the stored "
                            "history; end it and import again\n");
  // The refusal comes before the history is written, so not even a copy of the built-in draws is
  // left behind.
  EXPECT_FALSE(Stored());
}

// One game's part refused while the other's draws are written: status 3, and each game's line
// says what came of it.
TEST_F(CommandLineTest, AnImportThatWroteOneGameAndRefusedTheOtherEndsWithStatusThree) {
  const Game& later = *GameById("lotto-texas-6-54");
  const DrawDate first = DateOfDraw(later, 0);
  const DrawRecord& drawn = later.builtIn()[0];
  std::string wrong = "Lotto Texas," + std::to_string(first.month) + ',' +
                      std::to_string(first.day) + ',' + std::to_string(first.year);
  // The first six-of-54 draw with one number changed disagrees with the history.
  for (std::size_t i = 0; i < 6; ++i)
    wrong += ',' + std::to_string(i == 0 ? (drawn.numbers[0] % 54) + 1 : drawn.numbers[i]);
  const QString path =
      Write(QStringLiteral("all.csv"),
            QByteArray::fromStdString("Lotto Texas,2,1,1997,1,2,3,4,5,6\n" + wrong + "\n"));
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), kImportPartly);
  const std::string name = path.toStdString();
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
  // first game's message is checked whole, the second's up to its line number, since the rest
  // depends on the numbers of the built-in draw.
  EXPECT_EQ(err_.str().rfind("numerant: " + name +
                                 ": Texas 'Lotto 6/50': imported 1 draw from line 1, up to "
                                 "Saturday February 1, 1997; the history holds 441 draws\n"
                                 "numerant: " +
                                 name + ": Texas 'Lotto 6/54' line 2: ",
                             0),
            0u)
      << err_.str();
  // The first game's success stands on standard error as well: the status of the whole run chooses
  // the stream, not the outcome of one game.
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(StoredHistory(), BuiltInAnd({DrawRecord{{1, 2, 3, 4, 5, 6}}}));
  // The refused game's file was absent before and must stay absent, although the same run wrote
  // the other game's.
  EXPECT_FALSE(QFile::exists(HistoryFile(files_, places_.dataDirectory, later).Path()));
}

// A stored six-of-54 file of the earlier version: the commands say so once and go on with the
// corrected history; an import writes it corrected, even when it imports no new draw, and only
// when the file it reads holds draws of that game.
TEST_F(CommandLineTest, AnEarlierVersionsFileIsToldAndAnImportWritesItCorrected) {
  const Game& game = *GameById("lotto-texas-6-54");
  // The expected, corrected history: the built-in draws and one draw entered by the user.
  // EarlierSixOfFiftyFourFile turns the same list into the bytes of the old file, so the entered
  // draw has to come through the correction under its new number.
  std::vector<DrawRecord> entered(game.builtIn().begin(), game.builtIn().end());
  entered.push_back(DrawRecord{{3, 9, 17, 28, 33, 54}});
  const std::string earlier = EarlierSixOfFiftyFourFile(entered);
  const QString stored = HistoryFile(files_, places_.dataDirectory, game).Path();
  // Write does not make folders, so the data folder is made before the file goes into it.
  ASSERT_TRUE(QDir().mkpath(places_.dataDirectory));
  // The file name is written out here, while stored comes from HistoryFile. The two must name the
  // same file, or storedBytes below would read nothing and the comparisons with the earlier bytes
  // would fail.
  Write(QStringLiteral("data/draws-6-54.csv"), QByteArray::fromStdString(earlier));
  const std::string told =
      "numerant: The stored history " + stored.toStdString() +
      " was written by an earlier version: the two draws of April 19 and April 22, 2006 were "
      "draws of the bonus-ball game, not of Texas 'Lotto 6/54', and are left out; the later "
      "draws are renumbered. The next save or import writes the corrected history.\n";
  // Opens the file afresh on each call, so that it sees what the last command left. A file that
  // cannot be opened gives an empty string, which matches neither the earlier nor the corrected
  // bytes.
  const auto storedBytes = [&stored] {
    QFile file(stored);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  };

  const QString exported = folder_.filePath(QStringLiteral("out.csv"));
  // The run succeeds and still has something on standard error: the notice about the old file goes
  // there, apart from the export's own message, and does not change the status.
  EXPECT_EQ(Run({QStringLiteral("--game"), QStringLiteral("lotto-texas-6-54"),
                 QStringLiteral("--export"), exported}),
            0);
  EXPECT_EQ(err_.str(), told);
  EXPECT_EQ(out_.str(), "numerant: " + exported.toStdString() + ": exported " +
                            Thousands(static_cast<long long>(entered.size())) + " draws\n");
  QFile file(exported);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The exported text is the corrected history, so the correction is made in memory on loading.
  // The check after this one shows that the stored bytes have not followed yet.
  EXPECT_EQ(file.readAll().toStdString(), FormatDrawFile(game, entered));
  EXPECT_EQ(storedBytes(), earlier) << "an export leaves the stored file as it is";

  // A file of six-of-50 draws alone leaves the six-of-54 game's file to a later import.
  const QString early = Write(QStringLiteral("early.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  // Standard error stays empty too: the notice belongs to the six-of-54 game, and this file gives
  // the import no reason to speak of it.
  EXPECT_EQ(Run({QStringLiteral("--import"), early}), kImportDone) << err_.str();
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(storedBytes(), earlier);

  // A file whose six-of-54 draw the history holds already: nothing new, but the file is corrected.
  const DrawDate date = DateOfDraw(game, static_cast<DrawIndex>(entered.size() - 1));
  // The last entered draw again, on its corrected date and with its numbers in reverse:
  // 54,33,28,17,9,3 for the stored 3,9,17,28,33,54. The order does not count when a line is
  // compared with the history, so the line adds nothing and does not disagree.
  const QString later =
      Write(QStringLiteral("later.csv"),
            QByteArray::fromStdString("Lotto Texas," + std::to_string(date.month) + ',' +
                                      std::to_string(date.day) + ',' + std::to_string(date.year) +
                                      ",54,33,28,17,9,3\n"));
  EXPECT_EQ(Run({QStringLiteral("--import"), later}), kImportDone) << err_.str();
  EXPECT_EQ(err_.str(), told);
  EXPECT_EQ(out_.str().rfind("numerant: " + later.toStdString() + ": nothing to import: ", 0), 0u)
      << out_.str();
  // The file is rewritten although the message says that there was nothing to import. An import
  // that skipped saving whenever it had no new draws would break this.
  EXPECT_EQ(storedBytes(), FormatDrawFile(game, entered));
  // Loading once more gives the outcome of a plain stored file, so the notice will not be shown
  // again.
  EXPECT_EQ(HistoryFile(files_, places_.dataDirectory, game).Load().outcome,
            HistoryFile::Loaded::Outcome::kStored);
}

// An import that finds another import at work says so, not that the window runs.
TEST_F(CommandLineTest, RefusesToImportWhileAnotherImportRuns) {
  // The same lock as a running window's, taken under the other kind of holder. The kind must be
  // recorded with the lock, since the message tells the user what to wait for.
  SingleInstance running(places_.dataDirectory, SingleInstance::Holder::kImport);
  ASSERT_EQ(running.TryAcquire(), SingleInstance::Outcome::kAcquired);
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  EXPECT_EQ(err_.str(), "numerant: " + path.toStdString() +
                            ": nothing imported: another import (numerant --import) is running; "
                            "import again when it has ended\n");
  EXPECT_EQ(out_.str(), "");
  EXPECT_FALSE(Stored());
}

// A link in the lock's place is refused with status 1, and the file it names keeps its bytes.
TEST_F(CommandLineTest, RefusesToImportWhenALinkStandsInTheLocksPlace) {
  // Nothing has made the data folder yet, and the link needs a folder to stand in.
  ASSERT_TRUE(QDir().mkpath(places_.dataDirectory));
  const QString notes = Write(QStringLiteral("notes.txt"), "the user's own notes\n");
  const QString lock = QDir(places_.dataDirectory).filePath(QStringLiteral("numerant.lock"));
  ASSERT_TRUE(QFile::link(notes, lock));
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  // Both snapshots are taken after the input and the link are in place, so a difference afterwards
  // can only come from the command. The folder snapshot covers notes.txt, whose bytes would change
  // if the lock were written through the link.
  const auto before = FolderSnapshot(folder_.path());
  const auto data = FolderSnapshot(places_.dataDirectory);
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  EXPECT_EQ(err_.str(), "numerant: " + path.toStdString() + ": nothing imported: the lock " +
                            lock.toStdString() + " cannot be taken: a symbolic link to " +
                            notes.toStdString() + " stands in its place\n");
  EXPECT_EQ(FolderSnapshot(folder_.path()), before);
  EXPECT_EQ(FolderSnapshot(places_.dataDirectory), data);
  EXPECT_FALSE(Stored());
}

// Each case makes something at a path and expects the import to refuse it with a reason of its
// own. The making is put off to a function because it needs the test's folder, and each case uses
// another name, so that what one leaves does not get in the way of the next.
TEST_F(CommandLineTest, ImportsOnlyFromARegularFile) {
  struct Case {
    const char* what;
    std::function<QString(const QString& folder)> make;
    std::string why;
  };
  const Case cases[] = {
      {"no such file", [](const QString& f) { return f + "/missing.csv"; }, "no such file"},
      {"a folder", [](const QString& f) { return f; }, "it is not a regular file"},
      {"a FIFO, which is never waited on",
       [](const QString& f) {
         // Opening a FIFO to read waits until a writer comes, and none does here. A command that
         // opened the path before looking at its kind would hang this test rather than fail it.
         const QString path = f + "/fifo";
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
       },
       "it is not a regular file"},
      {"a dangling link",
       [](const QString& f) {
         // The link's target is not made, so the link itself exists while what it leads to does
         // not. The reason told differs from that of a path where nothing stands.
         const QString path = f + "/dangling";
         EXPECT_TRUE(QFile::link(f + "/gone.csv", path));
         return path;
       },
       "it is a link to a file that does not exist"},
      {"a file larger than the bound",
       [this](const QString&) {
         const QString path =
             Write(QStringLiteral("huge.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
         // Grows the file to 5 MiB, 5 x 1,048,576 = 5,242,880 bytes, past the bound of 4,194,304.
         // Its first line remains a valid new draw, so the size alone must be what stops the
         // import before that draw is stored.
         EXPECT_TRUE(QFile::resize(path, 5 << 20));
         return path;
       },
       "it is larger than 4 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = c.make(folder_.path());
    EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
    EXPECT_EQ(err_.str(),
              "numerant: " + path.toStdString() + ": nothing imported: " + c.why + "\n");
    EXPECT_FALSE(Stored());
  }
}

// The commands without a window never rename the user's file: on a damaged history they refuse
// and name it, and leave it for the window's start to set aside with its message.
TEST_F(CommandLineTest, LeavesADamagedHistoryAsItIsAndDoesNothing) {
  // Made only to ask for the path of the stored file; it saves nothing.
  const HistoryFile history(files_, places_.dataDirectory, Game650());
  QDir().mkpath(places_.dataDirectory);
  QFile damaged(history.Path());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("draw,date,n1,n2,n3,n4,n5,n6\n0,1992-11-14,13,32,16,22,36,99\n");
  // Closed by hand because the QFile lives until the end of the test; the bytes must be on disk
  // before the command reads them.
  damaged.close();
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  const QString exported = folder_.filePath(QStringLiteral("out.csv"));
  // The data folder but the lock, which the import takes and writes its number in.
  const auto kept = [this] {
    auto entries = FolderSnapshot(places_.dataDirectory);
    entries.erase(QStringLiteral("numerant.lock"));
    return entries;
  };
  const auto before = kept();
  const std::string told = "numerant: The stored history " + history.Path().toStdString() +
                           " is damaged (line 2: a number must be from 1 to 50). It is left as "
                           "it is, for the program's window to set aside when it starts.\n";
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  // Two messages in a fixed order: first what is wrong with the stored file, then what that meant
  // for this command. Since Run empties the stream before each run, the first part must come again
  // every time.
  EXPECT_EQ(err_.str(), told + "numerant: " + path.toStdString() +
                            ": nothing imported: the stored history is not one to work with\n");
  // A second command finds the same file, and never the built-in history in its place.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Run({QStringLiteral("--export"), exported}), 1);
    EXPECT_EQ(err_.str(), told + "numerant: " + exported.toStdString() +
                              ": nothing exported: the stored history is not one to work with\n");
  }
  EXPECT_EQ(out_.str(), "");
  // The refusal comes before the target is made, so there is not even an empty file that could be
  // taken for an export.
  EXPECT_FALSE(QFile::exists(exported));
  EXPECT_EQ(kept(), before);
}

TEST_F(CommandLineTest, SaysSoWhenTheImportCannotBeStored) {
  const HistoryFile history(files_, places_.dataDirectory, Game650());
  // Stores a valid history first, so that loading succeeds and the import gets as far as writing,
  // which is the step meant to fail.
  ASSERT_TRUE(HistoryFile(files_, places_.dataDirectory, Game650()).Save(DrawStore(DefaultGame())));
  // The lock file that an earlier start left, which the user, played here by another user than
  // the test's, may open.
  Write(QStringLiteral("data/numerant.lock"), "");
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  // Stands before the rights are taken away, so that it exists whichever way the test ends from
  // here on. A folder of mode 0555 gives up none of its entries to an ordinary owner, and the
  // temporary folder could then not be cleared away.
  const OwnerRightsBack rightsBack{places_.dataDirectory};
  // QTemporaryDir makes its folder for its owner alone. Another user has to be let through it to
  // reach the data folder and the file to import.
  ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0755), 0);
  // Read and search, but no write: the stored history can still be loaded, while no new file can
  // be made beside it.
  ASSERT_EQ(::chmod(QFile::encodeName(places_.dataDirectory).constData(), 0555), 0);
  const auto before = FolderSnapshot(places_.dataDirectory);
  {
    // Root may write whatever the mode says, so with root's rights the import would succeed and
    // the test would fail. The block ends the change of rights before the checks and the snapshot
    // below.
    const WithoutRootRights ordinary;
    EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  }
  EXPECT_EQ(err_.str(), "numerant: " + path.toStdString() + ": nothing imported: cannot write " +
                            history.Path().toStdString() +
                            ": no new file can be made beside it (Permission denied)\n");
  EXPECT_EQ(out_.str(), "");
  // A failed save leaves neither a half-written file nor a temporary one, and the stored history
  // is as it was.
  EXPECT_EQ(FolderSnapshot(places_.dataDirectory), before);
}

// Without a home there is no data folder: the commands say so and write nothing anywhere.
TEST_F(CommandLineTest, RefusesWithoutAFolderForTheStoredHistory) {
  // An empty path stands for a user without a data folder. The commands have to stop there, since
  // an empty folder joined with a file name could end up as a path in the working directory or at
  // the root.
  places_.dataDirectory.clear();
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  const QString exported = folder_.filePath(QStringLiteral("out.csv"));
  const auto before = FolderSnapshot(folder_.path());
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  EXPECT_EQ(err_.str(), "numerant: " + path.toStdString() +
                            ": nothing imported: " + HistoryFile::kNoUserDataFolder + "\n");
  EXPECT_EQ(Run({QStringLiteral("--export"), exported}), 1);
  EXPECT_EQ(err_.str(), "numerant: " + exported.toStdString() +
                            ": nothing exported: " + HistoryFile::kNoUserDataFolder + "\n");
  // The snapshot covers the folder that would have received out.csv, so it also shows that the
  // refused export made no file.
  EXPECT_EQ(FolderSnapshot(folder_.path()), before);
}

TEST_F(CommandLineTest, ExportsTheStoredHistoryInItsOwnLayout) {
  // Stores 440 + 1 = 441 draws, so an export that took the built-in history instead would show in
  // both the count and the text.
  HistoryFile(files_, places_.dataDirectory, Game650())
      .Save(DrawStore(Game650(), BuiltInAnd({DrawRecord{{9, 8, 7, 6, 5, 4}}})));
  const QString path = folder_.filePath(QStringLiteral("out.csv"));
  EXPECT_EQ(Run({QStringLiteral("--export"), path}), 0);
  EXPECT_EQ(out_.str(), "numerant: " + path.toStdString() + ": exported 441 draws\n");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(),
            FormatDrawFile(DefaultGame(), BuiltInAnd({DrawRecord{{9, 8, 7, 6, 5, 4}}})));

  const QString nowhere = folder_.filePath(QStringLiteral("no/such/folder/out.csv"));
  EXPECT_EQ(Run({QStringLiteral("--export"), nowhere}), 1);
  // The part after "nothing exported: " is left open here; the wording for a missing folder is
  // checked in the export cases further down.
  EXPECT_EQ(err_.str().rfind("numerant: " + nowhere.toStdString() + ": nothing exported: ", 0), 0u)
      << err_.str();
}

// Where an export may write: a regular file (through its links, which stay) or a new name, and
// nothing else, which is then left as it is.
struct ExportTarget {
  const char* what;
  std::function<QString(const QString& folder)> make;  // gives the path to export to
  std::string why;                                     // empty: exported
  // Check looks at the first character, so the empty default means that no entry may change. A
  // case that expects an export must name the entry, which for a link is the file it leads to and
  // not the link.
  const char* written = "";                            // the entry that then holds the export
};

// Adds a stored history to the fixture and a common check for one export target. The history has
// one draw more than the built-in one, so that the exported text proves where it was read from.
class ExportTest : public CommandLineTest {
 protected:
  // Runs after the members are built, so history_ is filled. A fatal failure here keeps the test
  // body from running without a stored history.
  void SetUp() override {
    ASSERT_TRUE(
        HistoryFile(files_, places_.dataDirectory, Game650()).Save(DrawStore(Game650(), history_)));
  }

  // Makes the target, exports to it, then compares the folder with a snapshot taken in between.
  // For a refusal the two snapshots must be equal; for an export they may differ in the one entry
  // that the case names.
  void Check(const ExportTarget& c) {
    SCOPED_TRACE(c.what);
    const QString path = c.make(folder_.path());
    // A fatal failure inside a helper ends that helper and not its caller, so it is asked for
    // here. It holds for the whole test, so after one such failure the later cases return at this
    // point too.
    if (HasFatalFailure()) return;
    const auto before = FolderSnapshot(folder_.path());
    const std::string name = path.toStdString();
    if (c.why.empty()) {
      EXPECT_EQ(Run({QStringLiteral("--export"), path}), 0);
      EXPECT_EQ(out_.str(), "numerant: " + name + ": exported 441 draws\n");
      EXPECT_EQ(err_.str(), "");
    } else {
      EXPECT_EQ(Run({QStringLiteral("--export"), path}), 1);
      EXPECT_EQ(err_.str(), "numerant: " + name + ": nothing exported: " + c.why + "\n");
      EXPECT_EQ(out_.str(), "");
    }
    // Starts from the old snapshot and takes over the new state of the written entry alone, after
    // that entry has been checked by itself. The last comparison then finds a changed link, a
    // leftover temporary file or a missing entry.
    auto expected = before;
    const auto after = FolderSnapshot(folder_.path());
    if (*c.written != '\0') {
      const QString written = QString::fromLatin1(c.written);
      // Must stop the case when the entry is missing, because at() on the next line would throw.
      ASSERT_EQ(after.count(written), 1u);
      const QByteArray entry = after.at(written);
      // A snapshot's entry for a file starts with "file ", five characters, followed by the
      // contents. Only that much is compared here, because the mode comes after it.
      EXPECT_EQ(entry.left(5 + static_cast<qsizetype>(Text().size())),
                "file " + QByteArray::fromStdString(Text()));
      // A file that was replaced keeps its rights.
      if (before.count(written) == 1) {
        // Compares from the last " mode " to the end. Searching from the back keeps the same words
        // inside a file's contents from being taken for the start of the mode.
        EXPECT_EQ(entry.mid(entry.lastIndexOf(" mode ")),
                  before.at(written).mid(before.at(written).lastIndexOf(" mode ")));
      }
      expected[written] = entry;
    }
    EXPECT_EQ(after, expected);
  }

  std::string Text() const { return FormatDrawFile(DefaultGame(), history_); }

  const std::vector<DrawRecord> history_ = BuiltInAnd({DrawRecord{{9, 8, 7, 6, 5, 4}}});
};

// Gives the path back so that it can stand inside another call, as in LinkTo(Fifo(...), ...),
// where the FIFO is then made before the link to it.
QString Fifo(const QString& path) {
  EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  return path;
}

// The target comes first and the link's own path second. A target without a folder, such as
// "real.csv", is resolved from the folder the link stands in, not from the working directory.
QString LinkTo(const QString& target, const QString& path) {
  EXPECT_TRUE(QFile::link(target, path));
  return path;
}

// The folder is not emptied between the cases, so their names must differ; a name used twice would
// make the second link or FIFO fail.
TEST_F(ExportTest, WritesOnlyARegularFileOrANewName) {
  const ExportTarget cases[] = {
      {"a new name", [](const QString& f) { return f + "/new.csv"; }, "", "new.csv"},
      {"a regular file",
       [this](const QString&) {
         const QString path = Write(QStringLiteral("old.csv"), "an older export\n");
         // Owner read and write, group read: 0640. A replacement made with the usual default of
         // 0644 would be caught by Check's comparison of the modes.
         EXPECT_TRUE(QFile::setPermissions(
             path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
         return path;
       },
       "", "old.csv"},
      {"a link to a regular file",
       [this](const QString& f) {
         // The file written is real.csv, while link.csv must keep its old entry. An export that
         // renamed its new file over the given path would replace the link and leave the old text
         // in real.csv.
         Write(QStringLiteral("real.csv"), "an older export\n");
         return LinkTo(QStringLiteral("real.csv"), f + "/link.csv");
       },
       "", "real.csv"},
      {"a FIFO", [](const QString& f) { return Fifo(f + "/fifo"); }, "it is not a regular file"},
      {"a link to a FIFO",
       [](const QString& f) { return LinkTo(Fifo(f + "/fifo2"), f + "/link-to-fifo"); },
       "it is not a regular file"},
      {"a folder",
       [](const QString& f) {
         // The folder is not empty, so the attempt cannot pass by replacing an empty one, and its
         // refusal has to leave what is inside.
         EXPECT_TRUE(QDir().mkpath(f + "/folder/inside"));
         return f + "/folder";
       },
       "it is not a regular file"},
      {"a dangling link", [](const QString& f) { return LinkTo(f + "/gone", f + "/dangling"); },
       "it is a link to a file that does not exist"},
      {"a new name in a folder that does not exist",
       [](const QString& f) { return f + "/no/such/folder/out.csv"; },
       "no new file can be made beside it (No such file or directory)"},
  };
  for (const ExportTarget& c : cases) Check(c);
}

// An export never replaces one of the program's own files, of any game, by whatever name it
// is reached: the file itself, a link or another name of it, or a link to its folder.
TEST_F(ExportTest, RefusesTheProgramsOwnFilesByAnyName) {
  const QDir data(places_.dataDirectory);
  const QString stored650 = data.filePath(QStringLiteral("draws.csv"));
  const QString stored654 = data.filePath(QStringLiteral("draws-6-54.csv"));
  const QString lock = data.filePath(QStringLiteral("numerant.lock"));
  const std::string of650 =
      "it is the stored history of Texas 'Lotto 6/50', " + stored650.toStdString();
  const std::string of654 =
      "it is the stored history of Texas 'Lotto 6/54', " + stored654.toStdString();
  const std::string ofLock = "it is the lock of the running program, " + lock.toStdString();
  struct Case {
    const char* what;
    bool with654;  // the six-of-54 game's file is there
    std::function<QString(const QString& folder)> make;
    std::string why;
  };
  // The cases reach the same few files by different routes. Comparing path texts would miss the
  // links, and comparing the files themselves would miss a file that does not exist yet, so both
  // the file's identity and its resolved name have to count.
  const Case cases[] = {
      {"the six-of-50 game's file", false, [&](const QString&) { return stored650; }, of650},
      {"the six-of-54 game's file", true, [&](const QString&) { return stored654; }, of654},
      {"the six-of-54 game's file before it is made", false,
       [&](const QString&) { return stored654; }, of654},
      {"the lock", true, [&](const QString&) { return lock; }, ofLock},
      {"a symbolic link to the six-of-54 game's file", true,
       [&](const QString& f) { return LinkTo(stored654, f + "/link.csv"); }, of654},
      {"a symbolic link to the six-of-50 game's file", false,
       [&](const QString& f) { return LinkTo(stored650, f + "/link.csv"); }, of650},
      {"a hard link to the six-of-54 game's file", true,
       [&](const QString& f) {
         const QString path = f + "/hard.csv";
         EXPECT_EQ(
             ::link(QFile::encodeName(stored654).constData(), QFile::encodeName(path).constData()),
             0);
         return path;
       },
       of654},
      {"the six-of-54 game's file through a link to its folder", true,
       [&](const QString& f) {
         // The link leads to the folder and the file name is added after it, so the last part of
         // the path is no link itself. Only resolving the folder shows that this is the stored
         // history.
         return LinkTo(places_.dataDirectory, f + "/data-link") + "/draws-6-54.csv";
       },
       of654},
      {"the six-of-54 game's new name through a link to its folder", false,
       [&](const QString& f) {
         // The file does not exist in this case, so there is nothing whose identity could be
         // compared: the folder must be resolved and the name matched. The extra "/./" keeps a
         // plain comparison of the texts from being enough.
         return LinkTo(places_.dataDirectory, f + "/data-link") + "/./draws-6-54.csv";
       },
       of654},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the folder back to the state before the first case; the results are ignored because the
    // entries are often not there. Removing "data-link" takes away the link and not the data
    // folder behind it.
    QFile::remove(stored654);
    QFile::remove(folder_.filePath(QStringLiteral("link.csv")));
    QFile::remove(folder_.filePath(QStringLiteral("hard.csv")));
    QFile::remove(folder_.filePath(QStringLiteral("data-link")));
    if (c.with654) {
      ASSERT_TRUE(HistoryFile(files_, places_.dataDirectory, *GameById("lotto-texas-6-54"))
                      .Save(DrawStore(*GameById("lotto-texas-6-54"))));
    }
    // The unnamed object is destroyed at the end of this statement, so it holds nothing while the
    // export runs. The refusals below are then about the path given, not about a program at work.
    SingleInstance(places_.dataDirectory, SingleInstance::Holder::kWindow).TryAcquire();
    const QString path = c.make(folder_.path());
    // Taken after the case has made its links and the lock has been touched, so that the export
    // alone stands between the two snapshots.
    const auto before = FolderSnapshot(folder_.path());
    const auto dataBefore = FolderSnapshot(places_.dataDirectory);
    EXPECT_EQ(Run({QStringLiteral("--export"), path}), 1);
    EXPECT_EQ(err_.str(),
              "numerant: " + path.toStdString() + ": nothing exported: " + c.why + "\n");
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(FolderSnapshot(folder_.path()), before);
    EXPECT_EQ(FolderSnapshot(places_.dataDirectory), dataBefore);
  }
  // A file beside them of another name is the user's to have.
  const QString beside = data.filePath(QStringLiteral("backup.csv"));
  // The refusal is tied to particular files and not to the data folder as a whole. This also runs
  // after the last case, with its link to the folder still in place.
  EXPECT_EQ(Run({QStringLiteral("--export"), beside}), 0) << err_.str();
  EXPECT_TRUE(QFile::exists(beside));
}

// A device node of the null device's kind, made here: the system's own is never at stake.
TEST_F(ExportTest, LeavesADeviceNodeAsItIs) {
  const QString node = folder_.filePath(QStringLiteral("null"));
  // A trial run: making a device node needs a right that ordinary users lack, and then the test is
  // skipped instead of failing.
  if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "making a device node is not permitted here";
  // Clears the trial node away, since Check makes its own at the same path and mknod fails on a
  // name that is taken.
  ASSERT_TRUE(QFile::remove(node));
  Check({"a device node",
         [](const QString& f) {
           const QString path = f + "/null";
           EXPECT_EQ(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)),
                     0);
           return path;
         },
         "it is not a regular file"});
  // Relies on the node that the check before it made and the refused export left standing, so the
  // two checks cannot change places. Alone, this one would meet a dangling link and another
  // message.
  Check({"a link to a device node",
         [](const QString& f) { return LinkTo(f + "/null", f + "/link-to-null"); },
         "it is not a regular file"});
}

// "-" writes the draws alone to standard output, so that a pipe takes them as a file.
TEST_F(ExportTest, WritesToStandardOutputForADash) {
  const auto before = FolderSnapshot(folder_.path());
  EXPECT_EQ(Run({QStringLiteral("--export"), QStringLiteral("-")}), 0);
  EXPECT_EQ(out_.str(), Text());
  // The message moves to standard error although the status is 0, because standard output carries
  // the draws.
  EXPECT_EQ(err_.str(), "numerant: standard output: exported 441 draws\n");
  EXPECT_EQ(FolderSnapshot(folder_.path()), before);
  // A standard output that takes nothing fails loudly.
  out_.setstate(std::ios::badbit);
  EXPECT_EQ(
      RunCommandLine({QStringLiteral("numerant"), QStringLiteral("--export"), QStringLiteral("-")},
                     places_, out_, err_),
      1);
  // This run did not go through Run, so err_ still holds the message of the successful export
  // before it. The new message is therefore searched for and not compared with the whole text.
  EXPECT_NE(err_.str().find("numerant: standard output: nothing exported: standard output cannot "
                            "be written\n"),
            std::string::npos)
      << err_.str();
}

TEST_F(CommandLineTest, TellsAMistakeInTheArgumentsWithStatusTwo) {
  // A command without its value, two commands at once, an unknown option, an argument too many,
  // two addresses, and an update combined with an import or an export. The addresses name this
  // machine, so even an update that went ahead would not leave it.
  const QStringList mistakes[] = {
      {QStringLiteral("--import")},
      {QStringLiteral("--import"), QStringLiteral("a.csv"), QStringLiteral("--export"),
       QStringLiteral("b.csv")},
      {QStringLiteral("--export"), QStringLiteral("b.csv"), QStringLiteral("--bogus")},
      {QStringLiteral("--export"), QStringLiteral("b.csv"), QStringLiteral("c.csv")},
      {QStringLiteral("--update"), QStringLiteral("https://127.0.0.1:9/a.csv"),
       QStringLiteral("https://127.0.0.1:9/b.csv")},
      {QStringLiteral("--update"), QStringLiteral("--import"), QStringLiteral("a.csv")},
      {QStringLiteral("--update"), QStringLiteral("--export"), QStringLiteral("b.csv")},
  };
  for (const QStringList& arguments : mistakes) {
    EXPECT_EQ(Run(arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_NE(err_.str().find("\nTry 'numerant --help' for more information.\n"), std::string::npos)
        << err_.str();
  }
  // The name is relative, so a wrongly accepted export would have written into the test's working
  // directory, outside the temporary folder.
  EXPECT_FALSE(QFile::exists(QStringLiteral("b.csv")));
}

TEST_F(CommandLineTest, LeavesTheWindowsOwnOptionsToItsApplication) {
  // No value is the answer that lets the program go on to its window; it is not the same as 0,
  // which means that a command has done its work.
  EXPECT_EQ(Run({}), std::nullopt);
  EXPECT_EQ(Run({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                 QStringLiteral("-style=Fusion"), QStringLiteral("-reverse")}),
            std::nullopt);
  // Anything else is a mistake before a window, which would need a display, is asked for.
  EXPECT_EQ(Run({QStringLiteral("--bogus")}), 2);
  EXPECT_EQ(err_.str(),
            "numerant: Unknown option 'bogus'.\nTry 'numerant --help' for more information.\n");
  // A bare file name is refused too, so that someone who forgot --import is told and does not just
  // get a window.
  EXPECT_EQ(Run({QStringLiteral("draws.csv")}), 2);
  EXPECT_EQ(err_.str(),
            "numerant: unexpected argument 'draws.csv'\nTry 'numerant --help' for more "
            "information.\n");
}

TEST_F(CommandLineTest, HelpNamesEveryCommand) {
  EXPECT_EQ(Run({QStringLiteral("--help")}), 0);
  for (const char* option :
       {"--help", "--version", "--import <FILE>", "--export <FILE>", "--update", "[URL]"})
    EXPECT_NE(out_.str().find(option), std::string::npos) << option;
  // The exit statuses, in the order of the README's table.
  std::size_t at = out_.str().find("\nExit status:\n");
  EXPECT_NE(at, std::string::npos) << out_.str();
  for (const char* row :
       {"\n  0  the command did its work", "\n  3  an import or update wrote some draws",
        "\n  1  nothing was written", "\n  2  a mistake in the command line"}) {
    // After a row that was not found the search starts again from the beginning, so one missing
    // row does not make the rows after it fail as well.
    at = out_.str().find(row, at == std::string::npos ? 0 : at);
    EXPECT_NE(at, std::string::npos) << row << " in " << out_.str();
  }
  // Every game's id with its name; the parser may wrap the text between words.
  QString help = QString::fromStdString(out_.str()).simplified();
  EXPECT_NE(help.indexOf(QStringLiteral("--game <ID>")), -1) << out_.str();
  // Goes through the table of games itself, so a game added there is expected in the help without
  // a change here.
  for (const Game& game : Games()) {
    const QString named =
        QString::fromUtf8(game.id.data(), static_cast<qsizetype>(game.id.size())) +
        QStringLiteral(" (") +
        QString::fromUtf8(game.name.data(), static_cast<qsizetype>(game.name.size()));
    EXPECT_NE(help.indexOf(named), -1) << named.toStdString() << " in " << out_.str();
  }
  // What names the games, the first start's and those that offer Extra! comes from their rows.
  for (const char* text :
       {"Statistics of the draws of Texas 'Lotto 6/50' and Texas 'Lotto 6/54'. Without options "
        "it opens its window.",
        "(without --game, on those of Texas 'Lotto 6/50'). ID is one of lotto-texas-6-50",
        "Extra! on every draw that offers it (Texas 'Lotto 6/54' from April 17, 2013); earlier "
        "draws count without it. Where no draw offers it (Texas 'Lotto 6/50', or draws all "
        "before that day) it is a mistake."})
    EXPECT_NE(help.indexOf(QString::fromUtf8(text)), -1) << text << " in " << out_.str();
}

// --game chooses the game of one run: the window's, or the stored history that --export and
// --import act on.
TEST_F(CommandLineTest, GameChoosesTheHistoryOfTheRun) {
  struct Case {
    QStringList arguments;
    std::optional<int> status;
    // Compared only when status has no value. A null pointer there means that --game was not
    // given, and the choice of the game is left to the window.
    const Game* windowGame;  // for the window
    std::string out, err;    // what is said, when it is checked
  };
  const Game* const g650 = GameById("lotto-texas-6-50");
  const Game* const g654 = GameById("lotto-texas-6-54");
  const std::string games =
      "the games are lotto-texas-6-50 (Texas 'Lotto 6/50', 1992-2000), lotto-texas-6-54 (Texas "
      "'Lotto 6/54', since 2000)\n";
  // An unknown game ends with status 1 and the list of the games, while a missing value or a
  // repeated option ends with status 2 and the hint to --help. The option may stand before or
  // after the command, and both of its spellings, with a space and with "=", are taken.
  const Case cases[] = {
      {{}, std::nullopt, nullptr, "", ""},
      {{"--game", "lotto-texas-6-50"}, std::nullopt, g650, "", ""},
      {{"--game", "lotto-texas-6-54"}, std::nullopt, g654, "", ""},
      {{"--game=lotto-texas-6-54", "-platform", "offscreen"}, std::nullopt, g654, "", ""},
      {{"--game", "lotto-texas-6-99"},
       1,
       nullptr,
       "",
       "numerant: there is no game 'lotto-texas-6-99'; " + games},
      {{"--game", ""}, 1, nullptr, "", "numerant: there is no game ''; " + games},
      {{"--export", "-", "--game", "6/54"},
       1,
       nullptr,
       "",
       "numerant: there is no game '6/54'; " + games},
      {{"--export", "-"},
       0,
       nullptr,
       FormatDrawFile(DefaultGame(), DrawStore(DefaultGame()).DrawArchive()),
       "numerant: standard output: exported 440 draws\n"},
      {{"--game", "lotto-texas-6-50", "--export", "-"},
       0,
       nullptr,
       FormatDrawFile(DefaultGame(), DrawStore(DefaultGame()).DrawArchive()),
       "numerant: standard output: exported 440 draws\n"},
      {{"--export", "-", "--game", "lotto-texas-6-54"},
       0,
       nullptr,
       FormatDrawFile(*g654, DrawStore(*g654).DrawArchive()),
       "numerant: standard output: exported 1,720 draws\n"},
      {{"--game"},
       2,
       nullptr,
       "",
       "numerant: Missing value after '--game'.\nTry 'numerant --help' for more information.\n"},
      // Two games for one window: neither is silently taken.
      {{"--game", "lotto-texas-6-50", "--game=lotto-texas-6-54"},
       2,
       nullptr,
       "",
       "numerant: --game is given 2 times; give it once\nTry 'numerant --help' for more "
       "information.\n"},
      {{"--update", "--update"},
       2,
       nullptr,
       "",
       "numerant: --update is given 2 times; give it once\nTry 'numerant --help' for more "
       "information.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // Starts at a game and not at null, so that the first case, without --game, passes only when
    // the command really sets the pointer to null.
    const Game* windowGame = &DefaultGame();  // replaced when the window is to open
    out_.str({});
    err_.str({});
    EXPECT_EQ(RunCommandLine(QStringList{QStringLiteral("numerant")} + c.arguments, places_, out_,
                             err_, &windowGame),
              c.status);
    // Asks whether there is a status at all, not whether it is 0: an optional that holds 0 counts
    // as true, so the exports do not come in here.
    if (!c.status) {
      EXPECT_EQ(windowGame, c.windowGame);
    }
    EXPECT_EQ(out_.str(), c.out);
    EXPECT_EQ(err_.str(), c.err);
  }
  EXPECT_FALSE(QDir(places_.dataDirectory).exists()) << "nothing was stored";
}

// --import acts on the stored file of each game the file holds draws of, and on no other.
TEST_F(CommandLineTest, ImportsIntoTheFileOfEachGameItHoldsDrawsOf) {
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  EXPECT_EQ(Run({QStringLiteral("--game"), QStringLiteral("lotto-texas-6-50"),
                 QStringLiteral("--import"), path}),
            0);
  // The six-of-50 file now exists with 441 draws, and with it the data folder that the damaged
  // file below is put into.
  EXPECT_EQ(StoredHistory(), BuiltInAnd({DrawRecord{{1, 2, 3, 4, 5, 6}}}));
  EXPECT_FALSE(QFile::exists(QDir(places_.dataDirectory).filePath("draws-6-54.csv")));

  // A published line goes to the game of its date, whatever the game chosen: the six-of-54
  // game's damaged file does not stop a file of six-of-50 draws ...
  QFile damaged(QDir(places_.dataDirectory).filePath("draws-6-54.csv"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("no history\n");
  damaged.close();
  // The same file a second time: its draw is stored already, so the run has nothing to add and
  // ends with 0. It would end with 1 if the game chosen by --game were loaded whether or not it is
  // needed.
  EXPECT_EQ(Run({QStringLiteral("--import"), path, QStringLiteral("--game"),
                 QStringLiteral("lotto-texas-6-54")}),
            0)
      << err_.str();
  // ... but a file with a draw of the six-of-54 game names its damaged file, and both files stay
  // as they are.
  const QString later = Write(QStringLiteral("later.csv"), "Lotto Texas,1,1,2020,1,2,3,4,5,6\n");
  // January 1, 2020 is the day of draw 1720, the first one that the six-of-54 game's built-in
  // history lacks. The import therefore needs that game's stored file and cannot do without it.
  const auto before = FolderSnapshot(places_.dataDirectory);
  EXPECT_EQ(Run({QStringLiteral("--import"), later}), 1);
  EXPECT_EQ(err_.str().rfind("numerant: The stored history " + damaged.fileName().toStdString() +
                                 " is damaged (line 1: ",
                             0),
            0u)
      << err_.str();
  auto after = FolderSnapshot(places_.dataDirectory);
  // The lock is left out on both sides, because the import takes it before it finds the damage.
  after.erase(QStringLiteral("numerant.lock"));
  auto expected = before;
  expected.erase(QStringLiteral("numerant.lock"));
  EXPECT_EQ(after, expected);
}

// --update fetches through the places' fetch, which here answers as the test says and writes
// down what it was asked; no test reaches beyond this machine.
class UpdateTest : public CommandLineTest {
 protected:
  UpdateTest() {
    // The function keeps a pointer to the fixture, which outlives the runs of its test. It notes
    // the address and the limits, reports the whole length as received in one step and gives back
    // a copy of fetched_, so a test sets fetched_ before it runs the command.
    places_.fetch = [this](const QUrl& url, const UpdateLimits& limits,
                           const std::function<void(qint64, qint64)>& progress) {
      asked_.push_back(url);
      limits_ = limits;
      // An empty function is allowed: it stands for a caller that wants no progress, and calling
      // it would throw.
      if (progress) progress(fetched_.bytes.size(), fetched_.bytes.size());
      return fetched_;
    };
  }
  // The addresses in the order they were asked for, over all runs of one test. An empty list
  // proves that the fetch was not reached.
  std::vector<QUrl> asked_;
  UpdateLimits limits_;
  Fetched fetched_;
};

// Plain http is accepted for a loopback address, so this passes the check of the address. No
// server is needed there, since the fixture's function answers.
constexpr char kLocal[] = "http://127.0.0.1:9/lottotexas.csv";

// An address that may not be fetched is refused before the lock or the network is asked for.
TEST_F(UpdateTest, RefusesAnAddressItMayNotFetchWithoutConnecting) {
  struct Case {
    const char* address;
    std::string why;
  };
  // The second case is the name localhost and not a number: a name is resolved elsewhere and could
  // lead to another machine, so only the literal loopback addresses are let through. The last case
  // has no scheme and does not count as a web address.
  const Case cases[] = {
      {"http://192.0.2.1/lottotexas.csv",
       "plain http is fetched only from this machine's own loopback address (127.0.0.1 or ::1), "
       "not from 192.0.2.1; use https"},
      {"http://localhost/lottotexas.csv",
       "plain http is fetched only from this machine's own loopback address (127.0.0.1 or ::1), "
       "not from localhost; use https"},
      {"ftp://127.0.0.1/lottotexas.csv", "only https addresses are fetched, not ftp:"},
      {"file:///etc/passwd", "only https addresses are fetched, not file:"},
      {"lottotexas.csv", "it is not a valid web address"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run({QStringLiteral("--update"), QString::fromLatin1(c.address)}), 1) << c.address;
    EXPECT_EQ(err_.str(), "numerant: cannot fetch " + std::string(c.address) + ": " + c.why + ". " +
                              ByHandAdvice() + "\n");
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_TRUE(asked_.empty());
  // Taking the lock would have needed the data folder, so its absence shows that the address was
  // judged first.
  EXPECT_FALSE(QFile::exists(places_.dataDirectory));
}

TEST_F(UpdateTest, RefusesWhileTheProgramRunsBeforeFetching) {
  SingleInstance running(places_.dataDirectory, SingleInstance::Holder::kWindow);
  ASSERT_EQ(running.TryAcquire(), SingleInstance::Outcome::kAcquired);
  EXPECT_EQ(Run({QStringLiteral("--update"), QString::fromLatin1(kLocal)}), 1);
  EXPECT_EQ(err_.str(), std::string("numerant: ") + kLocal +
                            ": nothing imported: Numerant is running and holds the stored "
                            "history; end it and import again\n");
  // The lock is asked for before the fetch, so nobody waits for a download that could not be
  // stored.
  EXPECT_TRUE(asked_.empty());
  EXPECT_FALSE(Stored());
}

// What was fetched goes through --import's import, but only in the lottery's layout; a failed
// fetch's reason is told as the fetch gave it; each failure leaves the stored files as they were.
TEST_F(UpdateTest, ImportsOnlyTheLotterysLayoutWithTheImportsStatuses) {
  // The messages name the address where an import names its file.
  const std::string name = kLocal;
  const std::string own = FormatDrawFile(Game650(), BuiltInAnd({}));
  struct Case {
    const char* what;
    Fetched fetched;
    int status;
    std::string out;
    std::string err;
  };
  // Unlike the import cases, these share one data folder and depend on their order: the fourth
  // stores draw 440, and the fifth finds it there and has nothing to import. The second and third
  // are fetched well but have the wrong layout; the third would be accepted from --import.
  const Case cases[] = {
      {"a failed fetch",
       {false, {}, "cannot fetch " + name + ": the server answered 404. x"},
       1,
       "",
       "numerant: cannot fetch " + name + ": the server answered 404. x\n"},
      {"a page of HTML",
       {true, "<html><body>Not here</body></html>", {}},
       1,
       "",
       "numerant: " + name +
           ": nothing imported: not the lottery's published layout of Lotto Texas draws (it is a "
           "page of HTML). " +
           ByHandAdvice() + "\n"},
      {"the program's own layout",
       {true, QByteArray::fromStdString(own), {}},
       1,
       "",
       "numerant: " + name +
           ": nothing imported: not the lottery's published layout of Lotto Texas draws (it is "
           "the layout of draws.csv). " +
           ByHandAdvice() + "\n"},
      {"a new draw",
       {true, "Lotto Texas,2,1,1997,1,2,3,4,5,6\n", {}},
       0,
       "numerant: " + name +
           ": imported 1 draw from line 1, up to Saturday February 1, 1997; the history holds "
           "441 draws\n",
       ""},
      {"the same file again",
       {true, "Lotto Texas,2,1,1997,1,2,3,4,5,6\n", {}},
       0,
       "numerant: " + name +
           ": nothing to import: the stored history holds every draw of it, up to line 1 "
           "(Saturday February 1, 1997)\n",
       ""},
  };
  for (const Case& c : cases) {
    fetched_ = c.fetched;
    const auto before = FolderSnapshot(places_.dataDirectory);
    EXPECT_EQ(Run({QStringLiteral("--update"), QString::fromLatin1(kLocal)}), c.status) << c.what;
    EXPECT_EQ(out_.str(), c.out) << c.what;
    EXPECT_EQ(err_.str(), c.err) << c.what;
    // Only the failures must leave the folder unchanged; the import of the new draw is meant to
    // change it.
    if (c.status != 0) {
      auto after = FolderSnapshot(places_.dataDirectory);
      after.erase(QStringLiteral("numerant.lock"));
      auto expected = before;
      expected.erase(QStringLiteral("numerant.lock"));
      EXPECT_EQ(after, expected) << c.what;
    }
  }
  EXPECT_EQ(StoredHistory(), BuiltInAnd({DrawRecord{{1, 2, 3, 4, 5, 6}}}));
}

// Without a URL the settings' address and timeout hold, else the defaults; progress goes to
// standard error only when it is a terminal.
TEST_F(UpdateTest, TakesTheAddressAndTimeoutOfTheSettings) {
  // The same answer serves the three runs below. The first imports its draw and the other two find
  // it stored, but the three end with 0, and the test is about what was asked for.
  fetched_ = {true, "Lotto Texas,2,1,1997,1,2,3,4,5,6\n", {}};
  EXPECT_EQ(Run({QStringLiteral("--update")}), 0) << err_.str();
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], QUrl(QString::fromLatin1(kDefaultUpdateUrl)));
  // The default of 30 seconds, in milliseconds.
  EXPECT_EQ(limits_.timeoutMs, 30000);
  EXPECT_EQ(err_.str(), "");

  places_.settingsPath = folder_.filePath(QStringLiteral("numerant.conf"));
  {
    // The block ends the life of the QSettings object, whose destructor writes the values to the
    // file. Without it the command could read the file before they are there.
    QSettings settings(places_.settingsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("update/url"), QString::fromLatin1(kLocal));
    settings.setValue(QStringLiteral("update/timeoutMs"), 1500);
  }
  places_.progressOnTerminal = true;
  EXPECT_EQ(Run({QStringLiteral("--update")}), 0) << err_.str();
  ASSERT_EQ(asked_.size(), 2u);
  EXPECT_EQ(asked_[1], QUrl(QString::fromLatin1(kLocal)));
  EXPECT_EQ(limits_.timeoutMs, 1500);
  // The line "Lotto Texas,2,1,1997,1,2,3,4,5,6" has 32 characters and its newline makes 33. The
  // leading return lets each report write over the one before it on a terminal, and the newline at
  // the end frees the line for what follows.
  EXPECT_EQ(err_.str(), "\rnumerant: received 33 of 33 bytes\n");
  // An address on the command line goes before the settings'.
  EXPECT_EQ(Run({QStringLiteral("--update"), QStringLiteral("https://127.0.0.2:9/l.csv")}), 0);
  EXPECT_EQ(asked_.back(), QUrl(QStringLiteral("https://127.0.0.2:9/l.csv")));
}

}  // namespace
}  // namespace numerant
