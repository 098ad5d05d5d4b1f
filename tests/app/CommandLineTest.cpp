#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "history/DrawFile.h"
#include "history/DrawStore.h"
#include "app/HistoryFile.h"
#include "app/SingleInstance.h"

namespace numerant {
namespace {

std::vector<DrawRecord> BuiltInAnd(std::initializer_list<DrawRecord> draws) {
  std::vector<DrawRecord> archive = DrawStore().DrawArchive();
  archive.insert(archive.end(), draws);
  return archive;
}

// The first bytes of a PNG picture.
constexpr char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0 \0\0\0 \b\x06\0\0\0";

class CommandLineTest : public testing::Test {
 protected:
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  std::optional<int> Run(const QStringList& arguments) {
    out_.str({});
    err_.str({});
    return RunCommandLine(QStringList{QStringLiteral("numerant")} + arguments, places_, out_, err_);
  }
  std::vector<DrawRecord> StoredHistory() const {
    HistoryFile history(places_.dataDirectory);
    const HistoryFile::Loaded loaded = history.Load();
    EXPECT_EQ(loaded.message, "");
    return loaded.store.DrawArchive();
  }
  bool Stored() const { return QFile::exists(HistoryFile(places_.dataDirectory).Path()); }

  QTemporaryDir folder_;
  CommandLinePlaces places_{folder_.filePath(QStringLiteral("data")),
                            folder_.filePath(QStringLiteral("runtime"))};
  std::ostringstream out_;
  std::ostringstream err_;
};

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
      {"the own layout", QByteArray::fromStdString(FormatDrawFile(BuiltInAnd({a, b}))), 0,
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
      {"a number beyond 50 after good lines",
       "Lotto Texas,2,1,1997,1,2,3,4,5,6\nLotto Texas,2,5,1997,7,8,9,10,11,12\n"
       "Lotto Texas,2,8,1997,7,8,9,10,11,51\nLotto Texas,2,12,1997,1,2,3,4,5,6\n",
       0,
       ": imported 2 draws from lines 1 to 2, up to Wednesday February 5, 1997; the history holds "
       "442 draws; stopped at line 3: the number 51 is beyond 50: not a draw of this game",
       BuiltInAnd({a, b})},
      {"a skipped draw date",
       "Lotto Texas,2,1,1997,1,2,3,4,5,6\nLotto Texas,2,8,1997,7,8,9,10,11,12\n", 0,
       ": imported 1 draw from line 1, up to Saturday February 1, 1997; the history holds 441 "
       "draws; stopped at line 2: February 8, 1997 is not the next draw day, Wednesday February "
       "5, 1997",
       BuiltInAnd({a})},
      {"a repeated number", "Lotto Texas,2,1,1997,1,2,3,4,5,1\n", 1,
       ": nothing imported; stopped at line 1: the number 1 stands twice in one draw",
       BuiltInAnd({})},
      {"an empty file", "", 1, ": nothing imported: the file is empty", BuiltInAnd({})},
      {"a file that is not text", QByteArray(kPicture, sizeof kPicture - 1), 1,
       ": nothing imported; stopped at line 1: the line is not text", BuiltInAnd({})},
  };
  for (const Case& c : cases) {
    QDir(places_.dataDirectory).removeRecursively();
    const QString path = Write(QStringLiteral("draws-to-import.csv"), c.bytes);
    EXPECT_EQ(Run({QStringLiteral("--import"), path}), c.status) << c.what;
    const std::string said = "numerant: " + path.toStdString() + c.message + "\n";
    EXPECT_EQ(c.status == 0 ? out_.str() : err_.str(), said) << c.what;
    EXPECT_EQ(c.status == 0 ? err_.str() : out_.str(), "") << c.what;
    EXPECT_EQ(StoredHistory(), c.history) << c.what;
    // Nothing is written unless something was imported.
    EXPECT_EQ(Stored(), c.history.size() > 440) << c.what;
  }
}

TEST_F(CommandLineTest, RefusesToImportWhileTheProgramRuns) {
  SingleInstance running(places_.lockDirectory);
  ASSERT_TRUE(running.TryAcquire());
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  EXPECT_EQ(err_.str(), "numerant: " + path.toStdString() +
                            ": nothing imported: Numerant is running and holds the stored "
                            "history; end it and import again\n");
  EXPECT_FALSE(Stored());
}

TEST_F(CommandLineTest, ImportsOnlyFromARegularFile) {
  const QString missing = folder_.filePath(QStringLiteral("missing.csv"));
  EXPECT_EQ(Run({QStringLiteral("--import"), missing}), 1);
  EXPECT_EQ(err_.str(),
            "numerant: " + missing.toStdString() + ": nothing imported: no such file\n");
  EXPECT_EQ(Run({QStringLiteral("--import"), folder_.path()}), 1);
  EXPECT_EQ(err_.str(), "numerant: " + folder_.path().toStdString() +
                            ": nothing imported: not a regular file\n");
  EXPECT_FALSE(Stored());
}

TEST_F(CommandLineTest, ImportsNothingOntoADamagedHistory) {
  const HistoryFile history(places_.dataDirectory);
  QDir().mkpath(places_.dataDirectory);
  QFile damaged(history.Path());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("draw,date,n1,n2,n3,n4,n5,n6\n0,1992-11-14,13,32,16,22,36,99\n");
  damaged.close();
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  EXPECT_NE(err_.str().find(" is damaged ("), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("\nnumerant: " + path.toStdString() +
                            ": nothing imported; importing again adds to the built-in history\n"),
            std::string::npos)
      << err_.str();
  // The damaged file is set aside, not overwritten, and nothing new is stored.
  EXPECT_FALSE(Stored());
  EXPECT_EQ(QDir(places_.dataDirectory)
                .entryList({QStringLiteral("draws.csv.damaged-*")}, QDir::Files)
                .size(),
            1);
}

TEST_F(CommandLineTest, SaysSoWhenTheImportCannotBeStored) {
  // A data folder below a plain file cannot be made, even by the superuser.
  Write(QStringLiteral("plain"), "x");
  places_.dataDirectory = folder_.filePath(QStringLiteral("plain/data"));
  const QString path = Write(QStringLiteral("new.csv"), "Lotto Texas,2,1,1997,1,2,3,4,5,6\n");
  EXPECT_EQ(Run({QStringLiteral("--import"), path}), 1);
  EXPECT_EQ(
      err_.str().rfind("numerant: " + path.toStdString() + ": nothing imported: cannot write ", 0),
      0u)
      << err_.str();
  EXPECT_EQ(out_.str(), "");
}

TEST_F(CommandLineTest, ExportsTheStoredHistoryInItsOwnLayout) {
  HistoryFile(places_.dataDirectory).Save(DrawStore(BuiltInAnd({DrawRecord{{9, 8, 7, 6, 5, 4}}})));
  const QString path = folder_.filePath(QStringLiteral("out.csv"));
  EXPECT_EQ(Run({QStringLiteral("--export"), path}), 0);
  EXPECT_EQ(out_.str(), "numerant: " + path.toStdString() + ": exported 441 draws\n");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(),
            FormatDrawFile(BuiltInAnd({DrawRecord{{9, 8, 7, 6, 5, 4}}})));

