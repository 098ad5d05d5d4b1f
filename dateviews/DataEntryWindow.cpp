#include "dateviews/DataEntryWindow.h"

#include <QMessageBox>
#include <string>

#include "shell/CommandIds.h"
#include "shell/CommandTable.h"

namespace numerant {

DataEntryWindow::DataEntryWindow(AppContext& app, AnalysisWindow& owner, const QString& title)
    : AnalysisWindow(app, &owner, title) {
  State().ViewState = 13;
  AddButtons({
      {cmd::kSaveNewData, "Save New Data and Exit", 353, 140, 279, 80},
      {cmd::kExitSubView, "Exit without Saving", 353, 356, 279, 80},
  });
  LoadMenu("menu_3");
  entryClickX_ = 0;
  entryClickY_ = 0;
  entrySlots_ = Store().TwoYearRow(State().EntryRow);
}

bool DataEntryWindow::OwnCommand(int id) {
  if (id != cmd::kSaveNewData) return false;
  // Only a complete input is stored; then the view closes as "Exit without Saving" does.
  if (!entryValid_) return true;
  std::string error;
  if (!App().StoreEnteredDraw(State().EntryRow, entrySlots_, &error)) {
    // The user must know that the draw was not kept on disk, or not stored at all.
    QMessageBox::warning(this, QStringLiteral("Numerant"), QString::fromStdString(error));
  }
  RunSharedCommand(*this, cmd::kExitSubView);
  return true;
}

void DataEntryWindow::Paint(Canvas&) {}

}  // namespace numerant
