// Each game's history stays in memory for the run once played, so that a draw a failed save kept
// survives a change of game; before the program ends such draws get one more save; and the game
// chosen is kept where the XDG rules say, or the user is told once that it cannot be.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/FileSystem.h"
#include "app/GameChoice.h"
#include "app/QuitCheck.h"
#include "history/DrawFile.h"
#include "support/BothGames.h"
#include "support/ScopedVariable.h"
#include "ui/AppContext.h"

namespace numerant {
namespace {

// Plays a run in which every save can be made to fail, and checks what the run still holds in
// memory against what a new start reads from disk. A fixture joins the settings, the game choice
// and the app context over one temporary folder, with a loader that counts how often the app asks
// for a history. Its tests follow entered draws through failed saves, changes of game, the
// questions before quitting and the notices to watchers. The tests after them need no app context:
// they check where the settings file belongs and what is told when it cannot be written.
TimeOfDay Noon() {
  return {12, 0, 0, 0};
}

const DrawRecord kFirst{{1, 2, 3, 4, 5, 6}};
const DrawRecord kSecond{{7, 8, 9, 10, 11, 12}};
const DrawRecord kThird{{13, 14, 15, 16, 17, 18}};

// A run whose data folder can be blocked: while a file stands in its place every save fails
// (a test that runs as root cannot take the write permission away).
class HeldHistories : public testing::Test {
 protected:
  // The six-of-50 history reaches app_ through its constructor, so it does not count in loads_;
  // only histories asked for through this loader do.
  HeldHistories() {
    app_.SetGameLoader([this](const Game& game) {
      ++loads_;
      return games_.Load(game).store;
    });
    app_.SetGameKeeper([this](const Game& game) { games_.Keep(game, nullptr); });
  }
  QString Folder() const { return home_.filePath(QStringLiteral("data")); }
  // Works only while no data folder exists, because a folder of that name cannot be opened for
  // writing. Call it before the first save that succeeds.
  void Block() {
    QFile blocker(Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  // Removes the file and puts no folder in its place; the next save has to make the folder itself.
  void Unblock() { ASSERT_TRUE(QFile::remove(Folder())); }
  // What the next start reads from the game's file.
  HistoryFile::Loaded NextStart(const Game& game) {
    // A settings file apart from the run's own, so that only the draws on disk link the two
    // starts.
    QSettings settings(home_.filePath(QStringLiteral("next.conf")), QSettings::IniFormat);
    return GameChoice(files_, Folder(), settings).Load(game);
  }

  // The order of these members matters: each is built from those above it, and they are destroyed
  // in reverse, so the settings are written out while the temporary folder still exists.
  SystemFileSystem files_;
  QTemporaryDir home_;
  QSettings settings_{home_.filePath(QStringLiteral("numerant.conf")), QSettings::IniFormat};
  GameChoice games_{files_, Folder(), settings_};
  AppContext app_{games_.Load(Game650()).store, Noon, &games_};
  int loads_ = 0;
};

TEST_F(HeldHistories, ADrawKeptAfterAFailedSaveSurvivesAChangeOfGameAndTheNextSaveWritesIt) {
  Block();
  std::string error;
  ASSERT_FALSE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kFirst, &error));
  ASSERT_EQ(app_.Unsaved().size(), 1u);
  EXPECT_EQ(app_.Unsaved()[0].game, &Game650());
  EXPECT_EQ(app_.Unsaved()[0].draws, std::vector<DrawIndex>{440});

  app_.ChooseGame(Game654());
  EXPECT_EQ(&app_.Store().PlayedGame(), &Game654());
  app_.ChooseGame(Game650());
  EXPECT_EQ(loads_, 1) << "the six-of-50 history was held, not read again";
  ASSERT_EQ(app_.Store().DrawCount(), 441);
  EXPECT_EQ(app_.Store().Draw(440), kFirst);

  // The second save succeeds and must carry the first draw too, since the whole history is
  // written: 440 built-in draws and the two entered make 442.
  Unblock();
  ASSERT_TRUE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kSecond, &error)) << error;
  EXPECT_TRUE(app_.Unsaved().empty());
  const HistoryFile::Loaded stored = NextStart(Game650());
  ASSERT_EQ(stored.outcome, HistoryFile::Loaded::Outcome::kStored) << stored.message;
  ASSERT_EQ(stored.store.DrawCount(), 442);
  EXPECT_EQ(stored.store.Draw(440), kFirst);
  EXPECT_EQ(stored.store.Draw(441), kSecond);
}

