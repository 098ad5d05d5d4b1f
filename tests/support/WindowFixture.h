#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QPushButton>
#include <QRect>
#include <memory>

#include "app/MainWindow.h"
#include "ui/AnalysisWindow.h"
#include "ui/AppContext.h"

namespace numerant {

// A fresh run of the program on the offscreen platform: the built-in history, a clock that
// always reads 12:34:56.78, no stored history, and the main window shown.
class WindowFixture : public testing::Test {
 protected:
  static constexpr TimeOfDay kClockReading{12, 34, 56, 78};

  WindowFixture();
  // The same run on another history, of any game.
  explicit WindowFixture(DrawStore store);
  ~WindowFixture() override;

  SharedState& State() { return app_.State(); }
  AnalysisWindow& Main() { return *main_; }
  // The window with the focus: the open view, or the main window.
  AnalysisWindow& Top() { return *app_.FocusedWindow(); }

  // Chooses the menu item with that id on the window's menu bar.
  void Choose(AnalysisWindow& window, int id);
  // Opens a view with its main-window button.
  AnalysisWindow& OpenView(View view);

 public:
  // Presses the button with that id on the window, with the mouse, and lets Qt finish.
  static void Press(AnalysisWindow& window, int id);
  // Lets deferred deletions and paints run.
  static void Settle();
  // The colour at a drawing-area point of the window's surface, whatever its pixel ratio.
  static QColor Pixel(const AnalysisWindow& view, int x, int y);
  // How many points of a drawing-area rectangle have the colour.
  static int CountColour(const AnalysisWindow& view, const QRect& area, QColor colour);

 protected:
  AppContext app_;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace numerant
