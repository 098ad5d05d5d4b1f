#include "dateviews/DataEntryWindow.h"

#include <QMessageBox>
#include <string>

#include "shell/CommandIds.h"
#include "shell/CommandTable.h"

namespace numerant {

DataEntryWindow::DataEntryWindow(AppContext& app, AnalysisWindow& owner, const QString& title)
    : AnalysisWindow(app, &owner, title) {
  AddButtons({
      {cmd::kSaveNewData, "Save New Data and Exit", 353, 140, 279, 80},
      {cmd::kExitSubView, "Exit without Saving", 353, 356, 279, 80},
  });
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
    // The draw is in the history of this run; the user must know it was not kept on disk.
    QMessageBox::warning(this, QStringLiteral("Numerant"),
                         QStringLiteral("The draw is stored for this session but could not be "
                                        "saved to disk:\n") +
                             QString::fromStdString(error));
  }
  RunSharedCommand(*this, cmd::kExitSubView);
  return true;
}

void DataEntryWindow::Paint(Canvas&) {}

}  // namespace numerant