// Both changes belong to one game and so share one entry. Its draws are listed in ascending order,
// not in the order of entry: row 208 is index 439 and row 1 is index 232.
TEST_F(HeldHistories, AChangedOldDrawThatCouldNotBeSavedIsNamedByItsDraw) {
  Block();
  ASSERT_FALSE(app_.StoreEnteredDraw(208, kFirst, nullptr));  // row 208 is the newest draw
  ASSERT_FALSE(app_.StoreEnteredDraw(1, kSecond, nullptr));   // row 1 is draw 440 - 208 + 1
  ASSERT_EQ(app_.Unsaved().size(), 1u);
  EXPECT_EQ(app_.Unsaved()[0].draws, (std::vector<DrawIndex>{232, 439}));
}

TEST_F(HeldHistories, BeforeTheEndEveryGameWithUnsavedDrawsIsSavedOnceMore) {
  Block();
  ASSERT_FALSE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kFirst, nullptr));
  app_.ChooseGame(Game654());
  ASSERT_FALSE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kSecond, nullptr));
  ASSERT_FALSE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kThird, nullptr));
  const int drawsOf654 = app_.Store().DrawCount();

  std::vector<std::string> asked;
  SaveBeforeQuitting(app_, [&](const std::string& unsaved) {
    asked.push_back(unsaved);
    Unblock();  // the user makes room, then retries
    // Gives up after three asks: a save that never works fails the test instead of hanging it.
    return asked.size() < 3;
  });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("Texas 'Lotto 6/50': the draw of Saturday February 1, 1997 is not "
                          "saved: "),
            std::string::npos)
      << asked[0];
  EXPECT_NE(asked[0].find("Texas 'Lotto 6/54': the draws of "), std::string::npos) << asked[0];
  EXPECT_NE(asked[0].find(" are not saved: "), std::string::npos) << asked[0];
  EXPECT_TRUE(app_.Unsaved().empty());
  EXPECT_EQ(NextStart(Game650()).store.Draw(440), kFirst);
  const HistoryFile::Loaded of654 = NextStart(Game654());
  ASSERT_EQ(of654.store.DrawCount(), drawsOf654);
  EXPECT_EQ(of654.store.Draw(drawsOf654 - 2), kSecond);
  EXPECT_EQ(of654.store.Draw(drawsOf654 - 1), kThird);
}

TEST_F(HeldHistories, QuitAnywayEndsWithoutTheDrawsAndNothingIsAskedWhenAllIsSaved) {
  int asked = 0;
  // The comma counts the call and then returns false, the answer that gives up the unsaved draws.
  SaveBeforeQuitting(app_, [&](const std::string&) { return ++asked, false; });
  EXPECT_EQ(asked, 0) << "nothing unsaved, nothing asked";

  Block();
  ASSERT_FALSE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kFirst, nullptr));
  SaveBeforeQuitting(app_, [&](const std::string&) { return ++asked, false; });
  // The first call left the count at 0, so 1 means that the refusal was not followed by a second
  // question.
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(app_.Unsaved().empty());
}

// What is checked against the draws hears of every change of a history the run holds, whether the
// change reached the disk or not, and stops hearing when it stops watching.
TEST_F(HeldHistories, WatchersAreToldOfEveryChangedHistoryUntilTheyStop) {
  std::vector<const Game*> told;
  std::vector<int> countsSeen;
  int other = 0;
  // The watchers are told apart by the addresses of these keys; that both hold 0 does not matter.
  const int key = 0;
  const int otherKey = 0;
  app_.WatchHistories(&key, [&](const Game& game) {
    told.push_back(&game);
    // Reads the count during the call itself, which shows whether the history had already changed
    // when the watcher was told.
    countsSeen.push_back(app_.HeldHistory(game)->DrawCount());
  });
  app_.WatchHistories(&otherKey, [&](const Game&) { ++other; });

  Block();
  ASSERT_FALSE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kFirst, nullptr));
  Unblock();
  // Replaces the draw just entered, now the newest, so the count stays 441 although the watcher is
  // told again.
  ASSERT_TRUE(app_.StoreEnteredDraw(208, kSecond, nullptr));
  std::vector<DrawRecord> longer = DrawStore(Game654()).DrawArchive();
  longer.push_back(kThird);
  // The six-of-54 game has not been chosen in this run, yet replacing its history is told as well.
  app_.ReplaceHistory(DrawStore(Game654(), longer));
  EXPECT_EQ(told, (std::vector<const Game*>{&Game650(), &Game650(), &Game654()}));
  EXPECT_EQ(countsSeen, (std::vector<int>{441, 441, static_cast<int>(longer.size())}))
      << "told once the history holds the change";

  app_.StopWatching(&key);
  ASSERT_TRUE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kSecond, nullptr));
  EXPECT_EQ(told.size(), 3u);
  // Three changes before the first watcher stopped and one after it: stopping one key leaves the
  // other watching.
  EXPECT_EQ(other, 4);
}

