/*
 * Tests whether the draws of a chosen range look like those of a fair game, and shows the result
 * as a verdict, two pictures, a table of pairs and their figures. A change of the range or of the
 * game's history leads to ShowTests, which computes the exact report into report_; the labels and
 * both pictures read that one report. P-values by simulation come from a worker thread that
 * reports back through queued calls, so report_ and the widgets are touched on the window's thread
 * alone. A run belongs to the report it was started for: new tests discard it, and closing or
 * destroying the window stops and joins it.
 */
#include "ui/FairnessWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <limits>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "history/NumberTexts.h"
#include "history/TimePeriod.h"
#include "pictures/CommandIds.h"
#include "pictures/FairnessPictures.h"
#include "pictures/PictureTables.h"
#include "ui/AppContext.h"
#include "ui/DrawingArea.h"
#include "ui/PictureActions.h"
#include "ui/TicketTexts.h"
#include "ui/ToolsHelpDialog.h"
#include "ui/WidgetParts.h"
#include "ui/WindowFit.h"

namespace numerant {

// One run of the simulations and the worker thread it runs on.
struct FairnessWindow::Simulation {
  // Carried by every queued message of the run, so that one still waiting in the event queue after
  // its run was stopped is told from those of a later run.
  std::uint64_t id = 0;
  int simulations = 0;
  std::uint64_t seed = 0;
  // Set on the window's thread and read on the worker's, hence atomic. The worker holds a pointer
  // to it, so the struct must stay alive until the thread is joined.
  std::atomic<bool> cancel{false};
  bool discarded = false;  // on the window's thread only
  // Must be joined before the struct is destroyed: destroying a std::thread that is still joinable
  // ends the program.
  std::thread thread;
};

namespace {

// The figures beside a picture: wide enough for the sentences to wrap into a few lines.
constexpr int kPanelWidth = 330;

const QString kNothingToTest =
    QStringLiteral("No draw is held in that range: there is nothing to test.");
const QString kNotRunText = QStringLiteral(
    "The skips and the pairs get their p-values only from simulated fair histories.");

// Positions in the vector that FairnessOutcomes returns. Their order must match the order in which
// it lists the tests, or a label would show the p-value of another test.
enum OutcomeOf { kCountsOutcome, kFarthestOutcome, kSkipsOutcome, kPairsOutcome };

QLabel* SentenceLabel(const char* name, QWidget* parent) {
  QLabel* label = ValueLabel(name, parent);
  label->setWordWrap(true);
  return label;
}

// "p = 0.745 +/- 0.0085 by 10,000 simulations", that none has run, or why the test cannot
// reject.
QString SimulatedText(const FairnessReport& report, const FairnessOutcome& outcome) {
  // Without a simulated p the text gives the reason why the test cannot reject, if there is one,
  // before it says that nothing was simulated: simulating would not help such a test.
  if (!outcome.simulatedP) {
    if (!outcome.CanReject())
      return QStringLiteral("cannot reject: ") + TextOf(outcome.cannotReject);
    return QStringLiteral("not simulated yet");
  }
  // Relies on report.simulated being set whenever an outcome has a simulated p; the optional is
  // not checked again here.
  const SimulationResult& simulated = *report.simulated;
  QString text = TextOf(PValueText(*outcome.simulatedP, outcome.margin) + " by " +
                        CountedText(simulated.done, "simulation"));
  // The count is of the histories finished, not of those asked for: a run of 10,000 stopped after
  // 3,200 speaks of 3,200 simulations and is marked as cancelled.
  if (simulated.cancelled) text += QStringLiteral(", cancelled");
  if (!outcome.CanReject())
    text += QStringLiteral("; cannot reject: ") + TextOf(outcome.cannotReject);
  return text;
}

// "1 fair history of 1 draw", "2,000 fair histories of 440 draws".
QString HistoriesText(int histories, int draws) {
  return TextOf(SimulatedHistoriesText(histories, draws));
}

QString PairText(const PairCount& pair) {
  return QStringLiteral("%1 and %2").arg(pair.a).arg(pair.b);
}

// A tab of a picture with its figures beside it.
QWidget* PicturePage(DrawingArea* area, QLayout* figures, QWidget* page) {
  auto* panel = new QWidget(page);
  panel->setFixedWidth(kPanelWidth);
  // The labels were made as children of the page; installing the form on the panel makes Qt hand
  // them over to the panel, which then owns the form as well.
  panel->setLayout(figures);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(area, 0, Qt::AlignTop);
  layout->addSpacing(8);
  layout->addWidget(panel, 1);
  return page;
}

// A tab page that asks for its whole natural size but scrolls when the screen has less room.
class PageScroller : public QScrollArea {
 public:
  explicit PageScroller(QWidget* page) {
    setWidget(page);
    // Lets the page grow with the viewport; the scroll bars come only when the viewport is smaller
    // than the page can shrink to.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
  }
  QSize sizeHint() const override {
    // Room for the upright scroll bar too, so that one bar never brings the other.
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
  }
};

QFormLayout* FigureForm() {
  auto* form = new QFormLayout;
  form->setContentsMargins(0, 0, 0, 0);
  // Gives the wrapping sentences the whole width left in the panel, whatever the platform's own
  // form style would do.
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return form;
}

}  // namespace

// Turns a period code into archive indexes, both ends included. A period of length 0 stands for
// the whole archive. Otherwise the start row of the two-year table, whose last row, 208, holds the
// newest draw, is moved to the archive: with 1000 draws, a start row of 105 gives 1000 - 209 + 105
// = 896, so draws 896 to 999. A history too short for the period starts at 0 instead of below it,
// and an empty one gives 0 to -1.
DrawRange FairnessPeriodDraws(int code, int drawCount) {
  if (PeriodLength(code) == 0) return {0, drawCount - 1};
  return {std::max(drawCount - DrawStore::kTwoYearRows + PeriodStartRow(code), 0), drawCount - 1};
}

// The text goes both beside the range box and into the pictures and their tables, so the empty
// range needs wording of its own: it has no first or last draw to take a date from.
std::string FairnessRangeText(const Game& game, const DrawRange& range) {
  if (range.Count() == 0) return "No draw is held in that range";
  return PlainDrawDateText(game, range.first) + " to " + PlainDrawDateText(game, range.last) +
         ": " + CountedText(range.Count(), "draw");
}

FairnessWindow::FairnessWindow(AppContext& app, const Game& game, QWidget* parent)
    : QWidget(parent), app_(&app), game_(&game) {
  setObjectName(QStringLiteral("FairnessWindow"));
  // Keeps it a window of its own even when a parent is given; Qt would otherwise place it inside
  // the parent.
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Is the Draw Fair? \u2013 ") + TextOf(game.name));

  // The draws tested.
  rangeBox_ = new QComboBox(this);
  rangeBox_->setObjectName(QStringLiteral("rangeBox"));
  rangeBox_->setAccessibleName(QStringLiteral("Draws tested"));
  // Entry 0 is period code 1, and so on; ChosenRange relies on this when it adds 1 to the entry.
  // The dates entry follows the periods, and kDateRangeEntry has to be its index.
  for (int code = 1; code <= kPeriodCount; ++code)
    rangeBox_->addItem(TextOf(TimePeriodOf(game, code).menuText));
  rangeBox_->addItem(QStringLiteral("From \u2026 to \u2026"));
  rangeBox_->setCurrentIndex(kFairnessOpeningPeriod - 1);
  auto* rangeLabel = new QLabel(QStringLiteral("&Draws:"), this);
  rangeLabel->setBuddy(rangeBox_);
  from_ = RangeDateEdit("fromDate", QStringLiteral("From"), this);
  to_ = RangeDateEdit("toDate", QStringLiteral("To"), this);
  auto* fromLabel = new QLabel(QStringLiteral("&from"), this);
  fromLabel->setBuddy(from_);
  auto* toLabel = new QLabel(QStringLiteral("&to"), this);
  toLabel->setBuddy(to_);
  rangeText_ = ValueLabel("rangeText", this);
  auto* rangeLine = new QHBoxLayout;
  rangeLine->addWidget(rangeLabel);
  rangeLine->addWidget(rangeBox_);
  rangeLine->addSpacing(12);
  rangeLine->addWidget(fromLabel);
  rangeLine->addWidget(from_);
  rangeLine->addWidget(toLabel);
  rangeLine->addWidget(to_);
  rangeLine->addSpacing(16);
  rangeLine->addWidget(rangeText_, 1);

  // In words, first: what a fair draw is, and what the tests say.
  QLabel* freshDraw = SentenceLabel("freshDraw", this);
  freshDraw->setText(TextOf(FreshDrawSentence(game.highest)));
  verdict_ = SentenceLabel("verdict", this);
  QFont verdictFont = verdict_->font();
  verdictFont.setBold(true);
  verdict_->setFont(verdictFont);
  // Room for the longest verdict, so that the tests below keep their place as it changes.
  verdict_->setMinimumHeight(3 * QFontMetrics(verdictFont).lineSpacing());
  verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The counts.
  auto* countsPage = new QWidget;
  // Painting reads report_ and pictureRange_ at the time of the paint, not copies taken now. After
  // new tests it is therefore enough to invalidate the area, and the table read by SetTable's
  // function matches the picture.
  countsArea_ = new DrawingArea(
      app.Font(),
      [this](Canvas& canvas) {
        PaintNumberCounts(canvas, report_.counts, kFairnessCountsTitle, pictureRange_);
      },
      [](int, int) {}, countsPage);
  countsArea_->SetTable(
      [this] { return NumberCountsTable(report_.counts, kFairnessCountsTitle, pictureRange_); });
  countsArea_->setObjectName(QStringLiteral("countsPicture"));
  countsArea_->setAccessibleName(QLatin1String(kFairnessCountsTitle));
  figures_.expected = ValueLabel("countsExpected", countsPage);
  figures_.chi2 = ValueLabel("countsChi2", countsPage);
  figures_.chi2Corrected = ValueLabel("countsChi2Corrected", countsPage);
  figures_.df = ValueLabel("countsDf", countsPage);
  figures_.p = ValueLabel("countsP", countsPage);
  figures_.pUncorrected = ValueLabel("countsPUncorrected", countsPage);
  figures_.pSimulated = SentenceLabel("countsPSimulated", countsPage);
  figures_.farthest = SentenceLabel("farthest", countsPage);
  figures_.farthestPSimulated = SentenceLabel("farthestPSimulated", countsPage);
  figures_.band95 = ValueLabel("band95", countsPage);
  figures_.bandAll = ValueLabel("bandAll", countsPage);
  figures_.outsideBand95 = SentenceLabel("outsideBand95", countsPage);
  QLabel* pSentence = SentenceLabel("pValueSentence", countsPage);
  pSentence->setText(TextOf(PValueSentence(game.highest)));
  QFormLayout* countsForm = FigureForm();
  countsForm->addRow(QStringLiteral("Expected count E:"), figures_.expected);
  countsForm->addRow(QStringLiteral("X\u00B2:"), figures_.chi2);
  countsForm->addRow(QStringLiteral("Corrected X\u00B2c:"), figures_.chi2Corrected);
  // With 49 numbers the tip reads X²·48/43. Six different numbers leave the drum at each draw, so
  // the counts vary less than independent ones and X² averages 43 over fair histories; the factor
  // brings that to 48, the mean of a chi-square with 48 degrees of freedom.
  figures_.chi2Corrected->setToolTip(
      QStringLiteral("X\u00B2c = X\u00B2\u00B7%1/%2").arg(game.highest - 1).arg(game.highest - 6));
  countsForm->addRow(QStringLiteral("Degrees of freedom:"), figures_.df);
  countsForm->addRow(QStringLiteral("Corrected test:"), figures_.p);
  countsForm->addRow(QStringLiteral("Uncorrected test:"), figures_.pUncorrected);
  countsForm->addRow(QStringLiteral("By simulation:"), figures_.pSimulated);
  countsForm->addRow(QStringLiteral("Farthest out:"), figures_.farthest);
  countsForm->addRow(QStringLiteral("By simulation:"), figures_.farthestPSimulated);
  countsForm->addRow(QStringLiteral("95 % band:"), figures_.band95);
  countsForm->addRow(QStringLiteral("Band for all %1:").arg(game.highest), figures_.bandAll);
  countsForm->addRow(figures_.outsideBand95);
  countsForm->addItem(new QSpacerItem(0, 8));
  countsForm->addRow(pSentence);

  // The skips.
  auto* skipsPage = new QWidget;
  skipsArea_ = new DrawingArea(
      app.Font(),
      [this](Canvas& canvas) {
        PaintSkips(canvas, report_.skips, kFairnessSkipsTitle, pictureRange_);
      },
      [](int, int) {}, skipsPage);
  skipsArea_->SetTable(
      [this] { return SkipsTable(report_.skips, kFairnessSkipsTitle, pictureRange_); });
  skipsArea_->setObjectName(QStringLiteral("skipsPicture"));
  skipsArea_->setAccessibleName(QLatin1String(kFairnessSkipsTitle));
  figures_.skips = ValueLabel("skipCount", skipsPage);
  figures_.skipsChi2 = ValueLabel("skipsChi2", skipsPage);
  figures_.skipsDf = ValueLabel("skipsDf", skipsPage);
  figures_.skipsPSimulated = SentenceLabel("skipsPSimulated", skipsPage);
  QFormLayout* skipsForm = FigureForm();
  skipsForm->addRow(QStringLiteral("Skips:"), figures_.skips);
  skipsForm->addRow(QStringLiteral("X\u00B2:"), figures_.skipsChi2);
  skipsForm->addRow(QStringLiteral("Degrees of freedom:"), figures_.skipsDf);
  skipsForm->addRow(QStringLiteral("By simulation:"), figures_.skipsPSimulated);

  // The pairs.
  auto* pairsPage = new QWidget;
  figures_.pairCount = ValueLabel("pairCount", pairsPage);
  figures_.pairsExpected = ValueLabel("pairsExpected", pairsPage);
  figures_.pairsChi2 = ValueLabel("pairsChi2", pairsPage);
  figures_.pairsDf = ValueLabel("pairsDf", pairsPage);
  figures_.pairsPSimulated = SentenceLabel("pairsPSimulated", pairsPage);
  QLabel* pairsWarning = SentenceLabel("pairsWarning", pairsPage);
  pairsWarning->setText(TextOf(PairsWarning(game.highest)));
  QFormLayout* pairsForm = FigureForm();
  pairsForm->addRow(QStringLiteral("Pairs:"), figures_.pairCount);
  pairsForm->addRow(QStringLiteral("Expected count:"), figures_.pairsExpected);
  pairsForm->addRow(QStringLiteral("X\u00B2:"), figures_.pairsChi2);
  pairsForm->addRow(QStringLiteral("Degrees of freedom:"), figures_.pairsDf);
  pairsForm->addRow(QStringLiteral("By simulation:"), figures_.pairsPSimulated);
  pairsForm->addItem(new QSpacerItem(0, 8));
  pairsForm->addRow(pairsWarning);
  pairs_ = new QStandardItemModel(0, 4, this);
  pairs_->setHorizontalHeaderLabels({QStringLiteral("Most frequent"), QStringLiteral("Times"),
                                     QStringLiteral("Least frequent"), QStringLiteral("Times")});
  pairsTable_ = new QTableView(pairsPage);
  pairsTable_->setObjectName(QStringLiteral("pairsTable"));
  pairsTable_->setAccessibleName(QStringLiteral("The most and least frequent pairs"));
  pairsTable_->setModel(pairs_);
  pairsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  pairsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pairsTable_->setAlternatingRowColors(true);
  pairsTable_->verticalHeader()->hide();
  pairsTable_->verticalHeader()->setDefaultSectionSize(pairsTable_->fontMetrics().height() + 8);
  // No bars are needed because ShowTests fixes the table's size to its contents each time it fills
  // the rows.
  pairsTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pairsTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* pairsFigures = new QWidget(pairsPage);
  pairsFigures->setFixedWidth(kPanelWidth + 80);
  pairsFigures->setLayout(pairsForm);
  auto* pairsLayout = new QHBoxLayout(pairsPage);
  pairsLayout->addWidget(pairsFigures, 0, Qt::AlignTop);
  pairsLayout->addSpacing(16);
  pairsLayout->addWidget(pairsTable_, 0, Qt::AlignTop);
  pairsLayout->addStretch(1);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tests"));
  // The shortcut scope is the page with its children, so the same keys can serve both pictures:
  // the page that holds the focus answers. With a window-wide scope Qt would find the two
  // ambiguous and trigger neither as usual.
  for (auto [area, page, title] : {std::tuple(countsArea_, countsPage, kFairnessCountsTitle),
                                   std::tuple(skipsArea_, skipsPage, kFairnessSkipsTitle)})
    AddPictureActions(
        *area, *page, Qt::WidgetWithChildrenShortcut,
        [title = title] { return QString::fromLatin1(title); }, app, &game);
  // Each picture keeps its pixels; on a small screen its page scrolls instead.
  tabs_->addTab(new PageScroller(PicturePage(countsArea_, countsForm, countsPage)),
                QStringLiteral("C&ounts"));
  tabs_->addTab(new PageScroller(PicturePage(skipsArea_, skipsForm, skipsPage)),
                QStringLiteral("&Skips"));
  tabs_->addTab(new PageScroller(pairsPage), QStringLiteral("&Pairs"));

  // The simulations.
  auto* simulationBox = new QGroupBox(QStringLiteral("P-values by simulation"), this);
  simulations_ = new QSpinBox(simulationBox);
  simulations_->setObjectName(QStringLiteral("simulationCount"));
  simulations_->setAccessibleName(QStringLiteral("Simulations"));
  simulations_->setRange(1, kMostSimulations);
  simulations_->setValue(kDefaultSimulations);
  simulations_->setGroupSeparatorShown(true);
  // The step follows the size of the value: at 25,000 an arrow moves by 1,000, at 250 by 10.
  simulations_->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
  auto* simulationsLabel = new QLabel(QStringLiteral("Si&mulations:"), simulationBox);
  simulationsLabel->setBuddy(simulations_);
  seed_ = new QLineEdit(QString::number(kDefaultSimulationSeed), simulationBox);
  seed_->setObjectName(QStringLiteral("seed"));
  seed_->setAccessibleName(QStringLiteral("Seed"));
  seed_->setToolTip(QStringLiteral("The same seed gives the same simulated histories"));
  DescribeInput(*seed_, QStringLiteral("The seed of the simulated histories, 0 to "
                                       "9007199254740991; the same seed gives the same p-values"));
  DescribeInput(*simulations_, QStringLiteral("How many fair histories are simulated"));
  // Digits only, as many as the largest seed has; SimulationSeedOf judges the value, as for --seed.
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,16}")), seed_));
  seed_->setMaximumWidth(seed_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 18);
  auto* seedLabel = new QLabel(QStringLiteral("S&eed:"), simulationBox);
  seedLabel->setBuddy(seed_);
  run_ = new QPushButton(QStringLiteral("&Run Simulations"), simulationBox);
  run_->setObjectName(QStringLiteral("runSimulations"));
  cancel_ = new QPushButton(QStringLiteral("C&ancel"), simulationBox);
  cancel_->setObjectName(QStringLiteral("cancelSimulations"));
  cancel_->setAccessibleName(QStringLiteral("Cancel the simulations"));
  progress_ = new QProgressBar(simulationBox);
  progress_->setObjectName(QStringLiteral("simulationProgress"));
  progress_->setAccessibleName(QStringLiteral("Simulation progress"));
  progress_->setValue(0);
  simulationStatus_ = SentenceLabel("simulationStatus", simulationBox);
  auto* simulationLine = new QHBoxLayout;
  simulationLine->addWidget(simulationsLabel);
  simulationLine->addWidget(simulations_);
  simulationLine->addSpacing(12);
  simulationLine->addWidget(seedLabel);
  simulationLine->addWidget(seed_);
  simulationLine->addSpacing(12);
  simulationLine->addWidget(run_);
  simulationLine->addWidget(progress_, 1);
  simulationLine->addWidget(cancel_);
  auto* simulationLayout = new QVBoxLayout(simulationBox);
  simulationLayout->addLayout(simulationLine);
  simulationLayout->addWidget(simulationStatus_);

