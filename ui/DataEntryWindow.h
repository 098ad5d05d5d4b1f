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
  // The cell of the number the arrows have reached, framed dotted on the screen.
  QRect KeyboardCursor() const override;

 protected:
  // A repaint never acts as a click: the pending click is dropped.
  void PrepareInput() override;
  ViewInput Input() const override;
  void LeftButtonDown(int x, int y) override;
  // Digits type a number, the arrows move the keyboard cursor over the grid, Space selects or
  // deselects its number, Delete deselects it, Return saves a complete draw.
  bool OwnKey(const QKeyEvent& event) override;

 private:
  // The cmEntryClick handler: runs the stored click on the slots and redraws them.
  void RunEntryClick(Canvas& canvas);
  void SaveEnteredDraw();
  // As a left click on the number's cell of the grid.
  void ClickNumber(int number);
  // Selects a typed number; one already selected stays so, and the cursor moves onto it.
  void TypeNumber(int number);
  bool Holds(int number) const;
  void MoveKeyboardCursor(int number);

  DrawRecord entrySlots_;
  bool entryValid_ = false;  // set by the grid's handler when all six slots hold a number
  int entryClickX_ = 0;
  int entryClickY_ = 0;
  int keyboardCursor_ = 1;  // the number whose cell the arrows have reached
  int typedDigit_ = -1;     // the first digit of a number being typed, -1 when none
};

}  // namespace numerant
