// The main window's "Draws" pop-up: an import goes into the histories the run holds, with the
// draws entered and not saved, and the window plays on with what was written; an export writes
// the history played; an update takes only the lottery's layout; and nothing runs while a view
// is open.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/DrawsMenu.h"
#include "app/FileSystem.h"
#include "app/GameChoice.h"
#include "app/MainWindow.h"
#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/PublishedLines.h"
#include "pictures/CommandIds.h"
#include "support/BothGames.h"
#include "support/FolderSnapshot.h"
#include "support/WindowFixture.h"
#include "ui/AppContext.h"
#include "ui/MenuBar.h"

namespace numerant {
namespace {

TimeOfDay Noon() {
  return {12, 0, 0, 0};
}

const DrawRecord kEntered{{1, 2, 3, 4, 5, 6}};
const DrawRecord kImported{{7, 8, 9, 10, 11, 12}};
const DrawRecord kImported54{{54, 13, 14, 15, 16, 17}};

struct Told {
  DrawsMenu::Told kind;
  std::string message;
};

// A run of the window on a data folder of its own, whose dialogs answer as the test says and
// whose message boxes are written down.
class DrawsMenuTest : public testing::Test {
 protected:
  DrawsMenuTest() {
    app_.SetGameLoader([this](const Game& game) {
      ++loads_;
      return games_.Load(game).store;
    });
    app_.SetGameKeeper([this](const Game& game) { games_.Keep(game, nullptr); });
    app_.SetDrawsActions([this](AnalysisWindow& window, int id) { menu_.Run(window, id); });
    main_.show();
    WindowFixture::Settle();
  }
  ~DrawsMenuTest() override { WindowFixture::Settle(); }

  DrawsMenu::Dialogs Dialogs() {
    DrawsMenu::Dialogs dialogs;
    dialogs.openFile = [this](QWidget*) {
      ++asked_;
      return chosen_;
    };
    dialogs.saveFile = [this](QWidget*) {
      ++asked_;
      return chosen_;
    };
    dialogs.askAddress = [this](QWidget*, const QString& address) -> std::optional<QString> {
      shownAddress_ = address;
      return address_;
    };
    dialogs.fetch = [this](QWidget*, const QUrl& url, const UpdateLimits&) {
      fetchedFrom_.push_back(url);
      return fetched_;
    };
    dialogs.tell = [this](QWidget*, DrawsMenu::Told kind, const std::string& message) {
      told_.push_back({kind, message});
    };
    return dialogs;
  }
  QString Folder() const { return home_.filePath(QStringLiteral("data")); }
  QString WriteFile(const QString& name, const std::string& bytes) {
    const QString path = home_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  // While a file stands in the data folder's place every save fails.
  void Block() {
    QFile blocker(Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  void Unblock() { ASSERT_TRUE(QFile::remove(Folder())); }
  HistoryFile::Loaded NextStart(const Game& game) {
    return HistoryFile(files_, Folder(), game).Load();
  }
  void Choose(int id) { RunSharedCommand(main_, id); }
  SharedState& State() { return app_.State(); }

  SystemFileSystem files_;
  QTemporaryDir home_;
  QSettings settings_{home_.filePath(QStringLiteral("numerant.conf")), QSettings::IniFormat};
  GameChoice games_{files_, Folder(), settings_};
  AppContext app_{games_.Load(Game650()).store, Noon, &games_};
  DrawsMenu menu_{{files_, Folder(), games_, &settings_}, Dialogs()};
  MainWindow main_{app_};
  int loads_ = 0;
  int asked_ = 0;
  QString chosen_;
  std::optional<QString> address_;
  QString shownAddress_;
  Fetched fetched_;
  std::vector<QUrl> fetchedFrom_;
  std::vector<Told> told_;
};

// A draw the save could not keep is in the history the import starts from, so the file written
// holds it and the next save of the window cannot write over the imported draw.
TEST_F(DrawsMenuTest, AnImportKeepsTheDrawEnteredAndNotSavedAndTheWindowPlaysOnWithBoth) {
  Block();
  ASSERT_FALSE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kEntered, nullptr));
  ASSERT_EQ(app_.Unsaved().size(), 1u);
  Unblock();
  chosen_ = WriteFile(QStringLiteral("new.csv"), PublishedLine(Game650(), 440, kEntered) +
                                                     PublishedLine(Game650(), 441, kImported));
  State().TestedNumber = 9;
  Choose(cmd::kImportDraws);

  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].kind, DrawsMenu::Told::kInformation);
  EXPECT_EQ(told_[0].message, chosen_.toStdString() +
                                  ": imported 1 draw from line 2, up to Wednesday February 5, "
                                  "1997; the history holds 442 draws");
  EXPECT_TRUE(app_.Unsaved().empty());
  const HistoryFile::Loaded stored = NextStart(Game650());
  ASSERT_EQ(stored.outcome, HistoryFile::Loaded::Outcome::kStored) << stored.message;
  ASSERT_EQ(stored.store.DrawCount(), 442);
  EXPECT_EQ(stored.store.Draw(440), kEntered);
  EXPECT_EQ(stored.store.Draw(441), kImported);
  // The pictures read the two-year table: its newest row is the imported draw.
  ASSERT_EQ(app_.Store().DrawCount(), 442);
  EXPECT_EQ(app_.Store().TwoYearRow(208), kImported);
  EXPECT_EQ(app_.Store().TwoYearRow(207), kEntered);
  EXPECT_EQ(State().TestedNumber, 1) << "the data of the run are prepared anew";
  EXPECT_TRUE(main_.Menu().IsChecked(cmd::GameItem(0)));
}

// A published file of both games: the game not played yet is written and held, so choosing it
// plays the written history without reading the file again.
TEST_F(DrawsMenuTest, AnImportOfBothGamesHoldsTheOtherGamesWrittenHistory) {
  const std::string text =
      PublishedLine(Game650(), 440, kImported) + PublishedLine(Game654(), 1720, kImported54);
  chosen_ = WriteFile(QStringLiteral("both.csv"), text);
  Choose(cmd::kImportDraws);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].kind, DrawsMenu::Told::kInformation) << told_[0].message;
  EXPECT_EQ(app_.Store().DrawCount(), 441);
  Choose(cmd::GameItem(1));
  EXPECT_EQ(loads_, 0) << "the six-of-54 history written by the import is held";
  ASSERT_EQ(app_.Store().DrawCount(), 1721);
  EXPECT_EQ(app_.Store().TwoYearRow(208), kImported54);
  EXPECT_EQ(NextStart(Game654()).store.DrawCount(), 1721);
}

