/*
 * Runs the fairness test of a game's draw history through RunFairness and compares its status,
 * standard output and standard error with worked values. Requests are built by hand with Asked()
 * or parsed from option texts with ParseFairnessRequest, and the fixture runs them on a data
 * folder of its own, which starts empty so that the built-in histories are tested. The output of a
 * run is then read back as JSON or searched as text, and in places compared with what
 * ExactFairness and Simulate give when called directly. The streams and places belong to the
 * fixture and each run overwrites the output of the one before, so a test that compares two runs
 * must copy the first result before it starts the second.
 */
#include "app/FairnessCommand.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTemporaryDir>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/HistoryFile.h"
#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "support/BothGames.h"
#include "support/JsonOutput.h"

namespace numerant {
namespace {

// The keys follow each other in the text in the order given.
void ExpectKeysInOrder(const std::string& text, std::initializer_list<const char*> keys) {
  // The search position only moves forward, which is what proves the order. Other keys may stand
  // between the named ones, so a new key in the output does not fail here.
  std::size_t from = 0;
  for (const char* key : keys) {
    const std::size_t at = text.find("\"" + std::string(key) + "\":", from);
    ASSERT_NE(at, std::string::npos) << key << " missing or out of order in " << text;
    // One past the match is enough to get beyond the key's opening quote, so a key listed twice in
    // a row must be found twice.
    from = at + 1;
  }
}

// The fields not set here keep their defaults: no dates, so the whole history is tested, and seed
// 1, as the JSON of the worked examples shows.
FairnessRequest Asked(int simulations, bool json = true) {
  FairnessRequest request;
  request.simulations = simulations;
  request.json = json;
  return request;
}

// Holds one data folder and one pair of streams for each test. A test may write a history file
// into Data() or change places_ before it calls Run().
class FairnessCommandTest : public testing::Test {
 protected:
  // The folder must exist but holds no history file, so a run falls back on the game's built-in
  // draws, 440 for Game650 and 1720 for Game654.
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(Data())); }
  QString Data() const { return folder_.filePath(QStringLiteral("data")); }
  int Run(const Game& game, const FairnessRequest& request) {
    // Without this the output of an earlier run would stay in front of the new one, and neither
    // the JSON nor the comparisons of whole texts would hold.
    out_.str({});
    err_.str({});
    return RunFairness(game, request, places_, out_, err_);
  }
  // Reads the last run's output, so it fits only a run that was asked for JSON.
  QJsonObject Json() const { return JsonObjectOf(out_.str()); }

  QTemporaryDir folder_;
  SystemFileSystem files_;
  // Built from files_ and from Data(), which reads folder_. Members are initialized in the order
  // of their declaration, so both must stay declared above this one.
  CommandLinePlaces places_{files_, Data()};
  std::ostringstream out_;
  std::ostringstream err_;
};

// The expected figures of one game's whole built-in history, rounded as written here; the
// tolerances of the test follow that rounding. Each band is its lowest and highest count, both
// inside the band.
struct WorkedExample {
  // A pointer to the function that returns the game, called when the example is run.
  const Game& (*game)();
  int draws;
  const char* from;
  const char* to;
  double expected;
  double chi2;
  // In both rows this is chi2·(N − 1)/(N − 6): 37.80 · 49/44 = 42.10 for N = 50, and 53.41 · 53/48
  // = 58.97 for N = 54. The larger statistic gives the smaller p, 0.747 against the uncorrected
  // 0.877.
  double chi2Corrected;
  double p;
  double pUncorrected;
  int band95[2];
  int bandAll[2];
  int outsideBand95;  // -1: not given
};