  const QString nowhere = folder_.filePath(QStringLiteral("no/such/folder/out.csv"));
  EXPECT_EQ(Run({QStringLiteral("--export"), nowhere}), 1);
  EXPECT_EQ(err_.str().rfind("numerant: " + nowhere.toStdString() + ": nothing exported: ", 0), 0u)
      << err_.str();
}

TEST_F(CommandLineTest, TellsAMistakeInTheArgumentsWithStatusTwo) {
  const QStringList mistakes[] = {
      {QStringLiteral("--import")},
      {QStringLiteral("--import"), QStringLiteral("a.csv"), QStringLiteral("--export"),
       QStringLiteral("b.csv")},
      {QStringLiteral("--export"), QStringLiteral("b.csv"), QStringLiteral("--bogus")},
      {QStringLiteral("--export"), QStringLiteral("b.csv"), QStringLiteral("c.csv")},
  };
  for (const QStringList& arguments : mistakes) {
    EXPECT_EQ(Run(arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_NE(err_.str().find("\nTry 'numerant --help' for more information.\n"), std::string::npos)
        << err_.str();
  }
  EXPECT_FALSE(QFile::exists(QStringLiteral("b.csv")));
}

TEST_F(CommandLineTest, LeavesTheWindowsOwnOptionsToItsApplication) {
  EXPECT_EQ(Run({}), std::nullopt);
  EXPECT_EQ(Run({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                 QStringLiteral("-style=Fusion"), QStringLiteral("-reverse")}),
            std::nullopt);
  // Anything else is a mistake before a window, which would need a display, is asked for.
  EXPECT_EQ(Run({QStringLiteral("--bogus")}), 2);
  EXPECT_EQ(err_.str(),
            "numerant: Unknown option 'bogus'.\nTry 'numerant --help' for more information.\n");
  EXPECT_EQ(Run({QStringLiteral("draws.csv")}), 2);
  EXPECT_EQ(err_.str(),
            "numerant: unexpected argument 'draws.csv'\nTry 'numerant --help' for more "
            "information.\n");
}

TEST_F(CommandLineTest, HelpNamesEveryCommand) {
  EXPECT_EQ(Run({QStringLiteral("--help")}), 0);
  for (const char* option : {"--help", "--version", "--import <FILE>", "--export <FILE>"})
    EXPECT_NE(out_.str().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace numerant