// The same messages as --import's, in a warning box, and nothing written on a refusal.
TEST_F(DrawsMenuTest, AFileThatImportsNothingIsToldInAWarningAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no such file
    std::string message;               // after the file's name
  };
  const Case cases[] = {
      {"no such file", std::nullopt, ": nothing imported: no such file"},
      {"an empty file", "", ": nothing imported: the file is empty"},
      {"a draw that disagrees with the history", PublishedLine(Game650(), 439, kImported),
       " line 1: the draw of Wednesday January 29, 1997 is 7 8 9 10 11 12 in the file but "},
  };
  for (const Case& c : cases) {
    told_.clear();
    const auto before = FolderSnapshot(Folder());
    chosen_ = c.bytes ? WriteFile(QStringLiteral("in.csv"), *c.bytes)
                      : home_.filePath(QStringLiteral("absent.csv"));
    Choose(cmd::kImportDraws);
    ASSERT_EQ(told_.size(), 1u) << c.what;
    EXPECT_EQ(told_[0].kind, DrawsMenu::Told::kWarning) << c.what;
    EXPECT_EQ(told_[0].message.rfind(chosen_.toStdString() + c.message, 0), 0u)
        << c.what << ": " << told_[0].message;
    EXPECT_EQ(FolderSnapshot(Folder()), before) << c.what;
    EXPECT_EQ(app_.Store().DrawCount(), 440) << c.what;
  }
}

TEST_F(DrawsMenuTest, ACancelledChooserDoesNothing) {
  Choose(cmd::kImportDraws);
  Choose(cmd::kExportDraws);
  EXPECT_EQ(asked_, 2);
  EXPECT_TRUE(told_.empty());
  EXPECT_FALSE(QFile::exists(Folder()));
}