// The worked examples on each game's built-in history, the simulated p of the counts within 0.02
// of the chi-squared one.
TEST_F(FairnessCommandTest, TellsTheWorkedExamplesAsJson) {
  const WorkedExample examples[] = {
      {Game650,
       440,
       "1992-11-14",
       "1997-01-29",
       52.8,
       37.80,
       42.10,
       0.747,
       0.877,
       {40, 67},
       {32, 76},
       -1},
      {Game654,
       1720,
       "2000-07-19",
       "2019-12-28",
       191.11,
       53.41,
       58.97,
       0.266,
       0.458,
       {166, 217},
       {149, 236},
       2},
  };
  for (const WorkedExample& example : examples) {
    const Game& game = example.game();
    const int n = game.highest;
    SCOPED_TRACE(std::string(game.id));
    ASSERT_EQ(Run(game, Asked(kDefaultSimulations)), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");
    // "from", "to", "expected", "chi2", "df" and "p_simulated" occur more than once: first for the
    // history or the counts, then inside the skips or the pairs. Their places in this list matter
    // as much as their names.
    ExpectKeysInOrder(out_.str(), {"game",
                                   "from",
                                   "to",
                                   "draws",
                                   "family",
                                   "tests",
                                   "expected",
                                   "numbers",
                                   "n",
                                   "count",
                                   "band95",
                                   "band_all",
                                   "outside_band95",
                                   "outside_band_all",
                                   "chi2",
                                   "chi2_corrected",
                                   "df",
                                   "p",
                                   "p_uncorrected",
                                   "chi2_holds",
                                   "farthest",
                                   "skips",
                                   "classes",
                                   "from",
                                   "to",
                                   "observed",
                                   "expected",
                                   "chi2",
                                   "df",
                                   "p_simulated",
                                   "pairs",
                                   "chi2",
                                   "p_simulated",
                                   "most",
                                   "least",
                                   "counts_p_simulated",
                                   "simulations",
                                   "simulations_done",
                                   "seed"});
    const QJsonObject json = Json();
    // Counts the top-level keys alone, so a key added to or dropped from the report has to be
    // matched here as well as in the list above.
    EXPECT_EQ(json.size(), 23);
    EXPECT_EQ(json["game"].toString().toStdString(), game.id);
    EXPECT_EQ(json["from"].toString(), QString::fromLatin1(example.from));
    EXPECT_EQ(json["to"].toString(), QString::fromLatin1(example.to));
    EXPECT_EQ(json["draws"].toInt(), example.draws);
    // Six numbers a draw spread over N: 6 · 440/50 = 52.8 and 6 · 1720/54 = 191.11. The tolerance
    // is half a unit of the last decimal written in the example.
    EXPECT_NEAR(json["expected"].toDouble(), example.expected, 0.005);
    EXPECT_NEAR(json["chi2"].toDouble(), example.chi2, 0.005);
    EXPECT_NEAR(json["chi2_corrected"].toDouble(), example.chi2Corrected, 0.005);
    EXPECT_EQ(json["df"].toInt(), n - 1);
    EXPECT_NEAR(json["p"].toDouble(), example.p, 0.0005);
    EXPECT_NEAR(json["p_uncorrected"].toDouble(), example.pUncorrected, 0.0005);
    // With 10,000 histories the standard error of a simulated p near 0.747 is about sqrt(0.747 ·
    // 0.253/10000) = 0.0043, so 0.02 leaves more than four of them. Fewer simulations would need a
    // wider tolerance.
    EXPECT_NEAR(json["counts_p_simulated"].toDouble(), example.p, 0.02);
    EXPECT_EQ(json["simulations"].toInt(), 10000);
    EXPECT_EQ(json["seed"].toInteger(), 1);

    const QJsonArray numbers = json["numbers"].toArray();
    ASSERT_EQ(numbers.size(), n);
    int drawn = 0;
    int outside = 0;
    for (int i = 0; i < n; ++i) {
      const QJsonObject number = numbers[i].toObject();
      EXPECT_EQ(number["n"].toInt(), i + 1);
      const int count = number["count"].toInt();
      drawn += count;
      EXPECT_EQ(number["band95"].toArray(), (QJsonArray{example.band95[0], example.band95[1]}));
      EXPECT_EQ(number["band_all"].toArray(), (QJsonArray{example.bandAll[0], example.bandAll[1]}));
      // Counted afresh from the bounds of the example, not read from the report, so that the
      // report's own total below is checked against something independent. A count equal to a
      // bound is inside.
      if (count < example.band95[0] || count > example.band95[1]) ++outside;
    }
    // Each draw adds six to the sum of the counts: 2,640 for 440 draws and 10,320 for 1,720.
    EXPECT_EQ(drawn, 6 * example.draws);
    EXPECT_EQ(json["outside_band95"].toInt(), outside);
    if (example.outsideBand95 >= 0) {
      EXPECT_EQ(outside, example.outsideBand95);
    }

    // Every number is drawn, so its skips are its count less one: 6·D − N in all.
    const QJsonObject skips = json["skips"].toObject();
    // Class c holds the skips of exactly c draws, except the last, which takes that length and
    // every longer one and therefore has a null upper end.
    const QJsonArray classes = skips["classes"].toArray();
    ASSERT_GE(classes.size(), 2);
    long long observed = 0;
    double expected = 0;
    for (qsizetype c = 0; c < classes.size(); ++c) {
      const QJsonObject skipClass = classes[c].toObject();
      EXPECT_EQ(skipClass["from"].toInt(), c);
      if (c + 1 < classes.size()) {
        // The default of -1 matters for class 0: a null or absent "to" would otherwise read as 0
        // and pass as the right value.
        EXPECT_EQ(skipClass["to"].toInt(-1), c);
      } else {
        EXPECT_TRUE(skipClass["to"].isNull());
      }
      // Five expected cases in a class is the usual rule for a chi-squared sum; the long, rare
      // skips are pooled in the open last class to reach it.
      EXPECT_GE(skipClass["expected"].toDouble(), 5);
      observed += skipClass["observed"].toInteger();
      expected += skipClass["expected"].toDouble();
    }
    // For the built-in histories this is 2,640 − 50 = 2,590 and 10,320 − 54 = 10,266.
    EXPECT_EQ(observed, 6 * example.draws - n);
    // A fair draw expects N·(D·p − 1 + (1 − p)^D) skips over D draws: each number's count less
    // one, when it is drawn at all.
    const double p = 6.0 / n;
    // The power is the chance that a number is never drawn, which would otherwise count as −1
    // skips. Over 440 draws of six of 50, 0.88^440 is about 4e-25, so the sum is 2,590 to within
    // the tolerance; the term carries weight only in short histories.
    EXPECT_NEAR(expected, n * (example.draws * p - 1 + std::pow(1 - p, example.draws)), 1e-6);
    EXPECT_EQ(skips["df"].toInt(), classes.size() - 1);
    EXPECT_GT(skips["chi2"].toDouble(), 0);
    // A loose bound, since no exact p is at hand to compare with: it asks just that these
    // histories do not look unfair. The fixed seed keeps the value the same on each run.
    EXPECT_GT(skips["p_simulated"].toDouble(), 0.01);
    EXPECT_LE(skips["p_simulated"].toDouble(), 1);

    const QJsonObject pairs = json["pairs"].toObject();
    EXPECT_GT(pairs["chi2"].toDouble(), 0);
    EXPECT_GT(pairs["p_simulated"].toDouble(), 0.01);
    EXPECT_LE(pairs["p_simulated"].toDouble(), 1);
    const QJsonArray most = pairs["most"].toArray();
    const QJsonArray least = pairs["least"].toArray();
    ASSERT_EQ(most.size(), 5);
    ASSERT_EQ(least.size(), 5);
    for (qsizetype i = 0; i < 5; ++i) {
      // A pair is written as its lower number, its higher number and the times both came in one
      // draw.
      for (const QJsonArray& pair : {most[i].toArray(), least[i].toArray()}) {
        ASSERT_EQ(pair.size(), 3);
        EXPECT_GE(pair[0].toInt(), 1);
        EXPECT_LT(pair[0].toInt(), pair[1].toInt());
        EXPECT_LE(pair[1].toInt(), n);
      }
      // Neighbours are compared, so equal counts may follow each other in either list.
      if (i > 0) {
        EXPECT_LE(most[i].toArray()[2].toInt(), most[i - 1].toArray()[2].toInt());
        EXPECT_GE(least[i].toArray()[2].toInt(), least[i - 1].toArray()[2].toInt());
      }
    }
    // The most frequent pair is above the pairs' average, the least below it.
    const double average = 15.0 * example.draws / (n * (n - 1) / 2.0);
    // A draw holds 6 · 5/2 = 15 pairs, so the average is 15 · 440/1225 = 5.39 for six of 50 and 15
    // · 1720/1431 = 18.03 for six of 54.
    EXPECT_GT(most[0].toArray()[2].toInt(), average);
    EXPECT_LT(least[0].toArray()[2].toInt(), average);
  }
}

TEST_F(FairnessCommandTest, NoSimulationLeavesTheSimulatedPValuesNull) {
  ASSERT_EQ(Run(Game650(), Asked(0)), 0) << err_.str();
  const QJsonObject json = Json();
  EXPECT_TRUE(json["counts_p_simulated"].isNull());
  EXPECT_TRUE(json["skips"].toObject()["p_simulated"].isNull());
  EXPECT_TRUE(json["pairs"].toObject()["p_simulated"].isNull());
  EXPECT_EQ(json["simulations"].toInt(), 0);
  // The chi-squared p of the counts needs no simulation, so it is the same as in the worked
  // example.
  EXPECT_NEAR(json["p"].toDouble(), 0.747, 0.0005);

  // The readable form of the same case. With no simulated histories to weigh the tests together,
  // the verdict rests on Holm's correction, and the phrases that introduce simulated values must
  // be absent.
  ASSERT_EQ(Run(Game650(), Asked(0, false)), 0) << err_.str();
  const std::string text = out_.str();
  EXPECT_NE(text.find("Not simulated yet: the skips and the pairs."), std::string::npos) << text;
  EXPECT_NE(text.find("by Holm's correction"), std::string::npos) << text;
  EXPECT_EQ(text.find("counts by simulation"), std::string::npos) << text;
  EXPECT_NE(text.find("Nothing simulated (--simulations 0)"), std::string::npos) << text;
}

// A seed gives the same p-values on every run, those of the simulation of that seed.
TEST_F(FairnessCommandTest, TheSameSeedGivesTheSamePValues) {
  FairnessRequest request = Asked(300);
  request.seed = 7;
  ASSERT_EQ(Run(Game654(), request), 0) << err_.str();
  const std::string first = out_.str();
  const QJsonObject json = Json();
  ASSERT_EQ(Run(Game654(), request), 0) << err_.str();
  // The whole text is compared, not just the p-values, so nothing that changes between runs, such
  // as a time, may enter the JSON.
  EXPECT_EQ(out_.str(), first);
  EXPECT_EQ(json["seed"].toInteger(), 7);
  EXPECT_EQ(json["simulations"].toInt(), 300);

  const DrawStore store(Game654());
  // Both ends of the range belong to it: 0 to 1719 are all 1,720 built-in draws, the same that the
  // command tests when no dates are given.
  const FairnessReport report = ExactFairness(Game654(), store.DrawArchive(), {0, 1719});
  const SimulationResult simulated = Simulate(RequestFor(report, 300, 7));
  // Equality to within a few last bits needs the JSON to carry the doubles at full precision; a
  // value rounded for display would fail here.
  EXPECT_DOUBLE_EQ(json["counts_p_simulated"].toDouble(), simulated.countsP);
  EXPECT_DOUBLE_EQ(json["skips"].toObject()["p_simulated"].toDouble(), simulated.skipsP);
  EXPECT_DOUBLE_EQ(json["pairs"].toObject()["p_simulated"].toDouble(), simulated.pairsP);

  // Another seed draws other histories.
  request.seed = 8;
  ASSERT_EQ(Run(Game654(), request), 0) << err_.str();
  const QJsonObject other = Json();
  EXPECT_EQ(other["seed"].toInteger(), 8);
  // The three p-values are compared as one vector, so one difference is enough. With 300 histories
  // the possible values are few, and a single p could well be equal for two seeds.
  const auto ps = [](const QJsonObject& o) {
    return std::vector<double>{o["counts_p_simulated"].toDouble(),
                               o["skips"].toObject()["p_simulated"].toDouble(),
                               o["pairs"].toObject()["p_simulated"].toDouble()};
  };
  EXPECT_NE(ps(other), ps(json));
}

// The draws from the first draw day on or after --from to the last on or before --to.
TEST_F(FairnessCommandTest, TestsTheDrawsOfARangeOfDates) {
  const Game& game = Game650();
  const DrawStore store(game);
  // A null from or to leaves that option out. The dates of the first and last draw, and the number
  // of draws between them, are what the report must show for the range asked.
  const struct {
    const char* from;
    const char* to;
    const char* firstDate;
    const char* lastDate;
    int draws;
  } cases[] = {
      // Sunday to Sunday: 1995 has 52 Wednesdays and 52 Saturdays.
      {"1995-01-01", "1995-12-31", "1995-01-04", "1995-12-30", 104},
      {"1995-01-04", "1995-01-04", "1995-01-04", "1995-01-04", 1},
      {"1996-11-01", nullptr, "1996-11-02", "1997-01-29", 26},
      {nullptr, "1992-11-20", "1992-11-14", "1992-11-18", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from ? c.from : "-") + " " + (c.to ? c.to : "-"));
    std::string why;
    // A string_view must not be made from a null pointer, so a missing option becomes nullopt
    // here.
    const auto given = [](const char* text) {
      return text ? std::optional<std::string_view>(text) : std::nullopt;
    };
    // Goes through the parser, so the path from the option's text to the chosen draws is tested as
    // a whole. Zero simulations suffice, as only exact figures are compared below.
    std::optional<FairnessRequest> request =
        ParseFairnessRequest(given(c.from), given(c.to), "0", std::nullopt, true, &why);
    ASSERT_TRUE(request) << why;
    ASSERT_EQ(Run(game, *request), 0) << err_.str();
    const QJsonObject json = Json();
    EXPECT_EQ(json["from"].toString(), QString::fromLatin1(c.firstDate));
    EXPECT_EQ(json["to"].toString(), QString::fromLatin1(c.lastDate));
    EXPECT_EQ(json["draws"].toInt(), c.draws);
    // Cuts the date at fixed places: "1995-01-04" gives 1995 from its first four characters, 01
    // from the sixth on and 04 from the ninth on. The result is dereferenced at once, so firstDate
    // must be a day on which the game draws.
    const DrawIndex first = *DrawOnDate(game, std::stoi(std::string(c.firstDate, 4)),
                                        std::stoi(std::string(c.firstDate + 5, 2)),
                                        std::stoi(std::string(c.firstDate + 8, 2)));
    // The last index is part of the range, hence the − 1: a single draw is {first, first}.
    const FairnessReport report =
        ExactFairness(game, store.DrawArchive(), {first, first + c.draws - 1});
    EXPECT_DOUBLE_EQ(json["chi2"].toDouble(), report.counts.chi2);
    EXPECT_DOUBLE_EQ(json["pairs"].toObject()["chi2"].toDouble(), report.pairs.chi2);
    int drawn = 0;
    for (const QJsonValue number : json["numbers"].toArray())
      drawn += number.toObject()["count"].toInt();
    // For the year 1995 this is 6 · 104 = 624.
    EXPECT_EQ(drawn, 6 * c.draws);
  }
}

