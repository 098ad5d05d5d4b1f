#include "app/MainWindow.h"

#include "app/CommandTable.h"
#include "app/ViewTable.h"
#include "pictures/CommandIds.h"

namespace numerant {

MainWindow::MainWindow(AppContext& app)
    : AnalysisWindow(app, nullptr, QString::fromLatin1(ViewRowOf(View::Main).title),
                     ViewRowOf(View::Main).picture) {
  setObjectName(QString::fromLatin1(ViewRowOf(View::Main).name));
  SetPictureTable(ViewRowOf(View::Main).table);
  // Every window of the run dispatches through the one command table.
  app.SetSharedCommands(&RunSharedCommand);
  // The two columns close in like a V below the picture, "Exit Program" between their top rows.
  AddButtons({
      {cmd::kFrequencyAnalyses, "Frequency Analyses", 10, 260, 229, 35},
      {cmd::kRegressionAnalyses, "Regression Analyses", 30, 295, 229, 35},
      {cmd::kConjunctionAnalyses, "Conjunction Analyses", 50, 330, 229, 35},
      {cmd::kOverdueChart, "'OVERDUE' Chart", 70, 365, 229, 35},
      {cmd::kFrequencyChart, "Frequency Chart", 90, 400, 229, 35},
      {cmd::kPatterns, "Patterns", 399, 260, 229, 35},
      {cmd::kSkippingHabit, "Skipping Habit Table", 379, 295, 229, 35},
      {cmd::kArchives, "Archives and Trend Analyses", 359, 330, 229, 35},
      {cmd::kEnterData, "Enter New or Change Old Data", 339, 365, 229, 35},
      {cmd::kRandomGenerator, "Random Generator", 319, 400, 229, 35},
      {cmd::kExitProgram, "Exit Program", 259, 260, 120, 70},
  });
  LoadMenu(ViewRowOf(View::Main).menu);
  CheckPlayedGame(*this);
  State().ViewState = View::Main;
  PrepareSharedData(*this);
}

}  // namespace numerant