// The export writes the history the window plays, the draw that no save kept included, and
// refuses the program's own files as --export does.
TEST_F(DrawsMenuTest, AnExportWritesTheHistoryPlayedAndRefusesTheProgramsOwnFiles) {
  Block();
  ASSERT_FALSE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, kEntered, nullptr));
  Unblock();
  chosen_ = home_.filePath(QStringLiteral("out.csv"));
  Choose(cmd::kExportDraws);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].kind, DrawsMenu::Told::kInformation);
  EXPECT_EQ(told_[0].message, chosen_.toStdString() + ": exported 441 draws");
  QFile out(chosen_);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(out.readAll().toStdString(), FormatDrawFile(Game650(), app_.Store().DrawArchive()));

  ASSERT_TRUE(QDir().mkpath(Folder()));
  const QString own = HistoryFile(files_, Folder(), Game654()).Path();
  chosen_ = own;
  Choose(cmd::kExportDraws);
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_EQ(told_[1].kind, DrawsMenu::Told::kWarning);
  EXPECT_EQ(told_[1].message, own.toStdString() +
                                  ": nothing exported: it is the stored history of Texas 'Lotto "
                                  "6/54', " +
                                  own.toStdString());
  EXPECT_FALSE(QFile::exists(own));
}

// While a view is open the items are grayed, and a command that reaches the table anyway is
// ignored; closing the view brings them back.
TEST_F(DrawsMenuTest, TheItemsActOnlyWhileNoViewIsOpen) {
  chosen_ = home_.filePath(QStringLiteral("out.csv"));
  WindowFixture::Press(main_, cmd::kFrequencyAnalyses);
  ASSERT_NE(app_.FocusedWindow(), &main_);
  for (int id : {cmd::kUpdateDraws, cmd::kImportDraws, cmd::kExportDraws}) {
    EXPECT_FALSE(main_.IsMenuItemEnabled(id)) << id;
    Choose(id);
    RunSharedCommand(*app_.FocusedWindow(), id);
  }
  EXPECT_EQ(asked_, 0);
  EXPECT_TRUE(shownAddress_.isEmpty()) << "the address was asked for";
  EXPECT_TRUE(told_.empty());
  RunSharedCommand(*app_.FocusedWindow(), cmd::kExitView);
  WindowFixture::Settle();
  for (int id : {cmd::kUpdateDraws, cmd::kImportDraws, cmd::kExportDraws})
    EXPECT_TRUE(main_.IsMenuItemEnabled(id)) << id;
  Choose(cmd::kExportDraws);
  EXPECT_EQ(asked_, 1);
}

// The address shown is the settings' or the default; an edited one is kept for the next time.
TEST_F(DrawsMenuTest, UpdateShowsTheKeptAddressAndKeepsAnEditedOne) {
  address_ = QStringLiteral("http://127.0.0.1:9/lottotexas.csv");
  fetched_ = {true, QByteArray::fromStdString(PublishedLine(Game650(), 440, kImported)), {}};
  Choose(cmd::kUpdateDraws);
  EXPECT_EQ(shownAddress_, QString::fromLatin1(kDefaultUpdateUrl));
  ASSERT_EQ(fetchedFrom_.size(), 1u);
  EXPECT_EQ(fetchedFrom_[0], QUrl(*address_));
  EXPECT_EQ(settings_.value(QStringLiteral("update/url")).toString(), *address_);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].kind, DrawsMenu::Told::kInformation);
  EXPECT_EQ(told_[0].message, address_->toStdString() +
                                  ": imported 1 draw from line 1, up to Saturday February 1, "
                                  "1997; the history holds 441 draws");
  EXPECT_EQ(NextStart(Game650()).store.DrawCount(), 441);
  EXPECT_EQ(app_.Store().TwoYearRow(208), kImported);

  address_.reset();  // cancelled: nothing fetched
  Choose(cmd::kUpdateDraws);
  EXPECT_EQ(shownAddress_, QStringLiteral("http://127.0.0.1:9/lottotexas.csv"));
  EXPECT_EQ(fetchedFrom_.size(), 1u);
}

