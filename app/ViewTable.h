#pragma once

#include <QString>
#include <span>

#include "pictures/ViewCode.h"
#include "pictures/ViewInput.h"

namespace numerant {

class AnalysisWindow;
class AppContext;

// One row per window: what opens it, what it shows and where closing it returns. Opening a
// view, opening a follow-on view, closing one and painting it all read this table, and so do
// the pixel reference test and the benchmark, so a new view is its own files, one row here,
// and its menu and dialog data in resources/.
struct ViewRow {
  View code;
  const char* name;  // letters and digits: the window's object name and its pictures' file name
  const char* title;
  const char* menu;  // the menu resource of its menu bar
  // The help item of its own menu (a named command id, which the menu and dialog data use too):
  // the one id for which the view shows its help, grayed while a follow-on view is open.
  int helpItem;
  int openedBy;    // the button that opens it: on the main window, or on the view it returns to
  View opens;      // the follow-on view its button 1020 opens; Main when it has none
  View returnsTo;  // where its Exit returns
  // The internal command that redraws it at once when the tested number or the period changes;
  // 0: the picture area is marked for repaint instead.
  int immediateRedraw;
  AnalysisWindow* (*construct)(AppContext& app, AnalysisWindow& owner, const QString& title,
                               ViewPicture picture);
  ViewPicture picture;  // the window's paint: its whole picture of the window's input
  ViewTableOf table;    // the numbers that the picture of the same input shows
};

std::span<const ViewRow> ViewTable();
// The row of a view code; the main window's row for Main.
const ViewRow& ViewRowOf(View code);
// The view that a main-window button opens, or nullptr.
const ViewRow* ViewOpenedBy(int mainButtonId);
// True for the views that open on top of a date-selection view.
bool IsFollowOnView(View code);

// Makes the view the open one and builds it with its name, title, picture and menu, owned by the
// window that opens it, and shows it as the active window with the keyboard focus. The view lives
// until its Exit; Qt deletes it then.
AnalysisWindow* OpenViewWindow(const ViewRow& row, AnalysisWindow& owner);

}  // namespace numerant
