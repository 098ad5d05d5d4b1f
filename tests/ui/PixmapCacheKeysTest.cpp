#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>

#include "app/ViewTable.h"
#include "pictures/CommandIds.h"
#include "support/WindowFixture.h"

namespace numerant {
namespace {

// Qt caches the look of a button under a key made from its palette and an icon's pixmaps under
// the icon's key, and keeps the keys of the pixmaps it evicts: a view that brought a palette or
// icon of its own would add keys at every opening, and memory would grow with every view opened.
class PixmapCacheKeys : public WindowFixture {
 protected:
  void ExpectMainWindowKeys(const AnalysisWindow& view) {
    SCOPED_TRACE(view.windowTitle().toStdString());
    const qint64 buttonKey = Main().Button(cmd::kExitProgram)->palette().cacheKey();
    const QList<QPushButton*> buttons = view.findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPushButton* button : buttons)
      EXPECT_EQ(button->palette().cacheKey(), buttonKey) << button->text().toStdString();
    EXPECT_FALSE(view.windowIcon().isNull());
    EXPECT_EQ(view.windowIcon().cacheKey(), Main().windowIcon().cacheKey());
    EXPECT_EQ(view.menuBar()->palette().color(QPalette::Window), QColor(192, 192, 192));
  }
};

TEST_F(PixmapCacheKeys, EveryViewDrawsItsButtonsAndIconUnderTheMainWindowsKeys) {
  EXPECT_EQ(Main().menuBar()->palette().color(QPalette::Window), QColor(192, 192, 192));
  for (const ViewRow& row : ViewTable()) {
    if (row.code == View::Main || IsFollowOnView(row.code)) continue;
    AnalysisWindow& view = OpenView(row.code);
    ExpectMainWindowKeys(view);
    if (row.opens != View::Main) {
      Press(view, cmd::kOpenFollowOn);
      ASSERT_EQ(State().ViewState, row.opens);
      ExpectMainWindowKeys(Top());
      Press(Top(), cmd::kExitSubView);
    }
    Press(view, cmd::kExitView);
    ASSERT_EQ(&Top(), &Main());
  }
}

}  // namespace
}  // namespace numerant