  // Made before Close, so that Tab reaches them as they stand, left to right.
  QPushButton* help = AddHelp(*this, [this] { app_->ShowHelp(this, cmd::kDrawFairnessHelp); });
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setAccessibleName(QStringLiteral("Close"));
  auto* foot = new QHBoxLayout;
  foot->addWidget(help);
  foot->addStretch(1);
  foot->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rangeLine);
  layout->addWidget(freshDraw);
  layout->addWidget(verdict_);
  layout->addWidget(tabs_);
  layout->addWidget(simulationBox);
  layout->addLayout(foot);

  // Connected only now, after every label, table and area exists: ShowTests writes to all of them,
  // and the setCurrentIndex above would already have called it.
  connect(rangeBox_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    from_->setEnabled(entry == kDateRangeEntry);
    to_->setEnabled(entry == kDateRangeEntry);
    ShowTests();
  });
  for (QDateEdit* edit : {from_, to_})
    connect(edit, &QDateEdit::dateChanged, this, [this] {
      // While a period is chosen the dates have no part in the range, so a change of them must
      // neither repeat the tests nor discard a running simulation.
      if (rangeBox_->currentIndex() == kDateRangeEntry) ShowTests();
    });
  connect(run_, &QPushButton::clicked, this, &FairnessWindow::RunSimulations);
  connect(cancel_, &QPushButton::clicked, this, &FairnessWindow::CancelSimulations);
  connect(seed_, &QLineEdit::textChanged, this, &FairnessWindow::UpdateSimulationControls);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Escape stops a running simulation first, as in a progress dialog, and then closes.
  auto* escape = new QShortcut(QKeySequence::Cancel, this);
  // Cancel is enabled only until a run is cancelled or discarded. A second Escape, pressed while
  // the worker is still finishing, therefore closes the window, and closeEvent then waits for the
  // worker.
  connect(escape, &QShortcut::activated, this, [this] {
    if (cancel_->isEnabled())
      CancelSimulations();
    else
      QWidget::close();
  });

  StartOnFirstDraw(*from_, *to_, game);
  // Games are compared by address, so the window has to be given the same Game object that the
  // notice will name, and that object must outlive the window.
  app.WatchHistories(this, [this](const Game& changed) {
    if (&changed == game_) Retest();
  });
  // Fills the window for the first time. It comes before FitOnScreen because the size hint depends
  // on the texts and on the fixed size that ShowTests gives the pairs table.
  Retest();
  rangeBox_->setFocus();
  ReturnPressesFocusedButtons(*this);
  FitOnScreen(*this, sizeHint());
}