TEST_F(FairnessCommandTest, PrintsAReadableReportWithoutJson) {
  ASSERT_EQ(Run(Game654(), Asked(200, false)), 0) << err_.str();
  const std::string text = out_.str();
  const DrawStore store(Game654());
  const FairnessReport report = ExactFairness(Game654(), store.DrawArchive(), {0, 1719});
  // Each part is looked for on its own, so the order of the report is not checked. Sentences that
  // have a function of their own are taken from it, while the figures are spelled out. A part that
  // ends in "p = " stops before a simulated value. The expected skips of length 0 can be checked
  // by hand: 54 numbers · 1,719 neighbouring draws · (6/54)² = 1,146.
  for (const std::string& part : {
           std::string("Texas 'Lotto 6/54': 1,720 draws, from ") + PlainDrawDateText(Game654(), 0) +
               " (draw 0) to " + PlainDrawDateText(Game654(), 1719) + " (draw 1719)\n",
           FreshDrawSentence(54) + "\n",
           std::string("Each number is expected 191.11 times, 6 in 54 of 1,720 draws.\n"),
           std::string("Chi-squared 53.41, corrected 58.97, 53 degrees of freedom: p = 0.266 "
                       "(uncorrected p = 0.458); by 200 simulations p = "),
           PValueSentence(54) + "\n",
           std::string("95 % band: 166 to 217; band for all 54 at once: 149 to 236.\n"),
           OutsideBand95Sentence(report.counts) + "\n",
           std::string("Number  Count  Against E\n"),
           std::string("  Skip  Observed  Expected\n     0     1,144  1,146.00\n"),
           std::string("   46+        36     44.31\nChi-squared 46.44, 46 degrees of freedom, "
                       "over 10,266 skips; by 200 simulations p = "),
           std::string("Each of the 1,431 pairs is expected 18.03 times on average, each as its "
                       "two numbers' own counts lead one to expect.\nChi-squared 1,162.80, "
                       "1,161 degrees of freedom; by 200 simulations p = "),
           std::string("Most frequent: "),
           std::string("Least frequent: "),
           PairsWarning(54) + "\n",
           std::string("200 fair histories of 1,720 draws simulated from seed 1.\n"),
       })
    EXPECT_NE(text.find(part), std::string::npos) << part << "\nnot in\n" << text;
  // The verdict, with the simulated p-values of this run.
  EXPECT_NE(text.find("Weighing 4 tests together (the counts, the number farthest outside its "
                      "band, the skips and the pairs) by 200 simulated fair histories: p = "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Nothing beyond chance at the 5 % level. Each test on its own: the counts "
                      "(p = 0.266; by simulation p = "),
            std::string::npos)
      << text;
  // The two numbers outside their 95 % band are marked, each on its own line.
  std::size_t marked = 0;
  // The leading space and the line end in the search text restrict it to the marks that close a
  // row of the table; the sentence that gives the band's limits goes on after the word "band" and
  // does not match.
  for (std::size_t at = text.find(" its 95 % band\n"); at != std::string::npos;
       at = text.find(" its 95 % band\n", at + 1))
    ++marked;
  EXPECT_EQ(marked, 2u);
}