// An edited address that the settings cannot keep is still fetched, and the user is told once in
// the run that the next update will not find it.
TEST_F(DrawsMenuTest, AnEditedAddressThatCannotBeKeptIsToldOnce) {
  // A folder in the settings file's place: every write of the settings fails.
  ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("numerant.conf")));
  address_ = QStringLiteral("http://127.0.0.1:9/lottotexas.csv");
  fetched_ = {true, QByteArray::fromStdString(PublishedLine(Game650(), 440, kImported)), {}};
  Choose(cmd::kUpdateDraws);
  ASSERT_EQ(fetchedFrom_.size(), 1u) << "the address is fetched all the same";
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_EQ(told_[0].kind, DrawsMenu::Told::kWarning);
  EXPECT_EQ(told_[0].message, address_->toStdString() +
                                  " is fetched now, but it cannot be kept as the address of the "
                                  "next update: " +
                                  settings_.fileName().toStdString() + " cannot be written.");
  EXPECT_EQ(told_[1].kind, DrawsMenu::Told::kInformation);
  EXPECT_EQ(NextStart(Game650()).store.DrawCount(), 441);

  address_ = QStringLiteral("http://127.0.0.1:10/lottotexas.csv");
  fetched_ = {true, QByteArray::fromStdString(PublishedLine(Game650(), 441, kEntered)), {}};
  Choose(cmd::kUpdateDraws);
  EXPECT_EQ(fetchedFrom_.size(), 2u);
  ASSERT_EQ(told_.size(), 3u) << "told once in the run";
  EXPECT_EQ(told_[2].kind, DrawsMenu::Told::kInformation);
}

// What the fetch brings is imported only when it is the lottery's layout; a refused address is
// never fetched; every failure names the address, says how to do it by hand, and writes nothing.
TEST_F(DrawsMenuTest, UpdateRefusesWhatIsNotThePublishedFileAndWritesNothing) {
  const std::string local = "http://127.0.0.1:9/lottotexas.csv";
  struct Case {
    const char* what;
    std::string address;
    Fetched fetched;
    bool fetches;
    std::string starts;  // the message's beginning
  };
  const Case cases[] = {
      {"a page of HTML",
       local,
       {true, "<!DOCTYPE html>\n<html><body>Moved</body></html>\n", {}},
       true,
       local + ": nothing imported: not the lottery's published layout of Lotto Texas draws (it "
               "is a page of HTML). "},
      {"the program's own layout",
       local,
       {true, QByteArray::fromStdString(FormatDrawFile(Game650(), app_.Store().DrawArchive())), {}},
       true,
       local + ": nothing imported: not the lottery's published layout of Lotto Texas draws (it "
               "is the layout of draws.csv). "},
      {"a failed fetch",
       local,
       {false, {}, "cannot fetch " + local + ": HTTP status 404. advice"},
       true,
       "cannot fetch " + local + ": HTTP status 404. advice"},
      {"plain http to another host",
       "http://192.0.2.1/lottotexas.csv",
       {},
       false,
       "cannot fetch http://192.0.2.1/lottotexas.csv: plain http is fetched only from "},
      {"another scheme",
       "ftp://127.0.0.1/lottotexas.csv",
       {},
       false,
       "cannot fetch ftp://127.0.0.1/lottotexas.csv: only https addresses are fetched"},
  };
  for (const Case& c : cases) {
    told_.clear();
    fetchedFrom_.clear();
    address_ = QString::fromStdString(c.address);
    fetched_ = c.fetched;
    const auto before = FolderSnapshot(Folder());
    Choose(cmd::kUpdateDraws);
    EXPECT_EQ(fetchedFrom_.size(), c.fetches ? 1u : 0u) << c.what;
    ASSERT_EQ(told_.size(), 1u) << c.what;
    EXPECT_EQ(told_[0].kind, DrawsMenu::Told::kWarning) << c.what;
    EXPECT_EQ(told_[0].message.rfind(c.starts, 0), 0u) << c.what << ": " << told_[0].message;
    if (c.fetched.why.empty()) {
      EXPECT_NE(told_[0].message.find(ByHandAdvice()), std::string::npos) << c.what;
    }
    EXPECT_EQ(FolderSnapshot(Folder()), before) << c.what;
    EXPECT_EQ(app_.Store().DrawCount(), 440) << c.what;
  }
}

}  // namespace
}  // namespace numerant
