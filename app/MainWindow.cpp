#include "app/MainWindow.h"

#include <QFont>
#include <QLabel>
#include <QStatusBar>

#include "app/CommandTable.h"
#include "app/ViewTable.h"
#include "history/DrawCalendar.h"
#include "history/NumberTexts.h"
#include "pictures/CommandIds.h"
#include "ui/DrawingArea.h"

namespace numerant {

std::string HeldDrawsText(const DrawStore& store, int today) {
  const Game& game = store.PlayedGame();
  const int held = store.DrawCount();
  std::string text = std::string(game.name) + ": ";
  text += held > 0 ? CountedText(held, "draw") + " to " + PlainDrawDateText(game, held - 1)
                   : std::string("no draws held");
  if (game.lastDraw) {
    // An ended game's history is whole when it holds the last draw.
    const int last = DayNumber(*game.lastDraw);
    if (held > 0 && DrawDay(game, held - 1) >= last) return text + ", when the game ended";
    return text + "; the game ended on " + PlainDrawDateText(game, DrawsBefore(game, last + 1) - 1);
  }
  constexpr int kWeek = 7;
  if (held == 0) return text + ". Draws \u2192 Update brings them.";
  if (today - DrawDay(game, held - 1) > kWeek)
    text += ". Draws \u2192 Update brings the draws since then.";
  return text;
}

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
  // A bar without a size grip, since the window keeps its size; the window grows by its height.
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("statusLine"));
  bar->setSizeGripEnabled(false);
  bar->setAccessibleName(QStringLiteral("Draws held"));
  status_ = new QLabel(bar);
  status_->setObjectName(QStringLiteral("heldDraws"));
  status_->setTextFormat(Qt::PlainText);
  // A size below the buttons' keeps the longest line (a count, a date and what to do) on the
  // window's width.
  QFont small = status_->font();
  if (small.pointSizeF() > 0) small.setPointSizeF(small.pointSizeF() * 0.9);
  status_->setFont(small);
  bar->addWidget(status_, 1);
  setStatusBar(bar);
  ShowHeldDraws();
  setFixedSize(DrawingArea::kWidth, height() + bar->sizeHint().height());
  CheckPlayedGame(*this);
  State().ViewState = View::Main;
  PrepareSharedData(*this);
  // A draw entered or changed, an import or update, another game: the status line follows.
  app.WatchHistories(this, [this](const Game&) { ShowHeldDraws(); });
}

MainWindow::~MainWindow() {
  App().StopWatching(this);
}

void MainWindow::ShowHeldDraws() {
  const QString text = QString::fromStdString(HeldDrawsText(Store(), DayNumber(App().Today())));
  status_->setText(text);
  status_->setAccessibleName(text);
}

}  // namespace numerant