// The watch ends first, so that no notice reaches a window being taken down. The worker is then
// joined while the members still exist, since it uses the window's address and the cancel flag;
// messages it posted but that were not delivered go with the QObject.
FairnessWindow::~FairnessWindow() {
  app_->StopWatching(this);
  StopSimulation();
}

// Stops the run at once rather than by its queued end, so the controls are brought up to date
// here: the SimulationEnded message that may still arrive finds no simulation and does nothing.
// Closing waits until the worker notices the cancel flag.
void FairnessWindow::closeEvent(QCloseEvent* event) {
  if (simulation_) {
    StopSimulation();
    progress_->reset();
    simulationStatus_->setText(QStringLiteral("The simulation stopped when the window closed."));
    UpdateSimulationControls();
  }
  QWidget::closeEvent(event);
}

// Run at the start and after each change of this game's history. The date edits are brought in
// line first, because ShowTests reads them through ChosenRange. A history that is not held counts
// as one without draws.
void FairnessWindow::Retest() {
  const DrawStore* history = app_->HeldHistory(*game_);
  const int drawCount = history != nullptr ? static_cast<int>(history->DrawArchive().size()) : 0;
  FollowNewestDraw(*from_, *to_, *game_, drawCount, newest_);
  ShowTests();
}

// Works out the range afresh from the inputs and the present history, so a period moves along when
// a draw is added. Both branches take the draw count, which keeps the range within the archive.
DrawRange FairnessWindow::ChosenRange() const {
  const DrawStore* history = app_->HeldHistory(*game_);
  const int drawCount = history != nullptr ? static_cast<int>(history->DrawArchive().size()) : 0;
  const int entry = rangeBox_->currentIndex();
  if (entry == kDateRangeEntry)
    return DrawsBetween(*game_, drawCount, DayOf(from_->date()), DayOf(to_->date()));
  return FairnessPeriodDraws(entry + 1, drawCount);
}

