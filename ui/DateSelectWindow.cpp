/*
 * Moves a date selection through the stored draws and shows the selected draw in a panel.
 * NavigateCalendar changes the selection and then sends cmShowDate, which OwnCommand answers by
 * redrawing the panel at once with DrawNow. The cursor and both date texts live in the shared
 * state, where other views can read them.
 */
#include "ui/DateSelectWindow.h"

#include "history/DrawCalendar.h"
#include "pictures/CommandIds.h"
#include "pictures/DateSelectPicture.h"

namespace numerant {

// The bound is the draw count at the moment of opening; a draw stored later does not widen the
// range until a derived class calls SetBound.
DateSelectWindow::DateSelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                                   View code, ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture), code_(code), bound_(app.Store().DrawCount()) {}

void DateSelectWindow::AddSelectionButtons(const char* followOnCaption, bool withFirstEnteredDraw) {
  AddButtons({
      {cmd::kOpenFollowOn, followOnCaption, 318, 310, 310, 60},
      {cmd::kExitView, "Exit", 318, 370, 310, 60},
      {cmd::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
      {cmd::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
  });
  if (withFirstEnteredDraw)
    AddButtons({{cmd::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40}});
  AddButtons({
      {cmd::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {cmd::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
  });
  if (withFirstEnteredDraw)
    AddButtons({{cmd::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40}});
  else
    AddButtons({{cmd::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40}});
}

void DateSelectWindow::NavigateCalendar(int id) {
  // The shared table's guard has already refused the move while a follow-on view is open.
  Move(id);
  // Also at a bound, where the selection stays: the panel is redrawn all the same.
  SendCommand(cmShowDate);
}

void DateSelectWindow::Move(int id) {
  State().CalendarCursor = MoveArchiveCursor(id, State().CalendarCursor, bound_);
}

bool DateSelectWindow::OwnCommand(int id) {
  if (id != cmShowDate) return false;
  DrawNow([this](Canvas& canvas) { ShowDate(canvas); });
  return true;
}

void DateSelectWindow::PrepareInput() {
  SharedState& state = State();
  state.SelectedDateText = SelectedDateText(Store().PlayedGame(), state.CalendarCursor);
  state.SelectedDateCountText = SelectedDateCountText(Store().PlayedGame(), state.CalendarCursor);
}

// A move happens outside a paint, so the date texts are refreshed here as well; otherwise they
// would still name the previous draw until the next paint.
void DateSelectWindow::ShowDate(Canvas& canvas) {
  PrepareInput();
  const SharedState& state = State();
  PaintDatePanel(canvas, Store().PlayedGame(), state.CalendarCursor,
                 PanelNumbers(Store(), code_, {state.CalendarCursor, state.EntryRow}));
}

}  // namespace numerant
