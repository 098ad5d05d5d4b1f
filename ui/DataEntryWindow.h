#pragma once

#include "history/DrawRecord.h"
#include "ui/AnalysisWindow.h"

namespace numerant {

// Edits the six numbers of the draw in TwoYearTable row EntryRow: an existing draw of the last
// two years, or the next new draw.
class DataEntryWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  DataEntryWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                  ViewPicture picture);

  bool OwnCommand(int id) override;
  const DrawRecord& EntrySlots() const { return entrySlots_; }
  bool EntryValid() const { return entryValid_; }

 protected:
  // A repaint never acts as a click: the pending click is dropped.
  void PrepareInput() override;
  ViewInput Input() const override;
  void LeftButtonDown(int x, int y) override;

 private:
  // The cmEntryClick handler: runs the stored click on the slots and redraws them.
  void RunEntryClick(Canvas& canvas);
  void SaveEnteredDraw();

  DrawRecord entrySlots_;
  bool entryValid_ = false;  // set by the grid's handler when all six slots hold a number
  int entryClickX_ = 0;
  int entryClickY_ = 0;
};

}  // namespace numerant