// The simulations' progress goes to standard error, and only for a person watching it.
TEST_F(FairnessCommandTest, TellsProgressOnlyOnATerminal) {
  // The default places have no terminal, so the same 200 simulations leave standard error empty.
  ASSERT_EQ(Run(Game650(), Asked(200)), 0);
  EXPECT_EQ(err_.str(), "");
  places_.progressOnTerminal = true;
  ASSERT_EQ(Run(Game650(), Asked(200)), 0);
  const std::string told = err_.str();
  // The carriage return lets each message overwrite the one before it, and the last one, at 200 of
  // 200, ends the line.
  const std::string last = "\rnumerant: simulated 200 of 200 fair histories\n";
  ASSERT_GE(told.size(), last.size());
  EXPECT_EQ(told.substr(told.size() - last.size()), last);
  EXPECT_EQ(told.rfind("\rnumerant: simulated ", 0), 0u) << told;
  // Standard output must still parse as JSON while progress is told, which is why the two go to
  // different streams.
  EXPECT_NE(Json()["counts_p_simulated"].toDouble(), 0);
  // Nothing is simulated, so there is no progress to tell even on a terminal.
  ASSERT_EQ(Run(Game650(), Asked(0)), 0);
  EXPECT_EQ(err_.str(), "");
}

// A hundred draws of six of 50 with 1 in every draw and 2 in none, the rest spread evenly: 1
// lies above the band for all and 2 below it, and the report says which.
TEST(FairnessText, TellsAboveAndBelowTheBandForAll) {
  std::vector<DrawRecord> archive;
  for (int k = 0; k < 100; ++k) {
    DrawRecord draw;
    draw.numbers[0] = 1;
    // The other five are consecutive steps round the 48 numbers 3 to 50, so they never repeat
    // within a draw: draw 0 takes 3 to 7, draw 9 takes 48, 49, 50, 3 and 4. Over 100 draws, 500
    // places fall on 48 numbers, 10 or 11 times each.
    for (int i = 0; i < 5; ++i)
      draw.numbers[static_cast<std::size_t>(i + 1)] =
          static_cast<std::uint8_t>(3 + (5 * k + i) % 48);
    archive.push_back(draw);
  }
  // No simulation is run: the bands and this text need the exact part of the report alone.
  FairnessReport report = ExactFairness(Game650(), archive, {0, 99});
  // Asserted first because the sentences below depend on it: if the bands ever took these counts
  // in, the text would rightly say something else.
  ASSERT_GT(report.counts.numbers[0].count, report.counts.numbers[0].bandAll.hi);
  ASSERT_LT(report.counts.numbers[1].count, report.counts.numbers[1].bandAll.lo);
  const std::string text = FairnessText(Game650(), report);
  // Each number is expected 6 · 100/50 = 12 times, so 100 draws of 1 are +88.00 and none of 2 is
  // −12.00. The line ends in the search text pin the columns of the whole row.
  for (const char* line : {"\n     1    100     +88.00  above the band for all\n",
                           "\n     2      0     -12.00  below the band for all\n",
                           "Numbers 1 and 2 lie outside the band for all 50: 1 above and 2 below."})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nnot in\n" << text;
  EXPECT_EQ(text.find("Nothing beyond chance"), std::string::npos) << text;

  const QJsonArray outside =
      JsonObjectOf(FairnessJson(Game650(), report))["outside_band_all"].toArray();
  // The list is in rising order of the numbers, so 1 stands before 2.
  ASSERT_EQ(outside.size(), 2);
  EXPECT_EQ(outside[0].toObject()["n"].toInt(), 1);
  EXPECT_EQ(outside[0].toObject()["side"].toString(), QStringLiteral("above"));
  EXPECT_EQ(outside[1].toObject()["n"].toInt(), 2);
  EXPECT_EQ(outside[1].toObject()["side"].toString(), QStringLiteral("below"));
}

