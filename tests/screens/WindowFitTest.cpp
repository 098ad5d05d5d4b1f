// The desktop windows on small screens: each opens wholly on the screen's available area with
// every button reachable, and comes back where it was kept, clamped to the screen. Run once for
// each screen in tests/screens, which the offscreen platform is told to model.
#include "ui/WindowFit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "history/DrawStore.h"
#include "history/Game.h"
#include "history/Tickets.h"
#include "support/BothGames.h"
#include "ui/AppContext.h"
#include "ui/CheckNumbersWindow.h"
#include "ui/DrawingArea.h"
#include "ui/FairnessWindow.h"
#include "ui/TicketBookWindow.h"
#include "ui/TicketDialog.h"

namespace numerant {
namespace {

std::string Text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
         std::to_string(r.x()) + "+" + std::to_string(r.y());
}

QRect Available() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// The part of the widget that can be seen: its rectangle clipped by every ancestor's, on screen.
QRect SeenPart(const QWidget& widget) {
  QRect seen(widget.mapToGlobal(QPoint(0, 0)), widget.size());
  for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
    seen &= QRect(up->mapToGlobal(QPoint(0, 0)), up->size());
    if (up->isWindow()) break;
  }
  return seen;
}

bool InsideScrollArea(const QWidget& widget, const QWidget& window) {
  for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &window;
       up = up->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(up) != nullptr) return true;
  return false;
}

// Every button that shows: on the available area, and whole unless a scroll area holds it,
// when scrolling brings the rest; and the window's frame on the area too.
void ExpectOnScreen(QWidget& window, const std::string& name, bool hasButtons = true) {
  window.show();
  QCoreApplication::processEvents();
  const QRect area = Available();
  EXPECT_TRUE(area.contains(window.frameGeometry()))
      << name << ": frame " << Text(window.frameGeometry()) << " on " << Text(area) << ", minimum "
      << window.minimumSizeHint().width() << "x" << window.minimumSizeHint().height();
  int buttons = 0;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window)) continue;
    ++buttons;
    const QRect whole(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QRect seen = SeenPart(*button);
    EXPECT_TRUE(area.contains(seen)) << name << ": " << button->text().toStdString() << " at "
                                     << Text(seen) << " off " << Text(area);
    if (!InsideScrollArea(*button, window)) {
      EXPECT_EQ(Text(seen), Text(whole))
          << name << ": " << button->text().toStdString() << " is cut by the window";
    }
  }
  if (hasButtons) {
    EXPECT_GT(buttons, 0) << name;
  }
}

TEST(WindowFit, TheScreenIsTheOneModelled) {
  // NUMERANT_SCREEN names the available area the platform was told to model.
  const QString wanted = qEnvironmentVariable("NUMERANT_SCREEN");
  ASSERT_FALSE(wanted.isEmpty());
  EXPECT_EQ(Text(Available()), wanted.toStdString());
}

TEST(WindowFit, FairnessWindowOfEachGameFitsWithEveryTab) {
  for (const Game* game : {&Game650(), &Game654()}) {
    AppContext app(DrawStore(*game), [] { return TimeOfDay{}; });
    FairnessWindow window(app, *game);
    for (int tab = 0; tab < window.Tabs()->count(); ++tab) {
      window.Tabs()->setCurrentIndex(tab);
      ExpectOnScreen(window, std::string(game->id) + " tab " + std::to_string(tab));
    }
    // The pictures keep their pixels; their pages scroll instead.
    EXPECT_EQ(window.CountsArea()->size(), QSize(640, 440));
    EXPECT_EQ(window.SkipsArea()->size(), QSize(640, 440));
    window.close();
  }
}

TEST(WindowFit, TicketBookWindowFits) {
  AppContext app(DrawStore(Game654()), [] { return TimeOfDay{}; });
  TicketBook book(Game654(), {}, [](std::span<const Ticket>, std::string*) { return true; });
  TicketBookWindow window(app, book);
  ExpectOnScreen(window, "tickets");
}

TEST(WindowFit, CheckNumbersWindowFits) {
  for (const Game* game : {&Game650(), &Game654()}) {
    AppContext app(DrawStore(*game), [] { return TimeOfDay{}; });
    CheckNumbersWindow window(app, *game);
    ExpectOnScreen(window, "check " + std::string(game->id));
  }
}