// The settings follow the rules of the stored draws.
struct SettingsPlace {
  const char* name;
  QByteArray xdgConfigHome;  // null: unset
  QByteArray home;
  QString expected;  // relative to the test's folder; empty: no settings at all
};

// A null value leaves the variable unset, while "" sets it to nothing. A relative XDG_CONFIG_HOME
// gives way to HOME, and a HOME that is itself relative, empty or unset gives no path.
TEST(SettingsPath, FollowsTheXdgRulesAndNeverTheRoot) {
  QTemporaryDir folder;
  const QByteArray root = QFile::encodeName(folder.path());
  const std::vector<SettingsPlace> cases = {
      {"XDG_CONFIG_HOME", root + "/config", root + "/home", "/config/numerant/numerant.conf"},
      {"HOME alone", QByteArray(), root + "/home", "/home/.config/numerant/numerant.conf"},
      {"a relative XDG_CONFIG_HOME is ignored", "config", root + "/home",
       "/home/.config/numerant/numerant.conf"},
      {"no home", QByteArray(), QByteArray(), QString()},
      {"a relative home", "config", "home", QString()},
      {"an empty home", "", "", QString()},
  };
  for (const SettingsPlace& place : cases) {
    const ScopedVariable config("XDG_CONFIG_HOME", place.xdgConfigHome);
    const ScopedVariable home("HOME", place.home);
    const QString path = GameChoice::SettingsPath();
    // An empty expectation needs its own branch: added to the folder's path it would ask for the
    // folder itself instead of no path.
    if (place.expected.isEmpty())
      EXPECT_TRUE(path.isEmpty()) << place.name << ": " << path.toStdString();
    else
      EXPECT_EQ(path, folder.path() + place.expected) << place.name;
  }
}

TEST(KeptChoice, WithoutAPlaceForSettingsTheGameIsPlayedAndTheUserToldOnce) {
  QTemporaryDir folder;
  SystemFileSystem files;
  GameChoice games(files, folder.filePath(QStringLiteral("data")), nullptr);
  EXPECT_EQ(&games.StartingGame(), &Game650());
  std::string message;
  const DrawStore store = games.Play(Game654(), &message);
  EXPECT_EQ(&store.PlayedGame(), &Game654());
  EXPECT_NE(message.find("Texas 'Lotto 6/54' is played for this run, but the next start cannot "
                         "be told to open it: there is no folder for the settings"),
            std::string::npos)
      << message;
  // The string still holds the first message, so finding it empty shows that Keep clears it when
  // there is nothing to tell.
  games.Keep(Game650(), &message);
  EXPECT_EQ(message, "") << "told once a run";
  EXPECT_EQ(&games.StartingGame(), &Game650());
}

TEST(KeptChoice, AFileInPlaceOfTheConfigFolderIsToldOnceAndLeftAsItIs) {
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("config"));
  // The file takes the name of the folder that would hold numerant.conf, so the settings path is
  // valid but cannot be created.
  QFile blocker(config + QStringLiteral("/numerant"));
  ASSERT_TRUE(QDir().mkpath(config));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("a file of the user's\n");
  // Closing puts the bytes on disk before the settings are tried, and lets the same object be
  // opened again for reading at the end.
  blocker.close();
  const ScopedVariable xdg("XDG_CONFIG_HOME", QFile::encodeName(config));
  const QString path = GameChoice::SettingsPath();
  ASSERT_EQ(path, config + QStringLiteral("/numerant/numerant.conf"));
  QSettings settings(path, QSettings::IniFormat);
  SystemFileSystem files;
  GameChoice games(files, folder.filePath(QStringLiteral("data")), settings);

  std::string message;
  games.Keep(Game654(), &message);
  EXPECT_NE(
      message.find("cannot be told to open it: " + path.toStdString() + " cannot be written."),
      std::string::npos)
      << message;
  games.Keep(Game650(), &message);
  EXPECT_EQ(message, "");
  ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
  EXPECT_EQ(blocker.readAll(), "a file of the user's\n");
}

}  // namespace
}  // namespace numerant