// The family's fields: how many tests, each one's status and margin, the named numbers.
TEST_F(FairnessCommandTest, TheJsonCarriesTheFamilyAndEachTestsStatus) {
  ASSERT_EQ(Run(Game650(), Asked(400)), 0) << err_.str();
  const QJsonObject json = Json();
  const QJsonObject family = json["family"].toObject();
  EXPECT_EQ(family["tests"].toInt(), 4);
  EXPECT_EQ(family["names"].toArray().size(), 4);
  EXPECT_EQ(family["by"].toString(), QStringLiteral("simulation"));
  EXPECT_EQ(family["status"].toString(), QStringLiteral("tested"));
  const double p = family["p"].toDouble();
  EXPECT_GT(p, 0);
  EXPECT_LE(p, 1);
  // The margin is the half-width of a 95 % interval for a p estimated from 400 histories; it is
  // widest at p = 0.5, where 1.96 · sqrt(0.25/400) = 0.049.
  EXPECT_NEAR(family["margin"].toDouble(), 1.96 * std::sqrt(p * (1 - p) / 400), 1e-12);
  const QJsonArray tests = json["tests"].toArray();
  ASSERT_EQ(tests.size(), 4);
  // The order of the tests is part of the format: the checks after the loop pick the counts as
  // entry 0 and the skips as entry 2.
  const char* keys[] = {"counts", "farthest", "skips", "pairs"};
  for (qsizetype t = 0; t < 4; ++t) {
    const QJsonObject test = tests[t].toObject();
    EXPECT_EQ(test["test"].toString(), QLatin1String(keys[t]));
    EXPECT_EQ(test["status"].toString(), QStringLiteral("tested"));
    EXPECT_TRUE(test["why"].isNull());
    const double simulated = test["p_simulated"].toDouble();
    // Once histories have been simulated, the p that a test reports is the simulated one; the
    // exact one, where there is one, stands apart in "p_exact".
    EXPECT_EQ(test["p"].toDouble(), simulated);
    EXPECT_NEAR(test["margin"].toDouble(), 1.96 * std::sqrt(simulated * (1 - simulated) / 400),
                1e-12);
  }
  EXPECT_NEAR(tests[0].toObject()["p_exact"].toDouble(), 0.747, 0.0005);
  EXPECT_TRUE(tests[2].toObject()["p_exact"].isNull());
  EXPECT_EQ(json["farthest"].toObject()["n"].toInt(), 18);
  EXPECT_EQ(json["outside_band_all"].toArray().size(), 0);
  EXPECT_EQ(json["simulations_done"].toInt(), 400);

  // One draw: nothing can reject, and each test says why.
  FairnessRequest one = Asked(100);
  // Both ends on the day of the game's first draw leave one draw. Any single draw has six numbers
  // drawn once, fifteen pairs seen once and no skip, so every fair history of that length gives
  // the same statistics and none can stand out.
  one.from = one.to = CalendarDay{1992, 11, 14};
  ASSERT_EQ(Run(Game650(), one), 0) << err_.str();
  const QJsonObject single = Json();
  EXPECT_EQ(single["family"].toObject()["status"].toString(), QStringLiteral("cannot_reject"));
  for (const QJsonValue& test : single["tests"].toArray()) {
    EXPECT_EQ(test.toObject()["status"].toString(), QStringLiteral("cannot_reject"));
    EXPECT_FALSE(test.toObject()["why"].toString().isEmpty());
  }
}

