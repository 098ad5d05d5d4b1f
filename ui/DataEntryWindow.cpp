#include "ui/DataEntryWindow.h"

#include <QMessageBox>
#include <string>

#include "pictures/CommandIds.h"
#include "pictures/DataEntryGrid.h"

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
