#include "ui/DataEntryWindow.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <algorithm>
#include <string>

#include "pictures/CommandIds.h"
#include "pictures/DataEntryGrid.h"
#include "ui/DrawingArea.h"
#include "ui/ViewKeys.h"

namespace numerant {

DataEntryWindow::DataEntryWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                                 ViewPicture picture)
    : AnalysisWindow(app, &owner, title, picture) {
  AddButtons({
      {cmd::kSaveNewData, "Save New Data and Exit", 353, 140, 279, 80},
      {cmd::kExitSubView, "Exit without Saving", 353, 356, 279, 80},
  });
  entryClickX_ = 0;
  entryClickY_ = 0;
  entrySlots_ = Store().TwoYearRow(State().EntryRow);
  if (entrySlots_.At(1) != 0) keyboardCursor_ = entrySlots_.At(1);
}

bool DataEntryWindow::Holds(int number) const {
  return std::find(entrySlots_.numbers.begin(), entrySlots_.numbers.end(), number) !=
         entrySlots_.numbers.end();
}

void DataEntryWindow::ClickNumber(int number) {
  const EntryCellFrame frame = CellFrameOf(number);
  // The middle of the number's cell.
  LeftButtonDown((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
}

void DataEntryWindow::MoveKeyboardCursor(int number) {
  keyboardCursor_ = number;
  Area().KeyboardCursorMoved();
}

void DataEntryWindow::TypeNumber(int number) {
  typedDigit_ = -1;
  if (number < 1 || number > Store().PlayedGame().highest) return;
  MoveKeyboardCursor(number);
  if (!Holds(number)) ClickNumber(number);
}

QRect DataEntryWindow::KeyboardCursor() const {
  const EntryCellFrame frame = CellFrameOf(keyboardCursor_);
  // Two pixels outside the cell's frame, in the gap to its neighbours': clear of every pixel of
  // the picture's cells.
  return QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom))
      .adjusted(-2, -2, 2, 2);
}

bool DataEntryWindow::OwnKey(const QKeyEvent& event) {
  if (!IsPlainKey(event)) return false;
  const int highest = Store().PlayedGame().highest;
  const int key = event.key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    const int digit = key - Qt::Key_0;
    if (typedDigit_ >= 0) {
      const int number = 10 * typedDigit_ + digit;
      if (number <= highest) {
        TypeNumber(number);
        return true;
      }
      // Too high for two digits: the first stands alone, the second begins the next number.
      TypeNumber(typedDigit_);
    }
    // A digit that no second digit can follow is a number of its own.
    if (10 * digit > highest) {
      TypeNumber(digit);
    } else {
      typedDigit_ = digit;
      if (digit > 0) MoveKeyboardCursor(digit);
    }
    return true;
  }
  const EntryCell cell = CellOfNumber(keyboardCursor_);
  switch (key) {
    case Qt::Key_Up:
      if (cell.row > 0) MoveKeyboardCursor(keyboardCursor_ - 1);
      return true;
    case Qt::Key_Down:
      if (cell.row < kEntryGridRows - 1 && keyboardCursor_ < highest)
        MoveKeyboardCursor(keyboardCursor_ + 1);
      return true;
    case Qt::Key_Left:
      if (keyboardCursor_ > kEntryGridRows) MoveKeyboardCursor(keyboardCursor_ - kEntryGridRows);
      return true;
    case Qt::Key_Right:
      if (keyboardCursor_ + kEntryGridRows <= highest)
        MoveKeyboardCursor(keyboardCursor_ + kEntryGridRows);
      return true;
    case Qt::Key_Home:
      MoveKeyboardCursor(1);
      return true;
    case Qt::Key_End:
      MoveKeyboardCursor(highest);
      return true;
    case Qt::Key_Space:
      if (typedDigit_ >= 0)
        TypeNumber(typedDigit_);
      else
        ClickNumber(keyboardCursor_);
      return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      if (typedDigit_ >= 0)
        typedDigit_ = -1;
      else if (Holds(keyboardCursor_))
        ClickNumber(keyboardCursor_);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (typedDigit_ >= 0) {
        TypeNumber(typedDigit_);
        return true;
      }
      Command(cmd::kSaveNewData);
      return true;
    default:
      return false;
  }
}

void DataEntryWindow::PrepareInput() {
  entryClickX_ = kNoEntryClickX;
  entryValid_ = numerant::EntryValid(entrySlots_);
}

ViewInput DataEntryWindow::Input() const {
  ViewInput input = AnalysisWindow::Input();
  input.entrySlots = entrySlots_;
  return input;
}

void DataEntryWindow::LeftButtonDown(int x, int y) {
  if (!AcceptEntryClick(x, y)) return;
  entryClickX_ = x;
  entryClickY_ = y;
  SendCommand(cmEntryClick);
}

void DataEntryWindow::RunEntryClick(Canvas& canvas) {
  const std::optional<int> takenOut =
      ApplyEntryClick(entrySlots_, entryClickX_, entryClickY_, Store().PlayedGame().highest);
  entryValid_ = numerant::EntryValid(entrySlots_);
  ShowEntry(canvas, entrySlots_, takenOut);
}

bool DataEntryWindow::OwnCommand(int id) {
  if (id == cmEntryClick) {
    // Drawn at once on the surface: the slots follow the click without a repaint.
    DrawNow([this](Canvas& canvas) { RunEntryClick(canvas); });
    return true;
  }
  if (id != cmd::kSaveNewData) return false;
  // Only a complete input is stored; then the view closes as "Exit without Saving" does.
  if (entryValid_) SaveEnteredDraw();
  return true;
}

void DataEntryWindow::SaveEnteredDraw() {
  std::string error;
  // The text says whether the draw is kept for this session or was not stored at all.
  if (!App().StoreEnteredDraw(State().EntryRow, entrySlots_, &error))
    QMessageBox::warning(this, QStringLiteral("Numerant"), QString::fromStdString(error));
  App().RunSharedCommand(*this, cmd::kExitSubView);
}

}  // namespace numerant