// The one place where the exact tests are run. It replaces the whole report and then brings every
// figure, both pictures and the controls in line with it. A running simulation was asked for the
// former draws, so it is discarded before the report changes; the status text is reset only when
// none runs, as DiscardSimulation writes its own.
void FairnessWindow::ShowTests() {
  if (simulation_) {
    DiscardSimulation();
  } else {
    progress_->reset();
    simulationStatus_->setText(kNotRunText);
  }
  const DrawStore* history = app_->HeldHistory(*game_);
  const std::span<const DrawRecord> archive =
      history != nullptr ? std::span<const DrawRecord>(history->DrawArchive())
                         : std::span<const DrawRecord>();
  // ChosenRange looks up the same held history as the lines above, so the indexes of the range fit
  // the archive passed with it. An empty archive goes with an empty range.
  report_ = ExactFairness(*game_, archive, ChosenRange());
  pictureRange_ = FairnessRangeText(*game_, report_.range);
  rangeText_->setText(TextOf(pictureRange_));
  // The draws the range holds are read with each of its inputs.
  DescribeInput(*rangeBox_,
                QStringLiteral("The draws tested: a period of the game, or the dates beside it"),
                rangeText_->text());
  DescribeInput(*from_, QStringLiteral("The first day of the dates tested"), rangeText_->text());
  DescribeInput(*to_, QStringLiteral("The last day of the dates tested"), rangeText_->text());

  const bool any = report_.range.Count() > 0;
  // Hides the figures of an empty range behind one common text. The argument is still worked out
  // before the call, so the text functions below also run on the report of an empty range and have
  // to cope with it.
  const auto show = [any](QLabel* label, const QString& text) {
    label->setText(any ? text : kNoneText);
  };
  const CountsTest& counts = report_.counts;
  show(figures_.expected,
       TextOf(GroupedFixed(counts.expected, 2)) + QStringLiteral(" for each number"));
  show(figures_.chi2, TextOf(GroupedFixed(counts.chi2, 2)));
  show(figures_.chi2Corrected, TextOf(GroupedFixed(counts.chi2Corrected, 2)));
  show(figures_.df, CountText(counts.df));
  // Copied, since the vector it comes from is gone at the end of the statement. The element is
  // read for an empty range too, so FairnessOutcomes must return its entries even then.
  const FairnessOutcome countsOutcome = FairnessOutcomes(report_)[kCountsOutcome];
  // Two reasons leave the chi-square without a p. One draw gives the same X² whichever six numbers
  // it holds, so it can show nothing. With few draws the expected count is too low: of 49 numbers,
  // 40 draws expect 40·6/49 = 4.90 of each, 41 draws 5.02.
  const QString noChi2 =
      counts.draws == 1 ? QStringLiteral("cannot reject: ") + TextOf(countsOutcome.cannotReject)
                        : QStringLiteral("no p: each number is expected fewer than 5 times");
  show(figures_.p, counts.Chi2Holds() && counts.draws > 1 ? TextOf(PValueText(counts.p)) : noChi2);
  show(figures_.pUncorrected,
       counts.Chi2Holds() && counts.draws > 1 ? TextOf(PValueText(counts.pUncorrected)) : noChi2);
  // The farthest number counts from 1 and 0 means none, hence the test before the index: number 49
  // stands at index 48.
  if (any && counts.farthest > 0) {
    const NumberCount& far = counts.numbers[static_cast<std::size_t>(counts.farthest - 1)];
    // The replacement takes the "p " off the number's own p-value, so that "p = 0.031" reads "(own
    // = 0.031)"; the last p keeps it. The three texts are put in by one arg call, which does not
    // search the texts it has just inserted for further markers.
    figures_.farthest->setText(
        QStringLiteral("%1, drawn %2 (own %3); some number this far out: %4")
            .arg(far.number)
            .arg(CountText(far.count),
                 TextOf(PValueText(counts.smallestP)).replace(QStringLiteral("p "), QString()),
                 TextOf(PValueText(counts.farthestP))));
  } else {
    figures_.farthest->setText(kNoneText);
  }
  // In a fair game every number has the same expected count and so the same bands; those of the
  // first number stand for all. The default value covers a report without numbers.
  const NumberCount shared = counts.numbers.empty() ? NumberCount{} : counts.numbers.front();
  show(figures_.band95, TextOf(BandText(shared.band95)));
  show(figures_.bandAll, TextOf(BandText(shared.bandAll)));
  figures_.outsideBand95->setText(any ? TextOf(OutsideBand95Sentence(counts)) : QString());

  const SkipsTest& skips = report_.skips;
  show(figures_.skips, TextOf(Thousands(skips.skips)));
  show(figures_.skipsChi2, TextOf(GroupedFixed(skips.chi2, 2)));
  show(figures_.skipsDf, CountText(skips.df));

  const PairsTest& pairs = report_.pairs;
  // Depends on the game and not on the draws, so it is shown for an empty range as well: 49
  // numbers make 49·48/2 = 1176 pairs.
  figures_.pairCount->setText(
      TextOf(Thousands(static_cast<long long>(game_->highest) * (game_->highest - 1) / 2)));
  show(figures_.pairsExpected,
       TextOf(GroupedFixed(pairs.expected, 2)) + QStringLiteral(" for each pair"));
  show(figures_.pairsChi2, TextOf(GroupedFixed(pairs.chi2, 2)));
  show(figures_.pairsDf, CountText(pairs.df));
  // Removes the rows alone; clear() would take the column headings with them.
  pairs_->removeRows(0, pairs_->rowCount());
  if (any) {
    // The two lists may differ in length. The shorter one is filled up with blank cells, so the
    // least frequent pairs stay in the third and fourth columns.
    const std::size_t rows = std::max(pairs.most.size(), pairs.least.size());
    for (std::size_t row = 0; row < rows; ++row) {
      QList<QStandardItem*> cells;
      for (const std::vector<PairCount>* side : {&pairs.most, &pairs.least}) {
        if (row < side->size()) {
          cells << Cell(PairText((*side)[row]))
                << Cell(CountText((*side)[row].count), Qt::AlignRight);
        } else {
          cells << Cell(QString()) << Cell(QString());
        }
      }
      pairs_->appendRow(cells);
    }
  }
  pairsTable_->resizeColumnsToContents();
  // A few rows: the table shows them all, without scroll bars.
  const int frame = 2 * pairsTable_->frameWidth();
  // The hidden vertical header still keeps the row heights, so its length is that of all rows
  // together: 10 rows of 24 pixels give 240. The columns must be resized before this, as the width
  // is taken from them.
  pairsTable_->setFixedSize(
      pairsTable_->horizontalHeader()->length() + frame,
      pairsTable_->horizontalHeader()->height() + pairsTable_->verticalHeader()->length() + frame);

  countsArea_->InvalidateAll();
  skipsArea_->InvalidateAll();
  ShowSimulated();
  UpdateSimulationControls();
}

