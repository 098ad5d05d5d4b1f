#pragma once

#include <QDate>
#include <QWidget>
#include <vector>

#include "history/Game.h"
#include "history/Tickets.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace numerant {

class AppContext;
class NumberGrid;

// "Check Numbers": six numbers as if played on every draw of a range, the count of each prize
// tier beside what the odds expect, the best match and every draw of four or more. Answers at
// once as the input changes, and again whenever a history of the run changes.
class CheckNumbersWindow : public QWidget {
  Q_OBJECT

 public:
  CheckNumbersWindow(AppContext& app, const Game& game, QWidget* parent = nullptr);
  ~CheckNumbersWindow() override;

  NumberGrid* Grid() const { return grid_; }
  QRadioButton* AllDrawsButton() const { return all_; }
  QRadioButton* BetweenButton() const { return between_; }
  QDateEdit* FromEdit() const { return from_; }
  QDateEdit* ToEdit() const { return to_; }
  QCheckBox* ExtraBox() const { return extra_; }  // nullptr for a game without Extra!
  // A row a tier, from six matched down to the least that wins.
  QStandardItemModel& Tiers() const { return *tiers_; }
  // A row for each draw of four or more matched, in date order.
  QStandardItemModel& BigWins() const { return *wins_; }

 private:
  void Recheck();
  void ShowCheck();
  void ShowTiers(const NumbersCheck* check, int draws, bool extra);

  AppContext* app_;
  const Game* game_;
  std::vector<NumberSet> drawSets_;
  QDate newest_;  // the day of the newest draw held
  NumberGrid* grid_;
  QRadioButton* all_;
  QRadioButton* between_;
  QDateEdit* from_;
  QDateEdit* to_;
  QCheckBox* extra_ = nullptr;
  QLabel* range_;
  QLabel* best_;
  QLabel* spent_;
  QLabel* won_;
  QLabel* balance_;
  QStandardItemModel* tiers_;
  QTableView* tierTable_;
  QStandardItemModel* wins_;
  QTableView* winTable_;
};

}  // namespace numerant
