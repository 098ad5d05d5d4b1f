/*
 * Enters draws through AppContext::StoreEnteredDraw and compares its result and message with the
 * draws in memory and with what HistoryFile leaves on disk. Each test builds the HistoryFile first
 * and hands the AppContext a pointer to it, so the file object has to outlive the context. A
 * failed save and a refused draw both return false, but after a failed save the draw stays in
 * memory, while a refusal changes nothing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/HistoryFile.h"
#include "history/DrawFile.h"
#include "ui/AppContext.h"

namespace numerant {
namespace {

TimeOfDay Noon() {
  return {12, 0, 0, 0};
}

const DrawRecord kFirst{{1, 2, 3, 4, 5, 6}};
const DrawRecord kSecond{{7, 8, 9, 10, 11, 12}};

TEST(StoreEnteredDraw, KeepsADrawWhoseSaveFailedAndWritesItWithTheNextSave) {
  QTemporaryDir home;
  const QString folder = home.filePath(QStringLiteral("data"));
  // The data folder cannot be made while a file stands in its place (a test that runs as root
  // cannot take the write permission away).
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SystemFileSystem files;
  HistoryFile history(files, folder, DefaultGame());
  AppContext app(history.Load().store, Noon, &history);

  std::string error;
  EXPECT_FALSE(app.StoreEnteredDraw(DrawStore::kNewDrawRow, kFirst, &error));
  EXPECT_EQ(error.rfind("The draw is stored for this session but could not be saved to disk:\n", 0),
            0u)
      << error;
  // The 440 built-in draws and the new one, which has the index 440 and the last row, 208, of the
  // two-year table.
  EXPECT_EQ(app.Store().DrawCount(), 441);
  EXPECT_EQ(app.Store().TwoYearRow(208), kFirst);

  ASSERT_TRUE(QFile::remove(folder));
  error.clear();
  EXPECT_TRUE(app.StoreEnteredDraw(1, kSecond, &error)) << error;
  // A second HistoryFile knows only what reached the disk. It must find both draws: kFirst, whose
  // own save failed, and kSecond in row 1, which is draw 441 - 208 = 233.
  HistoryFile nextRun(files, folder, DefaultGame());
  const HistoryFile::Loaded loaded = nextRun.Load();
  EXPECT_EQ(loaded.outcome, HistoryFile::Loaded::Outcome::kStored);
  EXPECT_EQ(loaded.store.DrawArchive(), app.Store().DrawArchive());
  EXPECT_EQ(loaded.store.Draw(440), kFirst);
  EXPECT_EQ(loaded.store.TwoYearRow(1), kSecond);
}

TEST(StoreEnteredDraw, NeverReplacesAHistoryThatCouldNotBeRead) {
  QTemporaryDir folder;
  SystemFileSystem files;
  HistoryFile history(files, folder.path(), DefaultGame());
  // Reading /dev/zero never comes to an end, so the path exists but cannot be loaded as a history.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), history.Path()));
  HistoryFile::Loaded loaded = history.Load();
  ASSERT_EQ(loaded.outcome, HistoryFile::Loaded::Outcome::kReadOnly);
  AppContext app(std::move(loaded.store), Noon, &history);

  std::string error;
  EXPECT_FALSE(app.StoreEnteredDraw(DrawStore::kNewDrawRow, kFirst, &error));
  EXPECT_NE(error.find("the draw is kept for this run only"), std::string::npos) << error;
  EXPECT_EQ(app.Store().TwoYearRow(208), kFirst);
  EXPECT_EQ(QFile::symLinkTarget(history.Path()), QStringLiteral("/dev/zero"));
  // The link is the sole entry, so the refused save left no temporary file or renamed copy behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("draws.csv")});
}

TEST(StoreEnteredDraw, RefusesANewDrawAfterTheGamesLastOneWithAMessage) {
  // The six-of-50 game ended with its draw 800, on Saturday July 15, 2000.
  constexpr int kAllDraws = 801;
  std::vector<DrawRecord> archive(DrawStore(DefaultGame()).DrawArchive());
  // Fills the archive up by repeating the draw 208 places back: the first one added, at index 440,
  // copies draw 232.
  while (static_cast<int>(archive.size()) < kAllDraws)
    archive.push_back(archive[archive.size() - 208]);
  QTemporaryDir folder;
  SystemFileSystem files;
  HistoryFile history(files, folder.path(), DefaultGame());
  AppContext app(DrawStore(DefaultGame(), archive), Noon, &history);

  std::string error;
  EXPECT_FALSE(app.StoreEnteredDraw(DrawStore::kNewDrawRow, kFirst, &error));
  EXPECT_EQ(error,
            "Texas 'Lotto 6/50' ended on July 15, 2000: no new draws. The new draw is not "
            "stored.");
  EXPECT_EQ(app.Store().DrawCount(), kAllDraws);
  EXPECT_EQ(app.Store().DrawArchive(), archive);
  EXPECT_FALSE(QFile::exists(history.Path()));  // nothing changed, so nothing was written

  // A full history still takes a changed draw, and keeps it on disk.
  error.clear();
  // Row 208 is the newest draw, here number 800, so this changes a draw and adds none.
  EXPECT_TRUE(app.StoreEnteredDraw(208, kFirst, &error)) << error;
  EXPECT_EQ(history.Load().store.Draw(kAllDraws - 1), kFirst);
}

}  // namespace
}  // namespace numerant