// Writes just what simulations can change: the verdict and the four simulated p-values.
// SimulationEnded calls it alone, so the exact figures and the pictures are not worked out again.
void FairnessWindow::ShowSimulated() {
  const bool any = report_.range.Count() > 0;
  // Each test's own p stands in the figures beside its picture.
  verdict_->setText(any ? TextOf(VerdictSummaryText(report_)) : kNothingToTest);
  const std::vector<FairnessOutcome> outcomes = FairnessOutcomes(report_);
  const auto show = [&](QLabel* label, OutcomeOf which) {
    label->setText(any ? SimulatedText(report_, outcomes[static_cast<std::size_t>(which)])
                       : kNoneText);
  };
  show(figures_.pSimulated, kCountsOutcome);
  show(figures_.farthestPSimulated, kFarthestOutcome);
  show(figures_.skipsPSimulated, kSkipsOutcome);
  show(figures_.pairsPSimulated, kPairsOutcome);
}

// The validator lets through an empty text and any 16 digits, such as 9999999999999999, which is
// above the largest seed, 9007199254740991. Nullopt keeps Run disabled. The byte array is held in
// a variable because the view points into it.
std::optional<std::uint64_t> FairnessWindow::ChosenSeed() const {
  const QByteArray digits = seed_->text().toLatin1();
  return SimulationSeedOf(
      std::string_view(digits.constData(), static_cast<std::size_t>(digits.size())));
}

