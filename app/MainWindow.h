#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// The main window: the flag picture and the ten buttons that open the views, with
// "Exit Program" between their top rows. Building it prepares the data of the whole run.
class MainWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  explicit MainWindow(AppContext& app);
};

}  // namespace numerant
