/*
 * Loads and saves the draw history through a HistoryFile set on a temporary folder of the test's
 * own. The tests plant raw bytes or save a store, load again, and look at the store, the warning
 * and the files left in the folder. The built-in history of 440 draws is what a missing, damaged
 * or too short file must give.
 */
#include "shell/HistoryFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "history/DrawFile.h"

namespace numerant {
namespace {

class HistoryFileTest : public testing::Test {
 protected:
  // Goes round Save, so that a test can plant bytes of its choice. The file is flushed and closed
  // as it leaves scope, before Load reads it.
  void Write(const QByteArray& bytes) {
    QFile file(history_.Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QStringList DamagedCopies() const {
    return QDir(folder_.path()).entryList({QStringLiteral("draws.csv.damaged-*")}, QDir::Files);
  }

  QTemporaryDir folder_;
  // Must stay below folder_, whose path it takes: members are built in the order declared.
  HistoryFile history_{folder_.path()};
};

TEST_F(HistoryFileTest, WithoutAFileStartsFromTheBuiltInHistory) {
  const HistoryFile::Loaded loaded = history_.Load();
  EXPECT_EQ(loaded.warning, "");
  EXPECT_EQ(loaded.store.DrawCount(), 440);
  EXPECT_FALSE(QFile::exists(history_.Path()));
}

TEST_F(HistoryFileTest, KeepsAnEnteredDrawForTheNextRun) {
  DrawStore store;
  store.ChangeDraw(1, DrawRecord{{1, 2, 3, 4, 5, 6}});
  store.AppendDraw(DrawRecord{{7, 8, 9, 10, 11, 12}});
  std::string error;
  ASSERT_TRUE(history_.Save(store, &error)) << error;

  const HistoryFile::Loaded loaded = history_.Load();
  EXPECT_EQ(loaded.warning, "");
  // ChangeDraw replaces a draw and AppendDraw adds one, so 440 becomes 441.
  EXPECT_EQ(loaded.store.DrawCount(), 441);
  EXPECT_EQ(loaded.store.DrawArchive(), store.DrawArchive());
  EXPECT_EQ(loaded.store.TwoYearRow(208), (DrawRecord{{7, 8, 9, 10, 11, 12}}));
  EXPECT_EQ(loaded.store.RingPos(), 25);
}

TEST_F(HistoryFileTest, CreatesItsFolderWhenSaving) {
  HistoryFile nested(folder_.filePath(QStringLiteral("a/b")));
  ASSERT_TRUE(nested.Save(DrawStore()));
  EXPECT_TRUE(QFile::exists(nested.Path()));
}

TEST_F(HistoryFileTest, SetsADamagedFileAsideAndNeverOverwritesIt) {
  const QByteArray damaged = "draw,date,n1,n2,n3,n4,n5,n6\n0,1992-11-14,13,32,16,22,36,99\n";
  Write(damaged);
  const HistoryFile::Loaded loaded = history_.Load();
  EXPECT_EQ(loaded.store.DrawCount(), 440);
  EXPECT_NE(loaded.warning.find("damaged"), std::string::npos);
  EXPECT_EQ(loaded.warning.find('\n'), std::string::npos);
  EXPECT_FALSE(QFile::exists(history_.Path()));
  const QStringList aside = DamagedCopies();
  ASSERT_EQ(aside.size(), 1);
  QFile copy(QDir(folder_.path()).filePath(aside.front()));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), damaged);
}

TEST_F(HistoryFileTest, RefusesAHistoryShorterThanTheBuiltInOne) {
  std::vector<DrawRecord> shorter(DrawStore().DrawArchive());
  // Leaves 439 draws in the format of a saved file, so that the length is what is wrong with it.
  shorter.pop_back();
  Write(QByteArray::fromStdString(FormatDrawFile(shorter)));
  const HistoryFile::Loaded loaded = history_.Load();
  EXPECT_EQ(loaded.store.DrawCount(), 440);
  EXPECT_NE(loaded.warning, "");
  EXPECT_EQ(DamagedCopies().size(), 1);
}

TEST_F(HistoryFileTest, ReportsASaveThatCannotBeWritten) {
  // Makes the history's path a plain file, so no folder can be made below it.
  Write("x");
  HistoryFile blocked(history_.Path() + QStringLiteral("/inside-a-file"));
  std::string error;
  EXPECT_FALSE(blocked.Save(DrawStore(), &error));
  EXPECT_NE(error, "");
}

}  // namespace
}  // namespace numerant
