#pragma once

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "pictures/ViewInput.h"
#include "ui/AppContext.h"

class QKeyEvent;
class QPushButton;

namespace numerant {

class Canvas;
class DrawingArea;
class MenuBar;

// The window class of the main window and of every view: a top-level window at (0,0) with a
// menu bar, a fixed 640 x 440 drawing area below it, push buttons on the area, and the one
// command table through which every button, menu item and internal command runs.
class AnalysisWindow : public QMainWindow {
  Q_OBJECT

 public:
  struct ButtonSpec {
    int id;
    std::string_view caption;
    int x, y, width, height;
  };

  // owner null: the main window. A view is owned by the window that opened it and stays above it.
  // Its paint is the picture of its input.
  AnalysisWindow(AppContext& app, AnalysisWindow* owner, const QString& title, ViewPicture picture);
  ~AnalysisWindow() override;

  AppContext& App() const { return app_; }
  SharedState& State() const { return app_.State(); }
  DrawStore& Store() const { return app_.Store(); }
  AnalysisWindow* Owner() const { return owner_; }
  bool IsMainWindow() const { return owner_ == nullptr; }

  // Runs command id for this window: the view class's own entries first, then the shared table.
  void Command(int id);
  // Sends an internal command to the main window, synchronously; it runs for the open view.
  void SendCommand(int id);

  // Marks the picture area (3,3)-(637,394) for repaint, without erasing it first.
  void InvalidateViewArea();
  // Marks the whole drawing area for repaint (a window uncovered).
  void InvalidateAll();
  // Draws on the window's surface at once, outside the paint cycle.
  void DrawNow(const std::function<void(Canvas&)>& draw);

  void EnableMenuItem(int id, bool enabled);
  bool IsMenuItemEnabled(int id) const;
  void CheckMenuItem(int id, bool checked);
  MenuBar& Menu() const { return *menu_; }
  QPushButton* Button(int id) const;
  DrawingArea& Area() const { return *area_; }

  // The table of what the picture shows: read by screen readers and copied with the picture.
  void SetPictureTable(ViewTableOf table);

  // Loads the menu resource and fixes the window's size around the drawing area.
  void LoadMenu(std::string_view resourceName);
  // Shows the window on top as the active window, the keyboard focus on the window itself and
  // not on a button, so that a key pressed at once presses nothing.
  void ShowAsActiveView();
  // Closes a view: its window goes at once and the window below it repaints and takes the
  // keyboard back.
  void CloseView();
  // Closes the main window, which ends the program.
  void EndProgram();

  // The entries that a view class adds to the shared command table; true when handled.
  virtual bool OwnCommand(int id);
  // Moves the calendar selection (buttons 1021 to 1026, menus 301 to 304 and 401 to 404); only
  // the date-selection views have one.
  virtual void NavigateCalendar(int id);
  // Called on a date-selection view when the view it opened has closed, before it repaints.
  virtual void ReturnFromFollowOnView();
  // The command that a close through the window manager stands for: the window's own Exit
  // button ("Exit Program" for the main window, 1013 for a view it opened, 1017 for a view
  // opened from a date-selection view).
  int CloseCommand() const;

 protected:
  // Brings what the picture reads up to date before a paint: a pending click taken, the ticket
  // sorted, the date texts replaced.
  virtual void PrepareInput();
  // What the picture reads: the history and the shared state, and what the window keeps itself.
  virtual ViewInput Input() const;
  // The left mouse button pressed at a drawing-area point.
  virtual void LeftButtonDown(int x, int y);
  // A key that the view takes itself, before the keys of its buttons and those every window
  // shares; true when taken.
  virtual bool OwnKey(const QKeyEvent& event);
  // Where the view's keyboard cursor stands on the picture, framed dotted on the screen while
  // the picture holds the keyboard focus; empty for a view without one.
  virtual QRect KeyboardCursor() const;
  // The tested number after an arrow, + or -, Home or End, wrapping at 1 and the game's highest
  // number; nothing for any other key.
  std::optional<int> TestedNumberAfterKey(const QKeyEvent& event) const;

  void AddButtons(std::initializer_list<ButtonSpec> buttons);
  void AddButtons(std::span<const ButtonSpec> buttons);

  void closeEvent(QCloseEvent* event) override;

 private:
  // The paint operation: the picture of the prepared input, clipped to the invalid area.
  void Paint(Canvas& canvas);
  // Every key the picture or a push button on it does not take: Return presses the focused
  // button, then the view's own keys, the keys of its buttons and menu items, Escape and Ctrl+W,
  // Ctrl+Q and F1.
  bool Key(const QKeyEvent& event);
  // F1: the view's help, or on the main window its Help pop-up.
  void ShowOwnHelp();

  AppContext& app_;
  AnalysisWindow* owner_;
  ViewPicture picture_;
  ViewTableOf table_ = nullptr;
  DrawingArea* area_;
  std::unique_ptr<MenuBar> menu_;
  std::map<int, QPushButton*> buttons_;
  bool closing_ = false;
};

}  // namespace numerant