TEST(ParseFairnessRequest, TakesTheDefaultsAndEveryValueInRange) {
  std::string why;
  // nullopt is an option that was not given, and this call leaves out all four, so what comes back
  // are the defaults.
  const std::optional<FairnessRequest> plain =
      ParseFairnessRequest(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, &why);
  ASSERT_TRUE(plain) << why;
  EXPECT_EQ(plain->simulations, 10000);
  EXPECT_EQ(plain->seed, 1u);
  EXPECT_FALSE(plain->from);
  EXPECT_FALSE(plain->to);
  EXPECT_FALSE(plain->json);

  // Takes the upper limits themselves. 2000 is a leap year because 400 divides it, equal dates are
  // a range of one day, and 9007199254740991 is 2^53 − 1, up to which a double holds each whole
  // number exactly, so the seed survives a JSON reader that uses doubles.
  const std::optional<FairnessRequest> full =
      ParseFairnessRequest("2000-02-29", "2000-02-29", "1000000", "9007199254740991", true, &why);
  ASSERT_TRUE(full) << why;
  EXPECT_EQ(full->from, (CalendarDay{2000, 2, 29}));
  EXPECT_EQ(full->to, (CalendarDay{2000, 2, 29}));
  EXPECT_EQ(full->simulations, 1000000);
  EXPECT_EQ(full->seed, 9007199254740991u);
  EXPECT_TRUE(full->json);

  // Zero is allowed for both: as a count it turns the simulation off, and as a seed it is a value
  // like another.
  const std::optional<FairnessRequest> least =
      ParseFairnessRequest(std::nullopt, std::nullopt, "0", "0", false, &why);
  ASSERT_TRUE(least) << why;
  EXPECT_EQ(least->simulations, 0);
  EXPECT_EQ(least->seed, 0u);
}