// A run counts as running until its worker is joined, also after it was cancelled or discarded.
// Run thus stays off while the old worker finishes, and there is one worker at a time. Call this
// after each change of the simulation, the range or the seed.
void FairnessWindow::UpdateSimulationControls() {
  const bool running = simulation_ != nullptr;
  run_->setEnabled(!running && report_.range.Count() > 0 && ChosenSeed().has_value());
  simulations_->setEnabled(!running);
  seed_->setEnabled(!running);
  cancel_->setEnabled(running && !simulation_->discarded && !simulation_->cancel.load());
}

void FairnessWindow::RunSimulations() {
  const std::optional<std::uint64_t> seed = ChosenSeed();
  if (simulation_ || report_.range.Count() == 0 || !seed) return;
  auto simulation = std::make_unique<Simulation>();
  simulation->id = ++lastSimulationId_;
  simulation->simulations = simulations_->value();
  simulation->seed = *seed;
  // Built on the window's thread and copied into the worker's function, so that the worker does
  // not read report_, which ShowTests may replace meanwhile.
  const SimulationRequest request = RequestFor(report_, simulation->simulations, *seed);
  const std::uint64_t id = simulation->id;
  // Points into the heap object and not to the local pointer, so it stays valid when the
  // unique_ptr is moved into simulation_ below.
  const std::atomic<bool>* cancel = &simulation->cancel;
  try {
    // The worker only posts to the window, which waits for it before it goes.
    simulation->thread = std::thread([this, id, request, cancel] {
      // Simulate and its progress function run on the worker. A queued invokeMethod copies the
      // values and has the window's own thread make the call, since widgets may not be touched
      // from here.
      const SimulationResult result = Simulate(
          request,
          [this, id](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, id, done, total] { SimulationProgress(id, done, total); },
                Qt::QueuedConnection);
          },
          cancel);
      QMetaObject::invokeMethod(
          this, [this, id, result] { SimulationEnded(id, result); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error& error) {
    // simulation_ has not been set yet, so the local object is simply freed and the window stays
    // ready for another try.
    simulationStatus_->setText(QStringLiteral("The simulation could not start: ") +
                               QString::fromLocal8Bit(error.what()));
    return;
  }
  // Set after the thread has started, yet no message can miss it: queued calls are delivered by
  // the event loop, which runs again only after this method has returned.
  simulation_ = std::move(simulation);
  progress_->setRange(0, simulation_->simulations);
  progress_->setValue(0);
  simulationStatus_->setText(
      QStringLiteral("Simulating %1\u2026")
          .arg(HistoriesText(simulation_->simulations, report_.range.Count())));
  UpdateSimulationControls();
}

// Only asks the worker to stop and returns at once. The run ends through SimulationEnded as usual,
// which keeps the histories finished so far, unlike those of a discarded run.
void FairnessWindow::CancelSimulations() {
  if (!simulation_ || simulation_->discarded) return;
  simulation_->cancel = true;
  simulationStatus_->setText(QStringLiteral("Cancelling\u2026"));
  UpdateSimulationControls();
}

// Does not wait for the worker, so changing the range never blocks the window. The object stays in
// simulation_ until SimulationEnded joins the thread; until then its progress is ignored.
void FairnessWindow::DiscardSimulation() {
  if (!simulation_) return;
  simulation_->cancel = true;
  simulation_->discarded = true;
  progress_->reset();
  simulationStatus_->setText(QStringLiteral(
      "The draws tested changed: the simulation stops, and its result is set aside."));
}

// Blocks the window's thread until the worker returns, which is what closing and destroying need:
// after this no worker uses the window. The join has to come before the reset, which destroys the
// thread object and the cancel flag.
void FairnessWindow::StopSimulation() {
  if (!simulation_) return;
  simulation_->cancel = true;
  if (simulation_->thread.joinable()) simulation_->thread.join();
  simulation_.reset();
}

// Drops messages of a stopped or earlier run, and those of a discarded one, whose bar has been
// reset and must not start to fill again.
void FairnessWindow::SimulationProgress(std::uint64_t id, int done, int total) {
  if (!simulation_ || simulation_->id != id || simulation_->discarded) return;
  progress_->setMaximum(total);
  progress_->setValue(done);
}

void FairnessWindow::SimulationEnded(std::uint64_t id, const SimulationResult& result) {
  if (!simulation_ || simulation_->id != id) return;
  // The worker posts its end last: it has nothing left to do but return.
  simulation_->thread.join();
  // Leaves simulation_ null, so that UpdateSimulationControls below enables Run again, while the
  // ended run's count and seed can still be read.
  const std::unique_ptr<Simulation> ended = std::move(simulation_);
  if (ended->discarded) {
    simulationStatus_->setText(
        QStringLiteral("The draws tested changed: the simulation stopped, and its result was set "
                       "aside."));
  } else {
    // ShowTests discards a running simulation whenever it replaces report_, so a result that gets
    // here belongs to the report now held and can be stored in it.
    report_.simulated = result;
    report_.simulations = ended->simulations;
    report_.seed = ended->seed;
    progress_->setValue(result.done);
    const QString seed = QString::number(ended->seed);
    // A cancelled run names both counts, as in "Cancelled after 320 of 900 simulations, seed 7.";
    // the seed is given so that the same run can be repeated.
    simulationStatus_->setText(
        result.cancelled ? QStringLiteral("Cancelled after %1 of %2, seed %3.")
                               .arg(CountText(result.done),
                                    TextOf(CountedText(ended->simulations, "simulation")), seed)
                         : QStringLiteral("%1 simulated, seed %2.")
                               .arg(HistoriesText(result.done, report_.range.Count()), seed));
    ShowSimulated();
  }
  UpdateSimulationControls();
}

}  // namespace numerant
