#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "history/FairnessReport.h"
#include "history/Game.h"
#include "history/Tickets.h"

class QCloseEvent;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace numerant {

class AppContext;
class DrawingArea;

// The titles of the window's two pictures.
inline constexpr char kFairnessCountsTitle[] = "Each Number's Count";
inline constexpr char kFairnessSkipsTitle[] = "Skips Against the Geometric Law";
// The period the window opens on: every draw held.
inline constexpr int kFairnessOpeningPeriod = kPeriodCount;

// The draws of period `code` in a history of drawCount draws: TwoYearTable rows PeriodStartRow
// to 208, row r being draw drawCount - 209 + r, as the analysis pictures count them; the period
// without a length is every draw.
DrawRange FairnessPeriodDraws(int code, int drawCount);
// The pictures' range line: "Saturday November 14, 1992 to Wednesday January 29, 1997: 440 draws".
std::string FairnessRangeText(const Game& game, const DrawRange& range);

// "Is the Draw Fair?": whether a range of one game's draws behaves as fair draws. The words at
// the top, the exact tests of the counts, the skips and the pairs with their pictures, and
// p-values by simulation of fair histories on worker threads while the window stays
// responsive. Tested again whenever the game's history changes.
class FairnessWindow : public QWidget {
  Q_OBJECT

 public:
  // The range box's entries: the game's periods by their codes 1 to 6, then a range of dates.
  static constexpr int kDateRangeEntry = kPeriodCount;

  FairnessWindow(AppContext& app, const Game& game, QWidget* parent = nullptr);
  // Stops a running simulation and waits for its threads.
  ~FairnessWindow() override;

  QComboBox* RangeBox() const { return rangeBox_; }
  QDateEdit* FromEdit() const { return from_; }
  QDateEdit* ToEdit() const { return to_; }
  QTabWidget* Tabs() const { return tabs_; }
  QSpinBox* SimulationsBox() const { return simulations_; }
  QLineEdit* SeedEdit() const { return seed_; }
  QPushButton* RunButton() const { return run_; }
  QPushButton* CancelButton() const { return cancel_; }
  QProgressBar* Progress() const { return progress_; }
  DrawingArea* CountsArea() const { return countsArea_; }
  DrawingArea* SkipsArea() const { return skipsArea_; }
  // The most frequent pairs beside the least frequent, a row for each place.
  QStandardItemModel& Pairs() const { return *pairs_; }

  // The tests shown, with the simulated p-values once a simulation of them has ended.
  const FairnessReport& Report() const { return report_; }
  // While a simulation runs, or a stopped one winds down.
  bool Simulating() const { return simulation_ != nullptr; }

  // Starts the simulations of the tests shown, with the count and seed given.
  void RunSimulations();
  // Stops the running simulation; what it simulated so far is shown when it ends.
  void CancelSimulations();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Simulation;

  // The history changed: the dates run to its newest draw, and the tests are made again.
  void Retest();
  // The range changed: the tests of its draws, nothing simulated.
  void ShowTests();
  void ShowSimulated();
  void UpdateSimulationControls();
  DrawRange ChosenRange() const;
  std::optional<std::uint64_t> ChosenSeed() const;
  // The running simulation's result will not be shown: its tests are no longer those shown.
  void DiscardSimulation();
  // Stops the running simulation and waits for it, so that nothing of it outlives the window.
  void StopSimulation();
  void SimulationProgress(std::uint64_t id, int done, int total);
  void SimulationEnded(std::uint64_t id, const SimulationResult& result);

  AppContext* app_;
  const Game* game_;
  FairnessReport report_;
  std::string pictureRange_;  // the pictures' range line, Latin-1
  QDate newest_;              // the day of the newest draw held

  QComboBox* rangeBox_;
  QDateEdit* from_;
  QDateEdit* to_;
  QLabel* rangeText_;
  QLabel* verdict_;
  // The figures of the three tests.
  struct Figures {
    QLabel* expected;
    QLabel* chi2;
    QLabel* chi2Corrected;
    QLabel* df;
    QLabel* p;
    QLabel* pUncorrected;
    QLabel* pSimulated;
    QLabel* farthest;
    QLabel* farthestPSimulated;
    QLabel* band95;
    QLabel* bandAll;
    QLabel* outsideBand95;
    QLabel* skips;
    QLabel* skipsChi2;
    QLabel* skipsDf;
    QLabel* skipsPSimulated;
    QLabel* pairCount;
    QLabel* pairsExpected;
    QLabel* pairsChi2;
    QLabel* pairsDf;
    QLabel* pairsPSimulated;
  } figures_{};
  QTabWidget* tabs_;
  DrawingArea* countsArea_;
  DrawingArea* skipsArea_;
  QStandardItemModel* pairs_;
  QTableView* pairsTable_;
  QSpinBox* simulations_;
  QLineEdit* seed_;
  QPushButton* run_;
  QPushButton* cancel_;
  QProgressBar* progress_;
  QLabel* simulationStatus_;

  std::unique_ptr<Simulation> simulation_;
  std::uint64_t lastSimulationId_ = 0;
};

}  // namespace numerant