// Each mistake is refused with why, naming the option; the command line answers it with status 2.
TEST(ParseFairnessRequest, RefusesEveryMistake) {
  using Text = std::optional<std::string_view>;
  // An empty pair of braces is an option not given, which is different from "": an option given
  // with an empty text is refused. Among the seeds, 9007199254740992 is one above the limit, and
  // 18446744073709551616 is 2^64, which would wrap to an acceptable 0 if the parser let 64 bits
  // overflow.
  const struct {
    Text from;
    Text to;
    Text simulations;
    Text seed;
    // The beginning of the message; some rows leave its end open.
    const char* why;
  } cases[] = {
      {"2001-02-29", {}, {}, {}, "--from: "},
      {{}, "1995-13-01", {}, {}, "--to: "},
      {"01/02/1995", {}, {}, {}, "--from: "},
      {"1996-01-01", "1995-12-31", {}, {}, "--from 1996-01-01 is after --to 1995-12-31"},
      {{}, {}, "-1", {}, "--simulations takes a count from 0 to 1,000,000, not '-1'"},
      {{}, {}, "1000001", {}, "--simulations takes a count from 0 to 1,000,000, not '1000001'"},
      {{}, {}, "", {}, "--simulations takes a count from 0 to 1,000,000, not ''"},
      {{}, {}, "1e4", {}, "--simulations takes a count from 0 to 1,000,000, not '1e4'"},
      {{}, {}, " 100", {}, "--simulations takes a count from 0 to 1,000,000, not ' 100'"},
      {{}, {}, "99999999999999999999999", {}, "--simulations takes a count from 0 to 1,000,000"},
      {{}, {}, {}, "-3", "--seed takes a whole number from 0 to 9007199254740991, not '-3'"},
      {{}, {}, {}, "9007199254740992", "--seed takes a whole number from 0 to 9007199254740991"},
      {{}, {}, {}, "18446744073709551616", "--seed takes a whole number from 0 to"},
      {{}, {}, {}, "0x10", "--seed takes a whole number from 0 to 9007199254740991, not '0x10'"},
      {{}, {}, {}, "+5", "--seed takes a whole number from 0 to 9007199254740991, not '+5'"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(ParseFairnessRequest(c.from, c.to, c.simulations, c.seed, false, &why)) << c.why;
    // Position 0 is the only place where this rfind may match, so it tests that the message starts
    // with the expected text.
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
  }
}

// A range that holds no draw of the stored history is a mistake in the dates: status 2.
TEST_F(FairnessCommandTest, RefusesARangeWithoutDrawsWithStatusTwo) {
  FairnessRequest request = Asked(10);
  // The built-in history ends on January 29, 1997, so a range that starts a day later holds
  // nothing, and with no end given the message names the start alone.
  request.from = CalendarDay{1997, 1, 30};
  EXPECT_EQ(Run(Game650(), request), 2);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(),
            "numerant: --fairness: nothing tested: no draw of the stored history lies from "
            "January 30, 1997\n");
  // Between two draw days.
  request.from = CalendarDay{1995, 1, 5};
  // January 5 and 6, 1995, are a Thursday and a Friday, between the draws of Wednesday the 4th and
  // Saturday the 7th.
  request.to = CalendarDay{1995, 1, 6};
  EXPECT_EQ(Run(Game650(), request), 2);
  EXPECT_EQ(out_.str(), "");
  // Before the game's first draw.
  request.from.reset();
  // The start left over from the case before has to be cleared, or the message would name it too.
  // July 18, 2000 is the day before the first draw of Game654.
  request.to = CalendarDay{2000, 7, 18};
  EXPECT_EQ(Run(Game654(), request), 2);
  EXPECT_NE(err_.str().find("lies to July 18, 2000\n"), std::string::npos) << err_.str();
}

TEST_F(FairnessCommandTest, AHistoryThatCannotBeUsedIsNotTested) {
  const QString path = HistoryFile(files_, Data(), Game650()).Path();
  {
    // The inner block closes the file, and so writes out its buffer, before the command reads it.
    // The row is well formed, but 99 is not a number of a six-of-50 game.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("draw,date,n1,n2,n3,n4,n5,n6\n0,1992-11-14,1,2,3,4,5,99\n");
  }
  // Status 1 says that the history is at fault, where 2 is kept for mistakes in the options. The
  // built-in draws are not tested in its stead.
  EXPECT_EQ(Run(Game650(), Asked(10)), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("numerant: --fairness: nothing tested: the stored history is not one "
                            "to work with\n"),
            std::string::npos)
      << err_.str();
  // Left as it is, for the window to set aside.
  EXPECT_TRUE(QFile::exists(path));

  // Run() would use the fixture's places_, so this case calls RunFairness itself, with places that
  // name no data folder and with streams of its own.
  CommandLinePlaces nowhere{files_, QString()};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunFairness(Game650(), Asked(10), nowhere, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find(HistoryFile::kNoUserDataFolder), std::string::npos);
}

}  // namespace
}  // namespace numerant
