#pragma once

#include <string>

#include "ui/AnalysisWindow.h"

class QLabel;

namespace numerant {

// The status line under the main window's picture: the game played, the draws held and the day
// of the newest; for a game still drawn whose newest draw held is more than a week before today
// (a DayNumber), where the draws since come from; for a game that has ended, that it has.
std::string HeldDrawsText(const DrawStore& store, int today);

// The main window: the flag picture and the ten buttons that open the views, with
// "Exit Program" between their top rows, and under the picture the status line of the draws
// held. Building it prepares the data of the whole run.
class MainWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  explicit MainWindow(AppContext& app);
  ~MainWindow() override;

  const QLabel& StatusLine() const { return *status_; }
  // Tells the status line the draws held now, against the context's today.
  void ShowHeldDraws();

 private:
  QLabel* status_;
};

}  // namespace numerant
