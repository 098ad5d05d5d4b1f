// Choosing the game: the kept choice in the settings, each game's own stored file, the main
// window's "Game" pop-up, and the data-entry calendar of a game that has ended.
#include "app/GameChoice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "history/DrawFile.h"
#include "pictures/CommandIds.h"
#include "support/BothGames.h"
#include "support/FolderSnapshot.h"
#include "support/WindowFixture.h"
#include "ui/DrawingArea.h"
#include "ui/MenuBar.h"

namespace numerant {
namespace {

// A data folder and a settings file of the test's own; nothing of the user's is touched.
class GameChoiceTest : public testing::Test {
 protected:
  QString DataFolder() const { return folder_.filePath(QStringLiteral("data")); }
  QString SettingsFile() const { return folder_.filePath(QStringLiteral("numerant.conf")); }
  // The settings as a new start reads them.
  std::unique_ptr<QSettings> Settings() const {
    return std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat);
  }
  void WriteData(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(DataFolder());
    QFile file(QDir(DataFolder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir folder_;
  SystemFileSystem files_;
};

TEST_F(GameChoiceTest, TheChoiceIsKeptForTheNextStart) {
  {
    auto settings = Settings();
    GameChoice first(files_, DataFolder(), *settings);
    EXPECT_EQ(&first.StartingGame(), &DefaultGame()) << "a first start";
    EXPECT_EQ(&DefaultGame(), &Game650());
    std::string told = "not told";
    const DrawStore store = first.Play(Game654(), &told);
    EXPECT_EQ(told, "");
    EXPECT_EQ(&store.PlayedGame(), &Game654());
    EXPECT_EQ(store.DrawCount(), 1720);
  }
  auto settings = Settings();
  GameChoice next(files_, DataFolder(), *settings);
  EXPECT_EQ(&next.StartingGame(), &Game654()) << "the kept choice";
  // A game for one run opens instead, and the kept choice stays.
  EXPECT_EQ(&next.StartingGame(&Game650()), &Game650());
  EXPECT_EQ(&GameChoice(files_, DataFolder(), *Settings()).StartingGame(), &Game654());

  for (const char* bad : {"lotto-texas-6-99", "", "LOTTO-TEXAS-6-54", "lotto-texas-6-54 "}) {
    Settings()->setValue(QLatin1String(GameChoice::kSettingsKey), QString::fromLatin1(bad));
    EXPECT_EQ(&GameChoice(files_, DataFolder(), *Settings()).StartingGame(), &DefaultGame())
        << '"' << bad << '"';
  }
  // Nothing was written to the data folder by choosing.
  EXPECT_FALSE(QDir(DataFolder()).exists());
}

TEST_F(GameChoiceTest, EachGameReadsItsOwnStoredFile) {
  std::vector<DrawRecord> archive = DrawStore(Game650()).DrawArchive();
  archive.push_back(DrawRecord{{1, 2, 3, 4, 5, 6}});
  WriteData(QStringLiteral("draws.csv"),
            QByteArray::fromStdString(FormatDrawFile(Game650(), archive)));
  auto settings = Settings();
  GameChoice games(files_, DataFolder(), *settings);
  EXPECT_EQ(games.FileOf(Game650()).Path(), QDir(DataFolder()).filePath("draws.csv"));
  EXPECT_EQ(games.FileOf(Game654()).Path(), QDir(DataFolder()).filePath("draws-6-54.csv"));

  const HistoryFile::Loaded stored = games.Load(Game650());
  EXPECT_EQ(stored.outcome, HistoryFile::Loaded::Outcome::kStored);
  EXPECT_EQ(stored.store.DrawArchive(), archive);
  // The other game has no stored file yet: its built-in draws.
  const HistoryFile::Loaded builtIn = games.Load(Game654());
  EXPECT_EQ(builtIn.outcome, HistoryFile::Loaded::Outcome::kAbsent);
  EXPECT_EQ(&builtIn.store.PlayedGame(), &Game654());
  EXPECT_EQ(builtIn.store.DrawCount(), 1720);
}

// A damaged file of the game chosen is set aside with its message, as at start-up.
TEST_F(GameChoiceTest, ADamagedFileOfTheChosenGameIsSetAsideAndTold) {
  WriteData(QStringLiteral("draws-6-54.csv"), "this is no history\n");
  WriteData(QStringLiteral("draws.csv"), "nor is this\n");
  auto settings = Settings();
  GameChoice games(files_, DataFolder(), *settings);
  std::string told;
  const DrawStore store = games.Play(Game654(), &told);
  EXPECT_EQ(store.DrawCount(), 1720);
  const QString path = QDir(DataFolder()).filePath("draws-6-54.csv");
  EXPECT_EQ(told.rfind("The stored history " + path.toStdString() + " is damaged (line 1: ", 0), 0u)
      << told;
  EXPECT_NE(told.find("It was kept as " + path.toStdString() + ".damaged-"), std::string::npos)
      << told;
  const auto entries = FolderSnapshot(DataFolder());
  EXPECT_EQ(entries.count(QStringLiteral("draws-6-54.csv")), 0u);
  // The other game's file is not this choice's business.
  EXPECT_EQ(entries.at(QStringLiteral("draws.csv")).left(17), "file nor is this\n");
}

// A draw entered in the six-of-54 game goes to its own file; the six-of-50 file stays as it was.
TEST_F(GameChoiceTest, SavingADrawWritesTheFileOfTheGamePlayed) {
  const QByteArray old650 =
      QByteArray::fromStdString(FormatDrawFile(Game650(), DrawStore(Game650()).DrawArchive()));
  WriteData(QStringLiteral("draws.csv"), old650);
  auto settings = Settings();
  GameChoice games(files_, DataFolder(), *settings);
  AppContext app(
      games.Load(Game650()).store,
      [] {
        return TimeOfDay{12, 0, 0, 0};
      },
      &games);
  app.ChooseGame(Game654());  // without a loader: the built-in draws
  EXPECT_EQ(&app.Store().PlayedGame(), &Game654());
  const auto before = FolderSnapshot(DataFolder());

  std::string error;
  ASSERT_TRUE(app.StoreEnteredDraw(DrawStore::kNewDrawRow, DrawRecord{{1, 2, 3, 4, 5, 6}}, &error))
      << error;
  EXPECT_EQ(app.Store().DrawCount(), 1721);
  auto after = FolderSnapshot(DataFolder());
  ASSERT_EQ(after.count(QStringLiteral("draws-6-54.csv")), 1u);
  const QByteArray written = after.at(QStringLiteral("draws-6-54.csv"));
  EXPECT_EQ(
      written.left(written.lastIndexOf(" mode ")),
      "file " + QByteArray::fromStdString(FormatDrawFile(Game654(), app.Store().DrawArchive())));
  after.erase(QStringLiteral("draws-6-54.csv"));
  EXPECT_EQ(after, before) << "draws.csv is untouched";
  // A store is never written to another game's file.
  EXPECT_FALSE(games.FileOf(Game650()).Save(app.Store(), &error));
  EXPECT_EQ(FolderSnapshot(DataFolder()).at(QStringLiteral("draws.csv")),
            before.at(QStringLiteral("draws.csv")));
}

// The main window of a run whose games are kept in the test's folders.
class GameMenu : public WindowFixture {
 protected:
  GameMenu() {
    app_.SetGameLoader([this](const Game& game) {
      std::string message;
      DrawStore store = games_.Play(game, &message);
      told_.push_back(message);
      return store;
    });
  }
  bool Checked(int id) { return Main().Menu().IsChecked(id); }

  QTemporaryDir folder_;
  QSettings settings_{folder_.filePath(QStringLiteral("numerant.conf")), QSettings::IniFormat};
  SystemFileSystem files_;
  GameChoice games_{files_, folder_.filePath(QStringLiteral("data")), settings_};
  std::vector<std::string> told_;
};

TEST_F(GameMenu, OneCheckedItemAGameAndChoosingOneLoadsItsHistory) {
  for (const int id : {801, 802}) {
    ASSERT_NE(Main().Menu().Item(id), nullptr) << id;
    EXPECT_TRUE(Main().Menu().Item(id)->isCheckable()) << id;
  }
  // Each with its mnemonic, the digit that tells the two apart.
  EXPECT_EQ(Main().Menu().Item(801)->text(), QStringLiteral("Texas 'Lotto 6/5&0'  (1992-2000)"));
  EXPECT_EQ(Main().Menu().Item(802)->text(), QStringLiteral("Texas 'Lotto 6/5&4'  (since 2000)"));
  EXPECT_TRUE(Checked(801));
  EXPECT_FALSE(Checked(802));

  State().TestedNumber = 17;
  Choose(Main(), 802);
  EXPECT_EQ(&app_.Store().PlayedGame(), &Game654());
  EXPECT_EQ(app_.Store().DrawCount(), 1720);
  EXPECT_EQ(app_.Store().TwoYearRow(DrawStore::kNewDrawRow), DrawRecord{});
  EXPECT_EQ(app_.Store().TwoYearRow(208), app_.Store().Draw(1719));
  EXPECT_EQ(State().TestedNumber, 1) << "the data of the run is prepared anew";
  EXPECT_EQ(State().ViewState, View::Main);
  EXPECT_FALSE(Checked(801));
  EXPECT_TRUE(Checked(802));
  EXPECT_EQ(told_, std::vector<std::string>{""});
  EXPECT_EQ(&GameChoice(files_, folder_.filePath("data"), settings_).StartingGame(), &Game654());
  EXPECT_EQ(Main().windowTitle(), QStringLiteral("Numerant"));

  // The game played already: nothing is loaded again.
  Choose(Main(), 802);
  EXPECT_EQ(told_.size(), 1u);
  EXPECT_TRUE(Checked(802));

  Choose(Main(), 801);
  EXPECT_EQ(&app_.Store().PlayedGame(), &Game650());
  EXPECT_EQ(app_.Store().DrawCount(), 440);
  EXPECT_TRUE(Checked(801));
  EXPECT_FALSE(Checked(802));
  // An id beyond the games chooses nothing.
  Main().Command(803);
  EXPECT_EQ(&app_.Store().PlayedGame(), &Game650());
  EXPECT_TRUE(Checked(801));
}

TEST_F(GameMenu, GrayedAndIgnoredWhileAViewIsOpen) {
  AnalysisWindow& view = OpenView(View::FrequencyAnalyzer);
  EXPECT_FALSE(Main().IsMenuItemEnabled(801));
  EXPECT_FALSE(Main().IsMenuItemEnabled(802));
  Main().Command(802);  // as a command that reached the main window all the same
  EXPECT_EQ(&app_.Store().PlayedGame(), &Game650());
  EXPECT_TRUE(Checked(801));
  EXPECT_TRUE(told_.empty());
  Press(view, cmd::kExitView);
  EXPECT_TRUE(Main().IsMenuItemEnabled(801));
  EXPECT_TRUE(Main().IsMenuItemEnabled(802));
  Choose(Main(), 802);
  EXPECT_EQ(&app_.Store().PlayedGame(), &Game654());
}

// A run that starts on the six-of-54 game shows it checked, and its data-entry calendar opens
// on its newest draw and offers the new one after it.
TEST(GameMenuStart, AStartOnTheOtherGameChecksIt) {
  AppContext app(DrawStore(Game654()), [] { return TimeOfDay{1, 2, 3, 4}; });
  MainWindow main(app);
  main.show();
  WindowFixture::Settle();
  EXPECT_TRUE(main.Menu().IsChecked(802));
  EXPECT_FALSE(main.Menu().IsChecked(801));
  WindowFixture::Press(main, cmd::kEnterData);
  AnalysisWindow& select = *app.FocusedWindow();
  EXPECT_EQ(app.State().CalendarCursor, 1719);
  WindowFixture::Press(select, cmd::kOneDrawAhead);
  EXPECT_EQ(app.State().EntryRow, DrawStore::kNewDrawRow);
  EXPECT_EQ(app.State().CalendarCursor, 1720);
  WindowFixture::Press(select, cmd::kExitView);
}

// The six-of-50 game's history up to its last draw, or the draws before it.
DrawStore Ended650(int missing = 0) {
  std::vector<DrawRecord> archive = DrawStore(Game650()).DrawArchive();
  while (static_cast<int>(archive.size()) < 801 - missing)
    archive.push_back(archive[archive.size() % 440]);
  return DrawStore(Game650(), archive);
}

// Past the last draw of an ended game the data-entry calendar has no row of a new draw, and says
// why; the draw that ends the game may still be entered.
TEST(EndedGameEntry, NoNewDrawRowAfterTheLastDraw) {
  AppContext app(Ended650(1), [] { return TimeOfDay{1, 2, 3, 4}; });
  MainWindow main(app);
  main.show();
  WindowFixture::Settle();
  WindowFixture::Press(main, cmd::kEnterData);
  AnalysisWindow* select = app.FocusedWindow();
  WindowFixture::Press(*select, cmd::kEightDrawsAhead);
  EXPECT_EQ(app.State().EntryRow, DrawStore::kNewDrawRow) << "the last draw is still to come";
  std::string error;
  ASSERT_TRUE(app.StoreEnteredDraw(DrawStore::kNewDrawRow, DrawRecord{{1, 2, 3, 4, 5, 6}}, &error));
  WindowFixture::Press(*select, cmd::kExitView);

  WindowFixture::Press(main, cmd::kEnterData);
  select = app.FocusedWindow();
  select->Area().PaintPending();
  EXPECT_EQ(app.State().EntryRow, 208);
  EXPECT_EQ(app.State().CalendarCursor, 800);
  for (const int id : {cmd::kOneDrawAhead, cmd::kEightDrawsAhead}) {
    WindowFixture::Press(*select, id);
    EXPECT_EQ(app.State().EntryRow, 208) << id;
    EXPECT_EQ(app.State().CalendarCursor, 800) << id;
  }
  // The two red lines between the number boxes and the instruction.
  EXPECT_GT(WindowFixture::CountColour(*select, QRect(330, 210, 290, 44), QColor(255, 0, 0)), 100);
  // A new draw is refused with the same words, should one be asked for all the same.
  EXPECT_FALSE(
      app.StoreEnteredDraw(DrawStore::kNewDrawRow, DrawRecord{{1, 2, 3, 4, 5, 6}}, &error));
  EXPECT_EQ(error,
            "Texas 'Lotto 6/50' ended on July 15, 2000: no new draws. The new draw is not stored.");
  EXPECT_EQ(app.Store().DrawCount(), 801);
  WindowFixture::Press(*select, cmd::kExitView);
}

// The built-in six-of-50 draws end in 1997: the calendar is as it always was, with no red line.
TEST(EndedGameEntry, TheBuiltInDrawsKeepTheNewDrawRow) {
  AppContext app(DrawStore(Game650()), [] { return TimeOfDay{1, 2, 3, 4}; });
  MainWindow main(app);
  main.show();
  WindowFixture::Settle();
  WindowFixture::Press(main, cmd::kEnterData);
  AnalysisWindow* select = app.FocusedWindow();
  select->Area().PaintPending();
  EXPECT_EQ(WindowFixture::CountColour(*select, QRect(330, 210, 290, 44), QColor(255, 0, 0)), 0);
  WindowFixture::Press(*select, cmd::kOneDrawAhead);
  EXPECT_EQ(app.State().EntryRow, DrawStore::kNewDrawRow);
  WindowFixture::Press(*select, cmd::kExitView);
}

}  // namespace
}  // namespace numerant
