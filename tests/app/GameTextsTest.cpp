// The texts a game shows name its periods as the game does: the six-of-54 game, which draws up
// to three times a week, counts them in draws wherever the six-of-50 game counts years, months
// and weeks, in its pictures, menus, buttons and help.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ViewTable.h"
#include "history/DrawCalendar.h"
#include "pictures/CommandIds.h"
#include "resources/DialogResources.h"
#include "support/RecordingCanvas.h"
#include "support/SixOfFifty.h"
#include "support/SixOfFiftyFour.h"
#include "support/ViewPictures.h"
#include "support/WindowFixture.h"
#include "ui/HelpDialog.h"

namespace numerant {
namespace {

using testing_fixture::SixOfFiftyFour;

TEST(TextOfGame, NamesTheFirstDrawAndThePeriodsOfTheGame) {
  struct Case {
    const char* written;
    const char* later;  // in the six-of-54 game's names
  };
  const Case cases[] = {
      {"from Saturday November 14, 1992 to Selected Date.",
       "from Wednesday July 19, 2000 to Selected Date."},
      {"1. Past 2 Years", "1. Past 208 Draws"},
      {"2. Past Year", "2. Past 104 Draws"},
      {"5. Past 6 Weeks", "5. Past 12 Draws"},
      {"Since November 14, 1992", "Since July 19, 2000"},
      {"composed from Past Two Year Draws.", "composed from Past 208 Draws."},
      // Two names in one text, and nothing else touched.
      {"Past 3 Months or Past 6 Months, then OK", "Past 26 Draws or Past 52 Draws, then OK"},
      // Only a whole name is replaced.
      {"Past Years", "Past Years"},
      {"XPast Year", "XPast Year"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextOfGame(c.written, SixOfFifty(), SixOfFiftyFour()), c.later) << c.written;
    EXPECT_EQ(TextOfGame(c.written, SixOfFifty(), SixOfFifty()), c.written) << c.written;
  }
}

// The words that name a span of time rather than a count of draws.
bool NamesATimeSpan(const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    std::string letters;
    for (const char c : word)
      if (std::isalpha(static_cast<unsigned char>(c)) != 0)
        letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* span : {"year", "years", "month", "months", "week", "weeks"})
      if (letters == span) return true;
  }
  return false;
}

std::vector<std::string> MenuTexts(const QMenuBar& bar) {
  std::vector<std::string> texts;
  std::vector<const QMenu*> menus;
  for (const QAction* action : bar.actions())
    if (action->menu() != nullptr) menus.push_back(action->menu());
  while (!menus.empty()) {
    const QMenu* menu = menus.back();
    menus.pop_back();
    texts.push_back(menu->title().toStdString());
    for (const QAction* action : menu->actions()) {
      texts.push_back(action->text().toStdString());
      if (action->menu() != nullptr) menus.push_back(action->menu());
    }
  }
  return texts;
}

// What a window shows besides its picture: its title, its buttons and its menus.
void AddWindowTexts(const AnalysisWindow& window, std::vector<std::string>& texts) {
  texts.push_back(window.windowTitle().toStdString());
  for (const QPushButton* button : window.findChildren<QPushButton*>())
    texts.push_back(button->text().toStdString());
  for (const std::string& text : MenuTexts(*window.menuBar())) texts.push_back(text);
}

// Every text of one game: every view's window opened as a user opens it, every picture of the
// table of views painted from the game's history, and every help dialog.
class GameTexts : public WindowFixture {
 protected:
  explicit GameTexts(const Game& game) : WindowFixture(DrawStore(game)), game_(game) {}

  std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    AddWindowTexts(Main(), texts);
    for (const ViewRow& row : ViewTable()) {
      if (row.code == View::Main || IsFollowOnView(row.code)) continue;
      AnalysisWindow& view = OpenView(row.code);
      AddWindowTexts(view, texts);
      if (row.opens != View::Main) {
        Press(view, cmd::kOpenFollowOn);
        EXPECT_EQ(State().ViewState, row.opens);
        AddWindowTexts(Top(), texts);
        Press(Top(), cmd::kExitSubView);
      }
      Press(view, cmd::kExitView);
    }
    for (const Picture& picture : kPictures) {
      if (picture.game != &game_) continue;
      RecordingCanvas canvas;
      PictureInput input = picture.Input();
      picture.paint(canvas, input);
      for (const RecordingCanvas::Call& call : canvas.Texts()) texts.push_back(call.text);
    }
    for (const DialogResource& resource : DialogResources()) {
      const std::unique_ptr<QDialog> dialog = BuildDialog(resource.name, &Main(), game_);
      texts.push_back(dialog->windowTitle().toStdString());
      for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    }
    return texts;
  }

  const Game& game_;
};

class SixOfFiftyFourTexts : public GameTexts {
 protected:
  SixOfFiftyFourTexts() : GameTexts(SixOfFiftyFour()) {}
};

class SixOfFiftyTexts : public GameTexts {
 protected:
  SixOfFiftyTexts() : GameTexts(SixOfFifty()) {}
};

TEST_F(SixOfFiftyFourTexts, NoTextNamesAPeriodByItsTime) {
  const std::vector<std::string> texts = AllTexts();
  EXPECT_GT(texts.size(), 300u);
  for (const std::string& text : texts) EXPECT_FALSE(NamesATimeSpan(text)) << '"' << text << '"';
  // The periods counted in draws are there to be read.
  for (const char* shown : {"<-208 Draws Back", "Past 208 Draws", "208 Draws", "Past 12 Draws",
                            "1. Past 208 Draws", "6. Since Wednesday July 19, 2000."}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  }
}

// The same reading finds the six-of-50 game's years, months and weeks, which stay as written.
TEST_F(SixOfFiftyTexts, TheTimeSpansAreWhereTheyAreWritten) {
  const std::vector<std::string> texts = AllTexts();
  for (const char* shown :
       {"<-Two Years Back", "Two Year Draws", "Past 2 Years", "6 Weeks", "1. Past 2 Years",
        "Analyze 'Patterns' composed from Past Two Year "
        "Draws."}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    EXPECT_TRUE(NamesATimeSpan(shown)) << shown;
  }
}

}  // namespace
}  // namespace numerant