TEST(WindowFit, TicketDialogFits) {
  for (const Game* game : {&Game650(), &Game654()}) {
    TicketDialog dialog(*game, QDate(2019, 12, 28), nullptr);
    ExpectOnScreen(dialog, "ticket dialog " + std::string(game->id));
  }
}

TEST(WindowFit, AWindowAskingForMoreThanTheScreenGetsTheScreen) {
  QWidget window;
  FitOnScreen(window, QSize(5000, 4000));
  ExpectOnScreen(window, "large", false);
  const QRect area = Available();
  // Most of the screen, not a corner of it.
  EXPECT_GT(window.width(), area.width() * 9 / 10);
  EXPECT_GT(window.height(), area.height() * 8 / 10);
}

TEST(WindowFit, ASmallWindowKeepsItsSizeAndIsCentred) {
  QWidget window;
  FitOnScreen(window, QSize(400, 300));
  EXPECT_EQ(window.size(), QSize(400, 300));
  const QPoint centre = window.geometry().center();
  EXPECT_LE(std::abs(centre.x() - Available().center().x()), 20);
  EXPECT_LE(std::abs(centre.y() - Available().center().y()), 30);
}

TEST(WindowFit, ClampIntoMovesAndShrinks) {
  const QRect area(0, 32, 1366, 736);
  struct Case {
    QRect frame;
    QRect clamped;
  };
  const std::vector<Case> cases{
      {{100, 100, 400, 300}, {100, 100, 400, 300}},    // already inside
      {{-50, 0, 400, 300}, {0, 32, 400, 300}},         // above and left of it
      {{1200, 600, 400, 300}, {966, 468, 400, 300}},   // below and right of it
      {{3000, 2000, 400, 300}, {966, 468, 400, 300}},  // on a screen gone since
      {{10, 40, 2000, 1000}, {0, 32, 1366, 736}},      // larger than the area
      {{500, 100, 1000, 900}, {366, 32, 1000, 736}},   // too tall, too far right
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(ClampInto(c.frame, area)), Text(c.clamped)) << Text(c.frame);
}

// A keeper of one window's place, as the settings would keep it.
struct Kept {
  QByteArray bytes;
  int writes = 0;
  KeptPlace Place() {
    return {[this] { return bytes; },
            [this](const QByteArray& place) {
              bytes = place;
              ++writes;
            }};
  }
};

TEST(WindowFit, APlaceKeptIsWrittenOnCloseAndComesBack) {
  Kept kept;
  const QRect area = Available();
  const QRect chosen(area.x() + 120, area.y() + 90, 500, 320);
  {
    QWidget window;
    RestorePlace(window, QSize(700, 500), kept.Place());
    EXPECT_EQ(window.size(), QSize(700, 500));  // nothing kept yet: the size wanted
    window.show();
    QCoreApplication::processEvents();
    window.setGeometry(chosen);
    QCoreApplication::processEvents();
    window.close();
  }
  ASSERT_GE(kept.writes, 1);
  QWidget again;
  RestorePlace(again, QSize(700, 500), kept.Place());
  again.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Text(again.geometry()), Text(chosen));
}

TEST(WindowFit, APlaceKeptOnALargerScreenIsClampedToThisOne) {
  Kept kept;
  {
    // As a 2560 x 1440 screen would have kept it: far right and larger than this screen.
    QWidget large;
    large.setGeometry(1700, 900, 1800, 1200);
    kept.bytes = large.saveGeometry();
  }
  QWidget window;
  RestorePlace(window, QSize(700, 500), kept.Place());
  ExpectOnScreen(window, "restored", false);
  EXPECT_GT(window.width(), Available().width() * 9 / 10);
}

TEST(WindowFit, KeepPlaceNowWritesAWindowStillOpen) {
  Kept kept;
  QWidget window;
  RestorePlace(window, QSize(300, 200), kept.Place());
  window.show();
  QCoreApplication::processEvents();
  const int before = kept.writes;
  KeepPlaceNow(window);
  EXPECT_EQ(kept.writes, before + 1);
  EXPECT_FALSE(kept.bytes.isEmpty());
}

}  // namespace
}  // namespace numerant
