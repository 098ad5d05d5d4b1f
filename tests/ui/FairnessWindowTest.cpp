/*
 * Tests the fairness window from the choice of draws to the finished simulation. A range or
 * history change must refresh the exact figures, labels and pictures at once, and the tests
 * recompute many of these with TestCounts, TestSkips and TestPairs on the same draws. Simulations
 * run in worker threads and report through the event loop, so a test must pump events with
 * WaitUntil before it can see progress or an end. StartLongRun sets up the cases that interrupt a
 * run by cancelling, closing, deleting or changing the draws; each of them has to stop the run
 * itself.
 */
#include "ui/FairnessWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QThread>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "history/Fairness.h"
#include "history/FairnessReport.h"
#include "history/NumberTexts.h"
#include "pictures/FairnessPictures.h"
#include "support/BothGames.h"
#include "support/PictureComparison.h"
#include "ui/AppContext.h"
#include "ui/DrawingArea.h"
#include "ui/TicketTexts.h"

namespace numerant {
namespace {

using picture_comparison::ReferencePath;
using picture_comparison::SamePixels;

// Positions in the window's range box. Inserting or reordering entries there means changing these
// too.
constexpr int kPastTwoYears = 0;
constexpr int kPastSixWeeks = 4;
constexpr int kEveryDraw = 5;
// Far more than a test lets finish: such a run is stopped by the test.
constexpr int kLongRun = 1'000'000;

// A missing label gives a text that no expectation matches, so the check fails readably instead of
// crashing.
std::string LabelText(const QWidget& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(QLatin1String(name));
  return label != nullptr ? label->text().toStdString() : std::string("<no label>");
}

// A figure's label without the commas that group its thousands.
std::string Ungrouped(const QWidget& window, const char* name) {
  std::string text = LabelText(window, name);
  std::erase(text, ',');
  return text;
}

// Lets the event loop run until the condition holds; false when it does not within the time.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 60'000) {
  // The condition is tested before the clock, so one that already holds returns true without
  // processing events. The test's thread is also the window's, so anything the workers post
  // arrives only while processEvents runs here; the short sleep keeps the loop from taking a whole
  // core from them.
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// The first `draws` draws of the game's built-in history.
DrawStore FirstDraws(const Game& game, int draws) {
  // The draws are copied into a new vector, so the result does not depend on builtIn, which ends
  // with this function. At most as many draws as the built-in history holds may be asked for.
  const DrawStore builtIn(game);
  return DrawStore(game, std::vector<DrawRecord>(builtIn.DrawArchive().begin(),
                                                 builtIn.DrawArchive().begin() + draws));
}

// Starts a simulation far too long to end by itself and waits until it has reported progress,
// which the window can only show while its event loop runs beside the workers.
testing::AssertionResult StartLongRun(FairnessWindow& window) {
  // A spin box clamps to its maximum, so the box has to allow a million for the run to be as long
  // as intended.
  window.SimulationsBox()->setValue(kLongRun);
  QTest::mouseClick(window.RunButton(), Qt::LeftButton);
  // Checked before any event is processed: the click itself must put the window into the running
  // state.
  if (!window.Simulating()) return testing::AssertionFailure() << "no simulation started";
  if (!WaitUntil([&] { return window.Progress()->value() > 0; }))
    return testing::AssertionFailure() << "no progress shown";
  // Progress at the full count would mean there is nothing left to interrupt, and the caller's
  // checks would prove nothing.
  if (window.Progress()->value() >= kLongRun)
    return testing::AssertionFailure() << "the long run ended by itself";
  return testing::AssertionSuccess();
}

class FairnessWindowTest : public testing::Test {
 protected:
  AppContext app_{DrawStore(Game650()), [] { return TimeOfDay{}; }};
};

// What the window must show for one game's whole history. The texts are compared exactly, apart
// from outside, which is matched only at the start of its label.
struct WorkedExample {
  // A pointer to the function that returns the game, called when the example runs.
  const Game& (*game)();
  const char* title;
  std::string range;
  const char* expected;
  const char* chi2;
  // The six numbers of a draw all differ, which makes the counts spread less than independent ones
  // would. The correction scales chi2 up by (n - 1) / (n - 6): for 50 numbers 37.80 x 49 / 44 =
  // 42.10.
  const char* chi2Corrected;
  const char* df;
  // Belongs to the corrected chi2, which is the larger one, so this p lies below pUncorrected:
  // 0.747 against 0.877.
  const char* p;
  const char* pUncorrected;
  const char* band95;
  const char* bandAll;
  const char* outside;  // how the sentence of the numbers outside their 95 % band starts
  const char* pairCount;
  const char* pairsExpected;
  const char* pairsDf;
};

TEST(FairnessWindowWorkedExamples, EveryDrawOfEachGameShowsItsFigures) {
  // Expected counts follow from the draws: 440 x 6 / 50 = 52.80 for a number, and with 15 pairs in
  // a draw 440 x 15 / 1,225 = 5.39 for a pair. For 54 numbers 1,720 x 6 / 54 = 191.11 and 1,720 x
  // 15 / 1,431 = 18.03.
  const WorkedExample examples[] = {
      {Game650, "Is the Draw Fair? \u2013 Texas 'Lotto 6/50'",
       "Saturday November 14, 1992 to Wednesday January 29, 1997: 440 draws",
       "52.80 for each number", "37.80", "42.10", "49", "p = 0.747", "p = 0.877", "40 to 67",
       "32 to 76", "", "1,225", "5.39 for each pair", "975"},
      {Game654, "Is the Draw Fair? \u2013 Texas 'Lotto 6/54'",
       "Wednesday July 19, 2000 to " + PlainDrawDateText(Game654(), 1719) + ": 1,720 draws",
       "191.11 for each number", "53.41", "58.97", "53", "p = 0.266", "p = 0.458", "166 to 217",
       "149 to 236", "2 numbers lie outside their own 95 % band", "1,431", "18.03 for each pair",
       "1,161"},
  };
  for (const WorkedExample& example : examples) {
    const Game& game = example.game();
    AppContext app(DrawStore(game), [] { return TimeOfDay{}; });
    const FairnessWindow window(app, game);
    SCOPED_TRACE(std::string(game.id));
    EXPECT_EQ(window.objectName().toStdString(), "FairnessWindow");
    EXPECT_EQ(window.windowTitle().toStdString(), example.title);
    EXPECT_EQ(window.RangeBox()->currentIndex(), kEveryDraw);
    EXPECT_EQ(LabelText(window, "rangeText"), example.range);
    EXPECT_EQ(LabelText(window, "countsExpected"), example.expected);
    EXPECT_EQ(LabelText(window, "countsChi2"), example.chi2);
    EXPECT_EQ(LabelText(window, "countsChi2Corrected"), example.chi2Corrected);
    EXPECT_EQ(LabelText(window, "countsDf"), example.df);
    EXPECT_EQ(LabelText(window, "countsP"), example.p);
    EXPECT_EQ(LabelText(window, "countsPUncorrected"), example.pUncorrected);
    EXPECT_EQ(LabelText(window, "band95"), example.band95);
    EXPECT_EQ(LabelText(window, "bandAll"), example.bandAll);
    // A search from the end that may start no later than position 0 can match only at the very
    // beginning, so this tests a prefix.
    EXPECT_EQ(LabelText(window, "outsideBand95").rfind(example.outside, 0), 0u)
        << LabelText(window, "outsideBand95");
    EXPECT_EQ(LabelText(window, "pairCount"), example.pairCount);
    EXPECT_EQ(LabelText(window, "pairsExpected"), example.pairsExpected);
    EXPECT_EQ(LabelText(window, "pairsDf"), example.pairsDf);
    EXPECT_EQ(LabelText(window, "freshDraw"),
              "Each draw is a fresh draw: every number's chance to be drawn next is 6 in " +
                  std::to_string(game.highest) + ", whatever it did before.");
    // With no simulation run yet, the verdict can weigh only the two tests that have an exact p,
    // and it has to name the skips and pairs as still open.
    const std::string verdict = LabelText(window, "verdict");
    EXPECT_NE(verdict.find("Weighing 2 tests together (the counts and the number farthest outside "
                           "its band) by Holm's correction: p = "),
              std::string::npos)
        << verdict;
    EXPECT_NE(verdict.find("Nothing beyond chance at the 5 % level."), std::string::npos)
        << verdict;
    // Each test's own p stands beside its picture, not in the verdict.
    EXPECT_EQ(verdict.find("Each test on its own"), std::string::npos) << verdict;
    EXPECT_NE(verdict.find("Not simulated yet: the skips and the pairs."), std::string::npos)
        << verdict;
    // The label must open with the same number the report holds as farthest, so label and report
    // can't drift apart.
    EXPECT_EQ(LabelText(window, "farthest")
                  .rfind(std::to_string(window.Report().counts.farthest) + ", drawn ", 0),
              0u)
        << LabelText(window, "farthest");
    for (const char* name :
         {"countsPSimulated", "farthestPSimulated", "skipsPSimulated", "pairsPSimulated"})
      EXPECT_EQ(LabelText(window, name), "not simulated yet") << name;
    // Five pairs each way, each most frequent one at least as frequent as the one after it.
    ASSERT_EQ(window.Pairs().rowCount(), 5);
    for (int row = 1; row < window.Pairs().rowCount(); ++row)
      EXPECT_GE(window.Pairs().index(row - 1, 1).data().toInt(),
                window.Pairs().index(row, 1).data().toInt());
    // Column 1 counts the most frequent pairs and column 3 the rarest, so the top rare pair can't
    // have been drawn more often than the top frequent one.
    EXPECT_LE(window.Pairs().index(0, 3).data().toInt(), window.Pairs().index(0, 1).data().toInt());
  }
}

TEST(FairnessWindowPictures, ThePicturesOfEveryDrawAreTheReferenceImages) {
  for (const Game& game : Games()) {
    SCOPED_TRACE(std::string(game.id));
    AppContext app(DrawStore(game), [] { return TimeOfDay{}; });
    FairnessWindow window(app, game);
    for (const auto& [area, name] : {std::pair{window.CountsArea(), "FairnessCounts"},
                                     std::pair{window.SkipsArea(), "FairnessSkips"}}) {
      // The window is not shown here, so the pending paint must be carried out by hand before the
      // surface can be compared.
      area->PaintPending();
      // The surface is larger on a high-density screen, so the reference image is chosen by the
      // same pixel ratio.
      const int ratio = qRound(area->Surface().devicePixelRatio());
      const QImage reference(ReferencePath(name, game, ratio));
      ASSERT_FALSE(reference.isNull()) << ReferencePath(name, game, ratio).toStdString();
      EXPECT_TRUE(SamePixels(reference, area->Surface(),
                             QStringLiteral("numerant-fairness-window-%1.png")
                                 .arg(PictureTestName(name, game).c_str())));
    }
    // Another range paints another picture; back on every draw, nothing of it is left.
    window.RangeBox()->setCurrentIndex(kPastSixWeeks);
    window.CountsArea()->PaintPending();
    const QImage counts(ReferencePath("FairnessCounts", game,
                                      qRound(window.CountsArea()->Surface().devicePixelRatio())));
    // Images in different formats compare as unequal whatever they show. Converting both to one
    // format makes this check depend on the pixels.
    EXPECT_NE(window.CountsArea()->Surface().convertToFormat(QImage::Format_RGB32),
              counts.convertToFormat(QImage::Format_RGB32));
    window.RangeBox()->setCurrentIndex(kEveryDraw);
    window.CountsArea()->PaintPending();
    EXPECT_TRUE(SamePixels(counts, window.CountsArea()->Surface(),
                           QStringLiteral("numerant-fairness-window-again-%1.png")
                               .arg(PictureTestName("FairnessCounts", game).c_str())));
  }
}

TEST_F(FairnessWindowTest, TheRangeBoxOffersTheGamesPeriodsAndDates) {
  FairnessWindow window(app_, Game650());
  ASSERT_EQ(window.RangeBox()->count(), 7);
  EXPECT_EQ(window.RangeBox()->itemText(kPastTwoYears).toStdString(), "Past 2 Years");
  EXPECT_EQ(window.RangeBox()->itemText(kPastSixWeeks).toStdString(), "Past 6 Weeks");
  EXPECT_EQ(window.RangeBox()->itemText(kEveryDraw).toStdString(), "Since November 14, 1992");
  EXPECT_FALSE(window.FromEdit()->isEnabled());
  EXPECT_FALSE(window.ToEdit()->isEnabled());
  // The date fields belong to this entry alone; they were disabled while the box stood on every
  // draw.
  window.RangeBox()->setCurrentIndex(FairnessWindow::kDateRangeEntry);
  EXPECT_TRUE(window.FromEdit()->isEnabled());
  EXPECT_TRUE(window.ToEdit()->isEnabled());
  // The dates run from the first draw to the newest one held.
  EXPECT_EQ(window.FromEdit()->date(), QDate(1992, 11, 14));
  EXPECT_EQ(window.ToEdit()->date(), QDate(1997, 1, 29));
  EXPECT_EQ(window.ToEdit()->maximumDate(), QDate(1997, 1, 29));

  // The fixture holds the 6/50 history, so the other game needs a context of its own. The same
  // entry is worded by game: past 2 years there, past 208 draws here.
  AppContext app654(DrawStore(Game654()), [] { return TimeOfDay{}; });
  FairnessWindow window654(app654, Game654());
  EXPECT_EQ(window654.RangeBox()->itemText(kPastTwoYears).toStdString(), "Past 208 Draws");
  EXPECT_EQ(window654.RangeBox()->itemText(kEveryDraw).toStdString(), "Since July 19, 2000");
}

TEST_F(FairnessWindowTest, ARangeTestsOnlyItsDraws) {
  // Expected draw numbers are inclusive at both ends. Six weeks at two draws a week are 12 draws,
  // so 440 - 12 = 428 to 439; March 1996 begins on a Friday and ends on a Sunday, and the nine
  // draws inside it are 344 to 352.
  const struct {
    const char* what;
    int entry;
    QDate from, to;  // for the range of dates
    DrawIndex first, last;
  } cases[] = {
      {"the past 2 years", kPastTwoYears, {}, {}, 440 - 208, 439},
      {"the past 6 weeks", kPastSixWeeks, {}, {}, 440 - 12, 439},
      // Saturdays and Wednesdays from November 14 to December 30, 1992.
      {"the first seven weeks", FairnessWindow::kDateRangeEntry, QDate(1992, 11, 14),
       QDate(1992, 12, 30), 0, 13},
      {"days between draws", FairnessWindow::kDateRangeEntry, QDate(1996, 3, 1), QDate(1996, 3, 31),
       344, 352},
  };
  const DrawStore store(Game650());
  const std::span<const DrawRecord> archive = store.DrawArchive();
  for (const auto& c : cases) {
    // A new window for each case, so that no case inherits the range or dates of the one before.
    FairnessWindow window(app_, Game650());
    window.RangeBox()->setCurrentIndex(c.entry);
    // The cases that take a fixed period leave their dates null, and the date fields are then not
    // touched.
    if (c.from.isValid()) {
      window.FromEdit()->setDate(c.from);
      window.ToEdit()->setDate(c.to);
    }
    EXPECT_EQ(window.Report().range.first, c.first) << c.what;
    EXPECT_EQ(window.Report().range.last, c.last) << c.what;
    const int draws = c.last - c.first + 1;
    EXPECT_EQ(LabelText(window, "rangeText"), PlainDrawDateText(Game650(), c.first) + " to " +
                                                  PlainDrawDateText(Game650(), c.last) + ": " +
                                                  std::to_string(draws) + " draws")
        << c.what;
    // Cuts the same draws straight from the archive, so the expected figures don't pass through
    // the window's own choice of range.
    const std::span<const DrawRecord> tested =
        archive.subspan(static_cast<std::size_t>(c.first), static_cast<std::size_t>(draws));
    const CountsTest counts = TestCounts(50, tested);
    EXPECT_EQ(Ungrouped(window, "countsChi2"), Fixed(counts.chi2, 2)) << c.what;
    // 37.80 is the figure of all 440 draws; seeing it here would mean the range was ignored.
    EXPECT_NE(LabelText(window, "countsChi2"), "37.80") << c.what;
    // Both branches occur: 208 draws expect each number 208 x 6 / 50 = 24.96 times and give a p,
    // while 12, 14 and 9 draws expect it fewer than twice and give the sentence instead.
    EXPECT_EQ(LabelText(window, "countsP"),
              counts.Chi2Holds() ? PValueText(counts.p)
                                 : "no p: each number is expected fewer than 5 times")
        << c.what;
    EXPECT_EQ(Ungrouped(window, "skipsChi2"), Fixed(TestSkips(50, tested).chi2, 2)) << c.what;
    EXPECT_EQ(Ungrouped(window, "pairsChi2"), Fixed(TestPairs(50, tested).chi2, 2)) << c.what;
  }
}

TEST_F(FairnessWindowTest, ARangeWithoutDrawsTestsNothing) {
  FairnessWindow window(app_, Game650());
  window.RangeBox()->setCurrentIndex(FairnessWindow::kDateRangeEntry);
  // The start lies one day after the end, and such a reversed range has to count as empty, not be
  // swapped or rejected.
  window.FromEdit()->setDate(QDate(1993, 1, 1));
  window.ToEdit()->setDate(QDate(1992, 12, 31));
  EXPECT_EQ(window.Report().range.Count(), 0);
  EXPECT_EQ(LabelText(window, "rangeText"), "No draw is held in that range");
  EXPECT_EQ(LabelText(window, "verdict"),
            "No draw is held in that range: there is nothing to test.");
  EXPECT_EQ(LabelText(window, "countsChi2"), kNoneText.toStdString());
  EXPECT_EQ(window.Pairs().rowCount(), 0);
  EXPECT_FALSE(window.RunButton()->isEnabled());
  // Calls the method directly, past the disabled button: it has to refuse an empty range by
  // itself.
  window.RunSimulations();
  EXPECT_FALSE(window.Simulating());
  // The pictures still paint their empty axes.
  window.CountsArea()->PaintPending();
  window.SkipsArea()->PaintPending();
  EXPECT_FALSE(window.CountsArea()->Surface().isNull());
}

TEST_F(FairnessWindowTest, ASimulationRunToItsEndFillsTheSimulatedPValues) {
  FairnessWindow window(app_, Game650());
  // Few enough to finish quickly, and with a fixed seed, so the same run can be repeated below.
  window.SimulationsBox()->setValue(200);
  window.SeedEdit()->setText(QStringLiteral("7"));
  QTest::mouseClick(window.RunButton(), Qt::LeftButton);
  // The end is shown by the event loop, so the run is still on here.
  ASSERT_TRUE(window.Simulating());
  EXPECT_FALSE(window.RunButton()->isEnabled());
  EXPECT_FALSE(window.SimulationsBox()->isEnabled());
  EXPECT_FALSE(window.SeedEdit()->isEnabled());
  EXPECT_TRUE(window.CancelButton()->isEnabled());
  ASSERT_TRUE(WaitUntil([&] { return !window.Simulating(); }));

  const DrawStore store(Game650());
  // The same request made directly, outside the window. Equal p-values require that the result
  // depends on draws, count and seed, not on how the window's workers were scheduled.
  const SimulationResult expected =
      Simulate(RequestFor(ExactFairness(Game650(), store.DrawArchive(), {0, 439}), 200, 7));
  ASSERT_TRUE(window.Report().simulated.has_value());
  EXPECT_EQ(window.Report().simulated->done, 200);
  EXPECT_FALSE(window.Report().simulated->cancelled);
  EXPECT_EQ(window.Report().seed, 7u);
  // A simulated p is an estimate, so its text carries a margin that depends on p and on the number
  // of simulations, here 200.
  const auto withMargin = [](double p) { return PValueText(p, SimulationMargin(p, 200)); };
  EXPECT_EQ(LabelText(window, "countsPSimulated"),
            withMargin(expected.countsP) + " by 200 simulations");
  EXPECT_EQ(LabelText(window, "farthestPSimulated"),
            withMargin(expected.farthestP) + " by 200 simulations");
  EXPECT_EQ(LabelText(window, "skipsPSimulated"),
            withMargin(expected.skipsP) + " by 200 simulations");
  EXPECT_EQ(LabelText(window, "pairsPSimulated"),
            withMargin(expected.pairsP) + " by 200 simulations");
  const std::string verdict = LabelText(window, "verdict");
  EXPECT_EQ(verdict.find("Not simulated yet"), std::string::npos) << verdict;
  // After the run the verdict must use the simulated p of the whole family of tests and drop the
  // note about what is not simulated yet.
  EXPECT_NE(verdict.find("by 200 simulated fair histories: " + withMargin(expected.familyP)),
            std::string::npos)
      << verdict;
  EXPECT_EQ(verdict.find("Each test on its own"), std::string::npos) << verdict;
  EXPECT_EQ(window.Progress()->value(), 200);
  EXPECT_EQ(window.Progress()->maximum(), 200);
  EXPECT_EQ(LabelText(window, "simulationStatus"),
            "200 fair histories of 440 draws simulated, seed 7.");
  EXPECT_TRUE(window.RunButton()->isEnabled());
  EXPECT_FALSE(window.CancelButton()->isEnabled());
}

TEST_F(FairnessWindowTest, CancelStopsTheSimulationAndShowsWhatItDid) {
  FairnessWindow window(app_, Game650());
  ASSERT_TRUE(StartLongRun(window));
  QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
  // Cancelling is only a request: the button goes dark at once, but the run counts as ended once
  // the event loop has delivered its result.
  EXPECT_FALSE(window.CancelButton()->isEnabled());
  ASSERT_TRUE(WaitUntil([&] { return !window.Simulating(); }));
  ASSERT_TRUE(window.Report().simulated.has_value());
  const SimulationResult& result = *window.Report().simulated;
  EXPECT_TRUE(result.cancelled);
  // StartLongRun returned only after progress was shown, so some simulations are certain to be
  // done.
  EXPECT_GT(result.done, 0);
  EXPECT_LT(result.done, kLongRun);
  // The seed was not set, so this also pins the field's starting value, 1.
  EXPECT_EQ(LabelText(window, "simulationStatus"), "Cancelled after " +
                                                       CountText(result.done).toStdString() +
                                                       " of 1,000,000 simulations, seed 1.");
  // What was done before the cancel still gives a p, with the margin taken from the simulations
  // done and not from the million asked for.
  EXPECT_EQ(LabelText(window, "countsPSimulated"),
            PValueText(result.countsP, SimulationMargin(result.countsP, result.done)) + " by " +
                CountText(result.done).toStdString() + " simulations, cancelled");
  EXPECT_TRUE(window.RunButton()->isEnabled());
}

TEST_F(FairnessWindowTest, EscapeCancelsARunningSimulationAndThenCloses) {
  FairnessWindow window(app_, Game650());
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_TRUE(StartLongRun(window));
  // During a run Escape acts as Cancel and must leave the window open, since closing it would lose
  // the partial result.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.CancelButton()->isEnabled());
  // The second Escape closes only when no run is on, so the first has to finish winding down.
  ASSERT_TRUE(WaitUntil([&] { return !window.Simulating(); }));
  ASSERT_TRUE(window.Report().simulated.has_value());
  EXPECT_TRUE(window.Report().simulated->cancelled);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(FairnessWindowTest, ClosingOrDeletingTheWindowStopsARunningSimulation) {
  for (const bool closeFirst : {true, false}) {
    SCOPED_TRACE(closeFirst ? "closed" : "deleted");
    // On the heap, because one pass lets close delete the window and the other deletes it
    // directly.
    auto* window = new FairnessWindow(app_, Game650());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // Becomes null when the window is destroyed, which lets the test ask about it without touching
    // freed memory.
    QPointer<FairnessWindow> alive(window);
    ASSERT_TRUE(StartLongRun(*window));
    if (closeFirst) {
      window->close();
      // Closing waits for the workers.
      ASSERT_FALSE(alive.isNull());
      // No event was processed since close, so it must itself have waited for the workers, and the
      // interrupted run must leave no result in the report.
      EXPECT_FALSE(window->Simulating());
      EXPECT_FALSE(window->Report().simulated.has_value());
      // WA_DeleteOnClose only posts the deletion. Deferred deletes are sent explicitly here, so
      // that the window is gone before the next check.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
      // Here no close comes first, so the destructor alone has to stop the workers before the
      // members they use are gone.
      delete window;
    }
    EXPECT_TRUE(alive.isNull());
    // Whatever the workers posted before they stopped never reaches the window that is gone.
    QElapsedTimer timer;
    // Keeps delivering events for a while, so that a late message to the destroyed window would
    // show up here.
    timer.start();
    while (timer.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Nor does a change of the history.
    app_.ReplaceHistory(FirstDraws(Game650(), 300));
    // Also restores the full history, which the second pass needs for its own window.
    app_.ReplaceHistory(DrawStore(Game650()));
  }
}

TEST_F(FairnessWindowTest, AChangeOfTheDrawsSetsARunningSimulationAside) {
  const struct {
    const char* what;
    // Gets both objects, since one case changes the window's range and the other the history
    // behind it.
    std::function<void(AppContext&, FairnessWindow&)> change;
    int draws;  // tested after the change
  } cases[] = {
      {"another range",
       [](AppContext&, FairnessWindow& window) {
         window.RangeBox()->setCurrentIndex(kPastTwoYears);
       },
       208},
      {"another history",
       [](AppContext& app, FairnessWindow&) { app.ReplaceHistory(FirstDraws(Game650(), 300)); },
       300},
  };
  for (const auto& c : cases) {
    // One case replaces the history, so each case gets its own context with all 440 draws.
    AppContext app(DrawStore(Game650()), [] { return TimeOfDay{}; });
    FairnessWindow window(app, Game650());
    ASSERT_TRUE(StartLongRun(window)) << c.what;
    c.change(app, window);
    // Until the workers are done, no second run starts.
    EXPECT_FALSE(window.CancelButton()->isEnabled()) << c.what;
    // The figures already belong to the new draws, but the old workers may still be winding down,
    // and Run comes back only after them.
    ASSERT_TRUE(WaitUntil([&] { return !window.Simulating(); })) << c.what;
    EXPECT_EQ(window.Report().range.Count(), c.draws) << c.what;
    // A result for the old draws must not be shown beside figures of the new ones; the status line
    // tells the user it was set aside.
    EXPECT_FALSE(window.Report().simulated.has_value()) << c.what;
    EXPECT_EQ(LabelText(window, "countsPSimulated"), "not simulated yet") << c.what;
    EXPECT_NE(LabelText(window, "simulationStatus").find("set aside"), std::string::npos)
        << c.what << ": " << LabelText(window, "simulationStatus");
    EXPECT_TRUE(window.RunButton()->isEnabled()) << c.what;
  }
}

TEST_F(FairnessWindowTest, ANewHistoryIsTestedAgainAtOnce) {
  FairnessWindow window(app_, Game650());
  window.SimulationsBox()->setValue(50);
  // Gives the window a simulated result first, so that its disappearance after the change can be
  // checked.
  window.RunSimulations();
  ASSERT_TRUE(WaitUntil([&] { return !window.Simulating(); }));
  ASSERT_TRUE(window.Report().simulated.has_value());
  // The date range starts out from the first draw to the newest, so it covers everything and its
  // end has to follow the history, here back from draw 439 to draw 299.
  window.RangeBox()->setCurrentIndex(FairnessWindow::kDateRangeEntry);

  app_.ReplaceHistory(FirstDraws(Game650(), 300));
  const DrawStore shorter = FirstDraws(Game650(), 300);
  // The expected figure comes from a second copy of the 300 draws, not from the store given to the
  // window.
  const CountsTest counts = TestCounts(50, shorter.DrawArchive());
  EXPECT_EQ(window.Report().range.Count(), 300);
  EXPECT_EQ(LabelText(window, "rangeText"),
            "Saturday November 14, 1992 to " + PlainDrawDateText(Game650(), 299) + ": 300 draws");
  EXPECT_EQ(Ungrouped(window, "countsChi2"), Fixed(counts.chi2, 2));
  EXPECT_NE(LabelText(window, "countsChi2"), "37.80");
  // What was simulated for the old draws is gone with them.
  EXPECT_FALSE(window.Report().simulated.has_value());
  EXPECT_EQ(LabelText(window, "countsPSimulated"), "not simulated yet");
  // A range that ran to the newest draw still does.
  const QDate newest = DateOf(CalendarDayOf(DrawDay(Game650(), 299)));
  EXPECT_EQ(window.ToEdit()->date(), newest);
  EXPECT_EQ(window.ToEdit()->maximumDate(), newest);

  // Another game's history is not this window's.
  const std::string before = LabelText(window, "countsChi2");
  // The change is announced to this window as well, and it has to ignore a history of another
  // game.
  app_.ReplaceHistory(DrawStore(Game654()));
  EXPECT_EQ(LabelText(window, "countsChi2"), before);
}

// The seed field takes what --seed takes, through the same reader.
TEST_F(FairnessWindowTest, TheSeedIsWhatTheCommandLineTakes) {
  // As --seed: 0 to 2^53 - 1, digits alone (the window once took any 64-bit seed, which --seed
  // and the JSON refuse).
  const struct {
    const char* seed;
    bool runs;
  } cases[] = {
      {"1", true},
      {"0", true},
      {"9007199254740991", true},
      {"9007199254740992", false},
      {"18446744073709551615", false},
      {"", false},
      {"12a", false},
  };
  // One window takes all the seeds in turn, and no run is started: the state of the Run button
  // alone shows whether the text is accepted.
  FairnessWindow window(app_, Game650());
  for (const auto& c : cases) {
    window.SeedEdit()->setText(QString::fromLatin1(c.seed));
    EXPECT_EQ(window.RunButton()->isEnabled(), c.runs) << '"' << c.seed << '"';
    const std::string_view seed(c.seed);
    // The command line's reader is asked about the same text, so the two can't come to accept
    // different seeds. The largest accepted is 2^53 - 1 = 9007199254740991.
    EXPECT_EQ(SimulationSeedOf(seed).has_value(), c.runs) << '"' << c.seed << '"';
  }
  EXPECT_EQ(window.SimulationsBox()->value(), kDefaultSimulations);
}

// One draw: no test can reject, and the window says so instead of a p.
TEST_F(FairnessWindowTest, OneDrawCannotReject) {
  FairnessWindow window(app_, Game650());
  window.RangeBox()->setCurrentIndex(FairnessWindow::kDateRangeEntry);
  // The first draw's own day at both ends, so exactly draw 0 is in the range.
  window.FromEdit()->setDate(QDate(1992, 11, 14));
  window.ToEdit()->setDate(QDate(1992, 11, 14));
  ASSERT_EQ(window.Report().range.Count(), 1);
  EXPECT_EQ(LabelText(window, "rangeText"), PlainDrawDateText(Game650(), 0) + " to " +
                                                PlainDrawDateText(Game650(), 0) + ": 1 draw");
  // With one draw six numbers count 1 and 44 count 0, whichever were drawn. Against 6 / 50 = 0.12
  // expected, chi2 is 6 x 0.88² / 0.12 + 44 x 0.12 = 44 in each case, so it can't tell a fair draw
  // from an unfair one.
  EXPECT_EQ(LabelText(window, "countsP"),
            "cannot reject: one draw gives every history the same counts");
  const std::string verdict = LabelText(window, "verdict");
  EXPECT_EQ(verdict.rfind("No test here can reject a fair draw", 0), 0u) << verdict;
  // The constant 44 is corrected to 44 x 49 / 44 = 49, which at 49 degrees of freedom would give p
  // = 0.474. That number would look like evidence, so it must not appear.
  EXPECT_EQ(verdict.find("p = 0.474"), std::string::npos) << verdict;
  EXPECT_EQ(LabelText(window, "skipsPSimulated"),
            "cannot reject: too few draws for two classes of skips");
}

}  // namespace
}  // namespace numerant
