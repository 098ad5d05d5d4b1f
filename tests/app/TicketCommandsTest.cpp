/*
 * Exercises the ticket options of the command line by calling RunCommandLine with argument lists
 * and comparing its status, output and error text. The fixture writes a hand-made history of the
 * six-of-54 game to a temporary data folder before each test, so its wins and dollars can be
 * worked out by hand; tests that give no --game use the six-of-50 game and its built-in draws.
 * Today's date comes from the fixture as well, which lets a test move time. Book tests first add
 * tickets and then show them, while refusal tests check that nothing was written.
 */
#include "app/TicketCommands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HistoryFile.h"
#include "app/SingleInstance.h"
#include "app/TicketFile.h"
#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawStore.h"
#include "support/BothGames.h"
#include "support/FolderSnapshot.h"
#include "support/HandOdds.h"
#include "support/JsonOutput.h"

namespace numerant {
namespace {

// Builds a record from numbers in the order written, so the history can hold unsorted draws.
// std::copy does not look at the target's length, so the list must not be longer than the record's
// array.
DrawRecord Drawn(std::initializer_list<std::uint8_t> numbers) {
  DrawRecord draw;
  std::copy(numbers.begin(), numbers.end(), draw.numbers.begin());
  return draw;
}

const Game& G() {
  return Game654();
}
// The first draw with Extra!, Wednesday April 17, 2013.
DrawIndex X() {
  // The dereference relies on this game having a first Extra! draw; the six-of-50 game offers
  // none, as the refusal cases below show.
  return *FirstExtraDraw(G());
}
// Draws count from 0, so the history holds 1,720 of them, the figure the table of --check prints.
constexpr DrawIndex kLast = 1719;  // the hand-made history's newest draw
std::string Date(DrawIndex k) {
  return IsoDateOfDraw(G(), k);
}
QString QDate(DrawIndex k) {
  return QString::fromStdString(Date(k));
}

// The six-of-54 game's history with no number of 1 to 15 drawn but on these draws: for the
// numbers 1 to 6 a 3 and a 2 before Extra! began, a 2 on its first draw, then a 3, a 4, a 5 and
// a 6; and a 3 of 10 to 15 on the draw before the newest.
std::vector<DrawRecord> HandMadeHistory() {
  // Every draw starts with 49 to 54, so a ticket of numbers from 1 to 15 matches nothing outside
  // the draws set below. A new draw added here changes the counts, wins and dollar sums written
  // out in the tests.
  std::vector<DrawRecord> archive(kLast + 1, Drawn({49, 50, 51, 52, 53, 54}));
  // The written return type matters: without it the lambda would return a copy and the assignments
  // below would not reach the archive.
  const auto at = [&archive](DrawIndex k) -> DrawRecord& {
    return archive[static_cast<std::size_t>(k)];
  };
  at(X() - 2) = Drawn({1, 2, 3, 40, 41, 42});
  // Two matches one draw before Extra!: a check with --extra counts this draw in the two-match
  // tier but lists no win for it.
  at(X() - 1) = Drawn({40, 1, 41, 2, 42, 43});
  at(X()) = Drawn({1, 2, 40, 41, 42, 43});
  // This draw and X() + 4 hold their numbers out of order, as X() - 1 does, so a match count that
  // relied on position would show.
  at(X() + 1) = Drawn({42, 3, 2, 1, 41, 40});
  at(X() + 2) = Drawn({1, 2, 3, 4, 40, 41});
  at(X() + 3) = Drawn({1, 2, 3, 4, 5, 40});
  at(X() + 4) = Drawn({6, 5, 4, 3, 2, 1});
  // Gives the ticket of 10 to 15 its one win. The ticket of 7 to 12 would match three here too,
  // but it starts later and must not be credited.
  at(kLast - 1) = Drawn({10, 11, 12, 44, 45, 46});
  return archive;
}

// The positions of the keys in the text follow each other in the order given.
void ExpectKeysInOrder(const std::string& text, std::initializer_list<const char*> keys) {
  // Each search starts where the last key was found, so a name listed twice, such as played in a
  // ticket and again in the totals, is found in both places in turn. The opening quote keeps wins
  // from matching the end of not_known_wins.
  std::size_t from = 0;
  for (const char* key : keys) {
    const std::size_t at = text.find("\"" + std::string(key) + "\":", from);
    ASSERT_NE(at, std::string::npos) << key << " missing or out of order in " << text;
    from = at;
  }
}

// Gives each test its own data folder, file system, date and output streams. Members are set up in
// declaration order: places_ is built from files_ and Data(), which needs folder_, so those two
// must stay above it.
class TicketCommandsTest : public testing::Test {
 protected:
  // Stores the history under the program's own path and in its own format, so the commands load it
  // as a stored history. The file closes when it goes out of scope, before any command reads it.
  // places_.today reads today_ at each call, so a test may change the date between runs.
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(Data()));
    QFile file(HistoryFile(files_, Data(), G()).Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(FormatDrawFile(G(), HandMadeHistory())));
    // The day after the newest draw held, before the next draw.
    places_.today = [this] { return CalendarDayOf(today_); };
  }
  QString Data() const { return folder_.filePath(QStringLiteral("data")); }
  QString BookPath(const Game& game) const { return TicketFile(files_, Data(), game).Path(); }
  // Clears both streams first, so out_ and err_ hold the last run only and must be copied to be
  // kept. An empty result from RunCommandLine becomes -1, which no test expects, so it fails the
  // status check.
  int Run(const QStringList& arguments) {
    out_.str({});
    err_.str({});
    return RunCommandLine(QStringList{QStringLiteral("numerant")} + arguments, places_, out_, err_)
        .value_or(-1);
  }
  // Run alone leaves the game to the program's default, which is the six-of-50 game in these
  // tests.
  int Run654(const QStringList& arguments) {
    return Run(QStringList{QStringLiteral("--game"), QStringLiteral("lotto-texas-6-54")} +
               arguments);
  }
  QJsonObject Json() const { return JsonObjectOf(out_.str()); }

  QTemporaryDir folder_;
  // Mutable because BookPath is const and yet hands this object to TicketFile.
  mutable SystemFileSystem files_;
  CommandLinePlaces places_{files_, Data()};
  int today_ = DrawDay(G(), kLast) + 1;
  std::ostringstream out_;
  std::ostringstream err_;
};

// One expected win as the JSON states it. A jackpot has 0 in both amounts and is told by its flag;
// extra comes last with a default so that cases without it can be written shorter.
struct Win {
  DrawIndex draw;
  int matched;
  int fixed;
  int estimate;
  bool jackpot;
  bool extra = false;  // the play carried Extra!
};

// The size is asserted first so that the index stays valid in both lists; order counts as well.
// The fallback values are wrong on purpose: a missing key reads as -1 or as the opposite of the
// expected flag, so it cannot pass for a real 0 or false.
void ExpectWins(const QJsonArray& wins, const std::vector<Win>& expected) {
  ASSERT_EQ(wins.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const QJsonObject win = wins.at(static_cast<qsizetype>(i)).toObject();
    const Win& e = expected[i];
    SCOPED_TRACE("win of draw " + std::to_string(e.draw));
    EXPECT_EQ(win.value("draw").toInt(-1), e.draw);
    EXPECT_EQ(win.value("date").toString().toStdString(), Date(e.draw));
    EXPECT_EQ(win.value("matched").toInt(-1), e.matched);
    EXPECT_EQ(win.value("extra").toBool(!e.extra), e.extra);
    EXPECT_EQ(win.value("fixed_usd").toInt(-1), e.fixed);
    EXPECT_EQ(win.value("estimate_usd").toInt(-1), e.estimate);
    EXPECT_EQ(win.value("jackpot").toBool(!e.jackpot), e.jackpot);
  }
}

// Ties X() to a fixed date. Other tests write April 17, 2013 as plain text beside draws reckoned
// from X(), so a shift in the calendar shows up here by itself.
TEST_F(TicketCommandsTest, TheHandMadeHistoryPutsExtraOnItsFirstDraw) {
  EXPECT_EQ(Date(X()), "2013-04-17");
  EXPECT_EQ(PlainDrawDateText(G(), X()), "Wednesday April 17, 2013");
}

// --check --json over the hand-made history: the tiers, the wins with and without Extra!,
// before and after April 17, 2013, and the range's own bounds.
TEST_F(TicketCommandsTest, CheckTellsEachTierAndEveryWinAsJson) {
  // counts needs an entry for each tier shown, zeros included: the number of tiers is compared
  // with its size, and at() throws on a missing key. from and to are what the report must state,
  // which can differ from the arguments given.
  struct Case {
    const char* what;
    QStringList arguments;  // after --check
    std::vector<int> numbers;
    int draws;
    std::string from;  // empty: null
    std::string to;
    bool extra;
    std::map<int, int> counts;  // of the tiers shown, matched to count
    std::vector<Win> wins;
    int spent;
    int fixed;
    int estimate;
    int extraDraws;
    int best;  // -1: null
    DrawIndex bestDraw;
    int jackpots;
  };
  // Counts the draws from X() to the newest, both ends included, each of which costs a second
  // dollar with Extra!.
  const int extraDraws = kLast + 1 - X();
  // Sunday April 14, 2013, the day after the last draw before Extra!, so a range starting there
  // has to move on to the draw of April 17.
  const std::string dayAfter = IsoDateText(CalendarDayOf(DrawDay(G(), X() - 1) + 1));
  // With --extra over every draw the fixed prizes are 3 + 2 + 13 + 100 + 10,000 = 10,118 dollars
  // and the estimates 50 + 2,000 = 2,050. The three-match win before Extra! pays 3, the later one
  // 3 + 10. The two-match tier counts 2 draws, yet only the one at X() is a win. In the short
  // range two draws cost 2 dollars each, 4 in all, and win 2 + 13 = 15.
  const Case cases[] = {
      {"every draw, without Extra!",
       {QStringLiteral("3 1 2,6, 5 4")},
       {3, 1, 2, 6, 5, 4},
       kLast + 1,
       Date(0),
       Date(kLast),
       false,
       {{6, 1}, {5, 1}, {4, 1}, {3, 2}},
       {{X() - 2, 3, 3, 0, false},
        {X() + 1, 3, 3, 0, false},
        {X() + 2, 4, 0, 50, false},
        {X() + 3, 5, 0, 2000, false},
        {X() + 4, 6, 0, 0, true}},
       kLast + 1,
       6,
       2050,
       0,
       6,
       X() + 4,
       1},
      {"every draw, with Extra! from its first draw on",
       {QStringLiteral("1,2,3,4,5,6"), QStringLiteral("--extra")},
       {1, 2, 3, 4, 5, 6},
       kLast + 1,
       Date(0),
       Date(kLast),
       true,
       {{6, 1}, {5, 1}, {4, 1}, {3, 2}, {2, 2}},
       {{X() - 2, 3, 3, 0, false, false},
        {X(), 2, 2, 0, false, true},
        {X() + 1, 3, 13, 0, false, true},
        {X() + 2, 4, 100, 50, false, true},
        {X() + 3, 5, 10000, 2000, false, true},
        {X() + 4, 6, 0, 0, true, true}},
       kLast + 1 + extraDraws,
       10118,
       2050,
       extraDraws,
       6,
       X() + 4,
       1},
      {"from a day without a draw to a draw day",
       {QStringLiteral("1,2,3,4,5,6"), QStringLiteral("--extra"), QStringLiteral("--from"),
        QString::fromStdString(dayAfter), QStringLiteral("--to"), QDate(X() + 1)},
       {1, 2, 3, 4, 5, 6},
       2,
       Date(X()),
       Date(X() + 1),
       true,
       {{6, 0}, {5, 0}, {4, 0}, {3, 1}, {2, 1}},
       {{X(), 2, 2, 0, false, true}, {X() + 1, 3, 13, 0, false, true}},
       4,
       15,
       0,
       2,
       3,
       X() + 1,
       0},
      // The range's own dates, though it holds no draw: the day given, and the newest draw's.
      {"a range after the newest draw",
       {QStringLiteral("1,2,3,4,5,6"), QStringLiteral("--from"), QStringLiteral("2030-01-02")},
       {1, 2, 3, 4, 5, 6},
       0,
       "2030-01-02",
       Date(kLast),
       false,
       {{6, 0}, {5, 0}, {4, 0}, {3, 0}},
       {},
       0,
       0,
       0,
       0,
       -1,
       -1,
       0},
      {"a range before the first draw",
       {QStringLiteral("1,2,3,4,5,6"), QStringLiteral("--to"), QStringLiteral("1999-01-01")},
       {1, 2, 3, 4, 5, 6},
       0,
       Date(0),
       "1999-01-01",
       false,
       {{6, 0}, {5, 0}, {4, 0}, {3, 0}},
       {},
       0,
       0,
       0,
       0,
       -1,
       -1,
       0},
  };
  // One play in how many reaches each tier: all sets of six from 54 divided by the sets with that
  // many matches. For three matches that is 25,827,165 / (20 x 17,296) = 74.66. The values are
  // rounded to two decimals, hence the tolerance of 0.005 below.
  const std::map<int, double> odds{
      {6, 25'827'165}, {5, 89'677.66}, {4, 1'526.43}, {3, 74.66}, {2, 8.85}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Run654(QStringList{QStringLiteral("--check")} + c.arguments +
                     QStringList{QStringLiteral("--json")}),
              0)
        << err_.str();
    EXPECT_EQ(err_.str(), "");
    const std::string text = out_.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one object on one line";
    // Key order is read from the raw text, since QJsonObject keeps its keys sorted and would hide
    // it. The count of 15 just after makes sure no further key has slipped in.
    ExpectKeysInOrder(text, {"game", "numbers", "from", "to", "draws", "extra", "extra_draws",
                             "tiers", "best_match", "wins", "spent_usd", "won_fixed_usd",
                             "won_estimate_usd", "jackpots", "not_known_wins"});
    const QJsonObject json = Json();
    EXPECT_EQ(json.size(), 15);
    EXPECT_EQ(json.value("game").toString(), QStringLiteral("lotto-texas-6-54"));
    QJsonArray numbers;
    for (int n : c.numbers) numbers.append(n);
    EXPECT_EQ(json.value("numbers").toArray(), numbers);
    EXPECT_EQ(json.value("from").toString().toStdString(), c.from);
    EXPECT_EQ(json.value("to").toString().toStdString(), c.to);
    EXPECT_EQ(json.value("draws").toInt(-1), c.draws);
    EXPECT_EQ(json.value("extra").toBool(!c.extra), c.extra);
    EXPECT_EQ(json.value("extra_draws").toInt(-1), c.extraDraws);
    // With no draw in the range there is no best match: null, not a match of 0.
    if (c.best < 0) {
      EXPECT_TRUE(json.value("best_match").isNull());
    } else {
      const QJsonObject best = json.value("best_match").toObject();
      EXPECT_EQ(best.value("matched").toInt(-1), c.best);
      EXPECT_EQ(best.value("draw").toInt(-1), c.bestDraw);
      EXPECT_EQ(best.value("date").toString().toStdString(), Date(c.bestDraw));
    }
    EXPECT_EQ(json.value("jackpots").toInt(-1), c.jackpots);
    EXPECT_EQ(json.value("not_known_wins").toInt(-1), 0);

    // From 6 down to the least match that wins.
    const QJsonArray tiers = json.value("tiers").toArray();
    // The two-match tier appears only with --extra, so the list has five entries then and four
    // otherwise.
    ASSERT_EQ(tiers.size(), static_cast<qsizetype>(c.counts.size()));
    for (qsizetype i = 0; i < tiers.size(); ++i) {
      const QJsonObject tier = tiers.at(i).toObject();
      // Entry 0 is the tier of six, entry 1 that of five, so the position gives the match count.
      const int k = 6 - static_cast<int>(i);
      SCOPED_TRACE(std::to_string(k) + " of 6");
      EXPECT_EQ(tier.value("matched").toInt(-1), k);
      EXPECT_EQ(tier.value("count").toInt(-1), c.counts.at(k));
      // Expected counts follow the draws in the range and come to 0 in an empty one; the tolerance
      // grows with the value and keeps a floor of 1e-9.
      EXPECT_NEAR(tier.value("expected").toDouble(-1), c.draws * Chance654(k),
                  1e-9 * (1 + c.draws * Chance654(k)));
      EXPECT_NEAR(tier.value("odds").toDouble(), odds.at(k), 0.005);
    }
    EXPECT_NE(
        text.find("{\"matched\":6,\"count\":" + std::to_string(c.counts.at(6)) + ",\"expected\":"),
        std::string::npos)
        << text;
    ExpectWins(json.value("wins").toArray(), c.wins);
    if (!c.wins.empty()) {
      // One win is enough to pin the field order and the spelling of the flags; ExpectWins has
      // checked the values of all of them.
      const Win& w = c.wins.front();
      EXPECT_NE(text.find("{\"draw\":" + std::to_string(w.draw) + ",\"date\":\"" + Date(w.draw) +
                          "\",\"matched\":" + std::to_string(w.matched) +
                          ",\"extra\":" + (w.extra ? "true" : "false") +
                          ",\"fixed_usd\":" + std::to_string(w.fixed) +
                          ",\"estimate_usd\":" + std::to_string(w.estimate) +
                          ",\"jackpot\":" + (w.jackpot ? "true" : "false") + "}"),
                std::string::npos)
          << text;
    }
    EXPECT_EQ(json.value("spent_usd").toInt(-1), c.spent);
    EXPECT_EQ(json.value("won_fixed_usd").toInt(-1), c.fixed);
    EXPECT_EQ(json.value("won_estimate_usd").toInt(-1), c.estimate);
  }
}

// The readable form of the same check: the tiers with their odds, the best match and each win.
TEST_F(TicketCommandsTest, CheckPrintsATableWithoutJson) {
  ASSERT_EQ(
      Run654({QStringLiteral("--check"), QStringLiteral("1,2,3,4,5,6"), QStringLiteral("--extra")}),
      0)
      << err_.str();
  const std::string text = out_.str();
  // Each part is looked for by itself, so spacing and the lines between them may change. One run
  // yields both kinds of win: 3 dollars without Extra! at X() - 2, and 2 dollars with it at X().
  for (const std::string& part : std::vector<std::string>{
           std::string("Texas 'Lotto 6/54': 1 2 3 4 5 6 over 1720 draws, from "),
           std::string("with Extra! on the draws from Wednesday April 17, 2013\n"),
           std::string("1 in 25,827,165\n"), std::string("1 in 89,677.66\n"),
           std::string("1 in 1,526.43\n"), std::string("1 in 74.66\n"),
           "Best match: 6 of 6, first on " + PlainDrawDateText(G(), X() + 4),
           // Each win says whether its play carried Extra!.
           "(draw " + std::to_string(X() - 2) + "): 3 of 6, $3, without Extra!\n",
           "  Wednesday April 17, 2013 (draw " + std::to_string(X()) +
               "): 2 of 6, $2, with Extra!\n",
           ": 4 of 6, $100 and about $50, with Extra!\n", ": 6 of 6, jackpot, with Extra!\n",
           // A dollar a draw, and one more for Extra! on each draw from April 17, 2013.
           "Spent " + DollarsText(kLast + 1 + (kLast + 1 - X())) +
               "; won $10,118 in fixed prizes "
               "and about $2,050 in estimated prizes, and 1 jackpot\n"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
  }
}

// The six-of-50 game knows no amounts but the jackpot's being one: its other wins are prizes
// not known, null in JSON and counted, never $0; its tiers stop at 3 of 6, and a play costs the
// dollar alone.
TEST_F(TicketCommandsTest, CheckOfTheSixOfFiftyGameCountsNoMoney) {
  // The ticket repeats the numbers of draw 0, which makes the jackpot certain, but written from
  // last to first. The report keeps the order typed, so numbers[5] is expected in front.
  const DrawRecord& first = Game650().builtIn()[0];
  QStringList numbers;
  for (auto n = first.numbers.rbegin(); n != first.numbers.rend(); ++n)
    numbers << QString::number(*n);
  ASSERT_EQ(Run({QStringLiteral("--check"), numbers.join(','), QStringLiteral("--json")}), 0)
      << err_.str();
  const QJsonObject json = Json();
  EXPECT_EQ(json.value("game").toString(), QStringLiteral("lotto-texas-6-50"));
  EXPECT_EQ(json.value("numbers").toArray().at(0).toInt(), first.numbers[5]);
  EXPECT_EQ(json.value("draws").toInt(), 440);
  // Without Extra! the tiers are 6, 5, 4 and 3. The odds of the first are all sets of six from 50,
  // 15,890,700.
  EXPECT_EQ(json.value("tiers").toArray().size(), 4);
  EXPECT_NEAR(json.value("tiers").toArray().at(0).toObject().value("odds").toDouble(), 15'890'700,
              0.005);
  const QJsonArray wins = json.value("wins").toArray();
  ASSERT_FALSE(wins.isEmpty());
  EXPECT_EQ(wins.at(0).toObject().value("draw").toInt(-1), 0);
  EXPECT_EQ(wins.at(0).toObject().value("matched").toInt(), 6);
  EXPECT_TRUE(wins.at(0).toObject().value("jackpot").toBool());
  EXPECT_EQ(wins.at(0).toObject().value("fixed_usd").toInt(-1), 0);
  // Unknown amounts are null while the jackpot has a 0, so the jackpot is skipped and the rest are
  // counted for the comparisons below.
  int notKnown = 0;
  for (const QJsonValue& win : wins) {
    const QJsonObject w = win.toObject();
    if (w.value("jackpot").toBool()) continue;
    ++notKnown;
    SCOPED_TRACE("win of draw " + std::to_string(w.value("draw").toInt()));
    EXPECT_TRUE(w.value("fixed_usd").isNull());
    EXPECT_TRUE(w.value("estimate_usd").isNull());
    EXPECT_FALSE(w.value("extra").toBool(true));
  }
  // With no such win the loop above would have checked nothing.
  ASSERT_GT(notKnown, 0);
  // Recounts the same wins from the tiers: each match of 3, 4 or 5 must show up as one win of
  // unknown amount.
  int tiersBelowSix = 0;
  for (const QJsonValue& tier : json.value("tiers").toArray())
    if (tier.toObject().value("matched").toInt() < 6)
      tiersBelowSix += tier.toObject().value("count").toInt();
  EXPECT_EQ(notKnown, tiersBelowSix);
  EXPECT_EQ(json.value("not_known_wins").toInt(-1), notKnown);
  EXPECT_EQ(json.value("jackpots").toInt(-1), 1);
  EXPECT_EQ(json.value("best_match").toObject().value("draw").toInt(-1), 0);
  EXPECT_EQ(json.value("extra_draws").toInt(-1), 0);
  // 440 draws at one dollar, with no second dollar as Extra! is not offered.
  EXPECT_EQ(json.value("spent_usd").toInt(), 440);
  EXPECT_EQ(json.value("won_fixed_usd").toInt(-1), 0);

  // Here the numbers are joined by spaces instead of commas, which --check takes as well. The 1 in
  // 59.99 is the three-match tier: 15,890,700 / (20 x 13,244).
  ASSERT_EQ(Run({QStringLiteral("--check"), numbers.join(' ')}), 0) << err_.str();
  EXPECT_NE(out_.str().find("prize not known"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("1 in 59.99"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find(", and 1 jackpot, with " + std::to_string(notKnown) +
                            " prizes of amounts not known\n"),
            std::string::npos)
      << out_.str();
  EXPECT_EQ(out_.str().find("Extra!"), std::string::npos) << out_.str();
}

// Tickets added one by one, then the book: a ticket whose last draw is the first with Extra!,
// one whose draws are partly still to come, and one not played yet.
TEST_F(TicketCommandsTest, AddedTicketsAreCheckedWithTheirTotals) {
  const std::string book = BookPath(G()).toStdString();
  // Three draws starting at X() - 2 reach exactly to X(), so Extra! was asked for but only the
  // last play carries it: 3 + 1 = 4 dollars. The note contains quotes to test that the message and
  // the JSON give it back unchanged.
  ASSERT_EQ(Run654({QStringLiteral("--add-ticket"), QStringLiteral("1,2,3,4,5,6"),
                    QStringLiteral("--first"), QDate(X() - 2), QStringLiteral("--draws"),
                    QStringLiteral("3"), QStringLiteral("--extra"), QStringLiteral("--note"),
                    QStringLiteral("into \"Extra!\"")}),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "numerant: added to the ticket book " + book +
                            ": 1 2 3 4 5 6 for 3 draws, from " + PlainDrawDateText(G(), X() - 2) +
                            " (draw " + std::to_string(X() - 2) + ") to " +
                            PlainDrawDateText(G(), X()) + " (draw " + std::to_string(X()) +
                            "), with Extra! on the draws from Wednesday April 17, 2013, $4, "
                            "\"into \"Extra!\"\"; the book holds 1 ticket\n");
  EXPECT_EQ(err_.str(), "");
  // Plays two draws already held and three still to come, all with Extra!, at 5 x 2 = 10 dollars.
  ASSERT_EQ(Run654({QStringLiteral("--add-ticket"), QStringLiteral("10 11 12 13 14 15"),
                    QStringLiteral("--first"), QDate(kLast - 1), QStringLiteral("--draws"),
                    QStringLiteral("5"), QStringLiteral("--extra")}),
            0)
      << err_.str();
  // No --draws and no --extra: one draw and one dollar. Its draw 1721 lies past the newest, 1719,
  // so nothing of this ticket has been played.
  ASSERT_EQ(Run654({QStringLiteral("--add-ticket"), QStringLiteral("7,8,9,10,11,12"),
                    QStringLiteral("--first"), QDate(kLast + 2)}),
            0)
      << err_.str();
  EXPECT_NE(out_.str().find("for 1 draw, " + PlainDrawDateText(G(), kLast + 2) +
                            " (draw 1721), $1;"
                            " the book holds 3 tickets"),
            std::string::npos)
      << out_.str();

  ASSERT_EQ(Run654({QStringLiteral("--tickets"), QStringLiteral("--json")}), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  const std::string text = out_.str();
  // The list walks through the first ticket and then the totals; names such as played and jackpots
  // stand twice because both objects have them.
  ExpectKeysInOrder(text, {"tickets",
                           "numbers",
                           "first",
                           "last",
                           "draws",
                           "played",
                           "extra",
                           "extra_plays",
                           "note",
                           "cost_usd",
                           "best_match",
                           "won_fixed_usd",
                           "won_estimate_usd",
                           "jackpots",
                           "not_known_wins",
                           "waiting",
                           "not_yet_fetched",
                           "wins",
                           "totals",
                           "tickets",
                           "plays",
                           "played",
                           "spent_usd",
                           "won_fixed_usd",
                           "won_estimate_usd",
                           "jackpots",
                           "not_known_wins",
                           "balance_usd",
                           "expected_fixed_usd",
                           "expected_estimate_usd",
                           "expected_jackpots",
                           "to_come_plays",
                           "to_come_usd"});
  const QJsonObject json = Json();
  const QJsonArray tickets = json.value("tickets").toArray();
  ASSERT_EQ(tickets.size(), 3);
  // extraPlays is 0 for a ticket without Extra!, and the expected extra flag is derived from it.
  // cost covers all draws of the ticket, also those to come, whereas fixed holds only what was won
  // so far.
  struct Expected {
    std::vector<int> numbers;
    DrawIndex first;
    DrawIndex last;
    int draws;
    int played;
    int extraPlays;
    const char* note;
    int cost;
    int best;  // -1: null
    int fixed;
    bool waiting;
    std::vector<Win> wins;
  };
  // Ticket 1 also matches two numbers at X() - 1, but before Extra! that pays nothing, so it has
  // two wins and 3 + 2 = 5 dollars. Ticket 3 has not been played, which makes its best match null.
  const Expected expected[] = {
      {{1, 2, 3, 4, 5, 6},
       X() - 2,
       X(),
       3,
       3,
       1,
       "into \"Extra!\"",
       4,
       3,
       5,
       false,
       {{X() - 2, 3, 3, 0, false, false}, {X(), 2, 2, 0, false, true}}},
      {{10, 11, 12, 13, 14, 15},
       kLast - 1,
       kLast + 3,
       5,
       2,
       5,
       "",
       10,
       3,
       13,
       true,
       {{kLast - 1, 3, 13, 0, false, true}}},
      {{7, 8, 9, 10, 11, 12}, kLast + 2, kLast + 2, 1, 0, 0, "", 1, -1, 0, true, {}},
  };
  for (qsizetype i = 0; i < tickets.size(); ++i) {
    SCOPED_TRACE("ticket " + std::to_string(i + 1));
    const QJsonObject ticket = tickets.at(i).toObject();
    const Expected& e = expected[i];
    EXPECT_EQ(ticket.size(), 17);
    QJsonArray numbers;
    for (int n : e.numbers) numbers.append(n);
    EXPECT_EQ(ticket.value("numbers").toArray(), numbers);
    EXPECT_EQ(ticket.value("first").toString().toStdString(), Date(e.first));
    EXPECT_EQ(ticket.value("last").toString().toStdString(), Date(e.last));
    EXPECT_EQ(ticket.value("draws").toInt(-1), e.draws);
    EXPECT_EQ(ticket.value("played").toInt(-1), e.played);
    EXPECT_EQ(ticket.value("extra").toBool(e.extraPlays == 0), e.extraPlays > 0);
    EXPECT_EQ(ticket.value("extra_plays").toInt(-1), e.extraPlays);
    EXPECT_EQ(ticket.value("note").toString().toStdString(), e.note);
    EXPECT_EQ(ticket.value("cost_usd").toInt(-1), e.cost);
    if (e.best < 0) {
      EXPECT_TRUE(ticket.value("best_match").isNull());
    } else {
      EXPECT_EQ(ticket.value("best_match").toInt(-1), e.best);
    }
    EXPECT_EQ(ticket.value("won_fixed_usd").toInt(-1), e.fixed);
    EXPECT_EQ(ticket.value("won_estimate_usd").toInt(-1), 0);
    EXPECT_EQ(ticket.value("jackpots").toInt(-1), 0);
    EXPECT_EQ(ticket.value("not_known_wins").toInt(-1), 0);
    EXPECT_EQ(ticket.value("waiting").toBool(!e.waiting), e.waiting);
    // Today is the day after the newest draw held: the draws to come are not drawn yet.
    EXPECT_EQ(ticket.value("not_yet_fetched").toBool(true), false);
    ExpectWins(ticket.value("wins").toArray(), e.wins);
  }

  // By the odds over the five plays drawn, three of them with Extra!; the four to come, three
  // with Extra!, only cost.
  const QJsonObject totals = json.value("totals").toObject();
  EXPECT_EQ(totals.size(), 14);
  EXPECT_EQ(totals.value("tickets").toInt(-1), 3);
  // Plays are 3 + 5 + 1 = 9, of which 3 + 2 + 0 = 5 are drawn. The costs 4 + 10 + 1 = 15 include
  // the plays to come, and 5 + 13 = 18 won leaves a balance of 3.
  EXPECT_EQ(totals.value("plays").toInt(-1), 9);
  EXPECT_EQ(totals.value("played").toInt(-1), 5);
  EXPECT_EQ(totals.value("spent_usd").toInt(-1), 15);
  EXPECT_EQ(totals.value("won_fixed_usd").toInt(-1), 18);
  EXPECT_EQ(totals.value("won_estimate_usd").toInt(-1), 0);
  EXPECT_EQ(totals.value("jackpots").toInt(-1), 0);
  EXPECT_EQ(totals.value("not_known_wins").toInt(-1), 0);
  EXPECT_EQ(totals.value("balance_usd").toInt(0), 3);
  // Each drawn play may win 3 dollars for three matches. Extra! adds 10,000, 100 and 10 dollars
  // for five, four and three matches and 2 dollars for two; the factor 3 in front is one such play
  // of ticket 1 and two of ticket 2.
  const double fixed = 5 * 3 * Chance654(3) + 3 * (10'000 * Chance654(5) + 100 * Chance654(4) +
                                                   10 * Chance654(3) + 2 * Chance654(2));
  EXPECT_NEAR(totals.value("expected_fixed_usd").toDouble(), fixed, 1e-9);
  EXPECT_NEAR(totals.value("expected_estimate_usd").toDouble(),
              5 * (2000 * Chance654(5) + 50 * Chance654(4)), 1e-9);
  EXPECT_NEAR(totals.value("expected_jackpots").toDouble(), 5 * Chance654(6), 1e-15);
  // Ticket 2 has three plays left at 2 dollars and ticket 3 one at 1 dollar: 4 plays, 7 dollars.
  EXPECT_EQ(totals.value("to_come_plays").toInt(-1), 4);
  EXPECT_EQ(totals.value("to_come_usd").toInt(-1), 7);

  // The same book as a table: Extra! as each ticket's plays carried it, and each win of the
  // ticket that reached it with or without it.
  ASSERT_EQ(Run654({QStringLiteral("--tickets")}), 0) << err_.str();
  const std::string table = out_.str();
  // The note stands in the heading of ticket 1; ticket 2 has none and gets only its number. Its
  // win says nothing of Extra! because every play of that ticket carried it, unlike those of
  // ticket 1.
  const std::string wins =
      "Ticket 1 (into \"Extra!\"):\n  " + PlainDrawDateText(G(), X() - 2) + " (draw " +
      std::to_string(X() - 2) + "): 3 of 6, $3, without Extra!\n  " + PlainDrawDateText(G(), X()) +
      " (draw " + std::to_string(X()) + "): 2 of 6, $2, with Extra!\nTicket 2:\n  " +
      PlainDrawDateText(G(), kLast - 1) + " (draw " + std::to_string(kLast - 1) +
      "): 3 of 6, $13\n";
  for (const std::string& part : std::vector<std::string>{
           "The ticket book of Texas 'Lotto 6/54', " + book + ": 3 tickets\n",
           std::string("2013-04-10  2013-04-17  3 of 3  1 of 3 plays    $4  3 of 6  $5\n"),
           std::string("  2 of 5  yes            $10  3 of 6  $13  waiting\n"),
           std::string("  0 of 1  no              $1  -       -    waiting\n"), wins,
           std::string("Totals: 3 tickets, 9 plays, 5 played; spent $15, won $18 in fixed prizes, "
                       "about $0 in estimated prizes and 0 jackpots; balance $3\n"),
           std::string("By the odds over the 5 plays drawn so far: $"),
           std::string(" jackpots; 4 plays still to come: $7\n")}) {
    EXPECT_NE(table.find(part), std::string::npos) << part << "\nin\n" << table;
  }
}

// Estimated prizes make the balance an estimate, as the window says it.
TEST_F(TicketCommandsTest, TheBalanceIsAboutWhereEstimatesAreInIt) {
  // Draw X() + 2 matches four of the six: about $50.
  ASSERT_EQ(Run654({QStringLiteral("--add-ticket"), QStringLiteral("1,2,3,4,5,6"),
                    QStringLiteral("--first"), QDate(X() + 2)}),
            0)
      << err_.str();
  ASSERT_EQ(Run654({QStringLiteral("--tickets")}), 0) << err_.str();
  // 50 dollars estimated minus the 1 dollar paid gives 49, marked as about. The one play is drawn,
  // so no words on plays to come may appear.
  EXPECT_NE(out_.str().find("about $50 in estimated prizes and 0 jackpots; balance about $49\n"),
            std::string::npos)
      << out_.str();
  EXPECT_NE(out_.str().find("By the odds over the 1 play drawn so far: "), std::string::npos)
      << out_.str();
  EXPECT_EQ(out_.str().find("still to come"), std::string::npos) << out_.str();
}

// Prizes the program does not know are no $0: null in JSON, counted, and no average of money.
TEST_F(TicketCommandsTest, TheSixOfFiftyBookShowsPrizesNotKnownAsSuch) {
  const DrawRecord& first = Game650().builtIn()[0];
  QStringList numbers;
  // All six numbers of draw 0 go on the ticket, and its first play is on that draw's day, so it
  // begins with a jackpot; the totals below count on exactly one.
  for (std::uint8_t n : first.numbers) numbers << QString::number(n);
  // Three of the first draw's numbers and three beyond every draw of 1992's first weeks' matches.
  ASSERT_EQ(Run({QStringLiteral("--add-ticket"), numbers.join(','), QStringLiteral("--first"),
                 QStringLiteral("1992-11-14"), QStringLiteral("--draws"), QStringLiteral("104")}),
            0)
      << err_.str();
  ASSERT_EQ(Run({QStringLiteral("--tickets"), QStringLiteral("--json")}), 0) << err_.str();
  const QJsonObject json = Json();
  const QJsonObject ticket = json.value("tickets").toArray().at(0).toObject();
  int notKnown = 0;
  for (const QJsonValue& win : ticket.value("wins").toArray()) {
    const QJsonObject w = win.toObject();
    if (w.value("jackpot").toBool()) {
      EXPECT_EQ(w.value("fixed_usd").toInt(-1), 0);
      continue;
    }
    ++notKnown;
    EXPECT_TRUE(w.value("fixed_usd").isNull()) << w.value("draw").toInt();
    EXPECT_TRUE(w.value("estimate_usd").isNull()) << w.value("draw").toInt();
  }
  ASSERT_GT(notKnown, 0) << "104 draws of the same six numbers win some tier below six";
  EXPECT_EQ(ticket.value("not_known_wins").toInt(-1), notKnown);
  EXPECT_FALSE(ticket.value("extra").toBool(true));
  const QJsonObject totals = json.value("totals").toObject();
  EXPECT_EQ(totals.value("not_known_wins").toInt(-1), notKnown);
  EXPECT_EQ(totals.value("jackpots").toInt(-1), 1);
  // Tiers without an amount leave the average in dollars unknown, so both are null; the jackpot
  // average needs only the odds and is 104 / 15,890,700.
  EXPECT_TRUE(totals.value("expected_fixed_usd").isNull());
  EXPECT_TRUE(totals.value("expected_estimate_usd").isNull());
  EXPECT_NEAR(totals.value("expected_jackpots").toDouble(), 104 / 15'890'700.0, 1e-15);

  ASSERT_EQ(Run({QStringLiteral("--tickets")}), 0) << err_.str();
  const std::string text = out_.str();
  // Unknown prizes add nothing to the balance, which is the price of 104 plays with a minus sign.
  EXPECT_NE(text.find(" and 1 jackpot, with " + std::to_string(notKnown) +
                      " prizes of amounts not known; balance -$104\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("By the odds over the 104 plays drawn so far: prizes not known, and "),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("$0.00"), std::string::npos) << text;
}

// A ticket whose next draw's day has passed, the draw not held, has not been fetched; "waiting"
// in JSON stays what it was, a ticket with draws still to come.
TEST_F(TicketCommandsTest, ADrawDayPassedWithoutItsDrawIsNotYetFetched) {
  // Draws kLast - 1 to kLast + 1: the last one not held; and kLast + 3 alone.
  ASSERT_EQ(Run654({QStringLiteral("--add-ticket"), QStringLiteral("1,2,3,4,5,6"),
                    QStringLiteral("--first"), QDate(kLast - 1), QStringLiteral("--draws"),
                    QStringLiteral("3")}),
            0)
      << err_.str();
  ASSERT_EQ(Run654({QStringLiteral("--add-ticket"), QStringLiteral("7,8,9,10,11,12"),
                    QStringLiteral("--first"), QDate(kLast + 3)}),
            0)
      << err_.str();
  struct Case {
    int today;                         // a day number
    bool firstFetched, secondFetched;  // whether each ticket's next draw's day is still to come
  };
  // Draw 1720 is the next of ticket 1 and 1722 the only one of ticket 2. A draw's own day still
  // counts as waiting; the day after is the first on which it is not yet fetched.
  const int next = DrawDay(G(), kLast + 1);
  const int later = DrawDay(G(), kLast + 3);
  // The four days take each ticket over its limit in turn: at later, for example, ticket 1 is
  // overdue, while ticket 2 is drawn that very day and so still waits.
  for (const Case& c : std::vector<Case>{{next, true, true},
                                         {next + 1, false, true},
                                         {later, false, true},
                                         {later + 1, false, false}}) {
    SCOPED_TRACE("today " + IsoDateText(CalendarDayOf(c.today)));
    today_ = c.today;
    ASSERT_EQ(Run654({QStringLiteral("--tickets"), QStringLiteral("--json")}), 0) << err_.str();
    const QJsonArray tickets = Json().value("tickets").toArray();
    ASSERT_EQ(tickets.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
      const QJsonObject ticket = tickets.at(i).toObject();
      EXPECT_TRUE(ticket.value("waiting").toBool(false)) << i;
      const bool notFetched = !(i == 0 ? c.firstFetched : c.secondFetched);
      EXPECT_EQ(ticket.value("not_yet_fetched").toBool(!notFetched), notFetched) << i;
    }
    ASSERT_EQ(Run654({QStringLiteral("--tickets")}), 0) << err_.str();
    const std::string text = out_.str();
    // Cuts out the table row that begins with the ticket's number and returns the status at its
    // end. The two spaces after the number keep 1 from matching 10. Without a row or a known
    // status it returns text that shows in the failure message what was found.
    const auto status = [&text](const std::string& row) {
      const std::size_t at = text.find("\n" + row + "  ");
      if (at == std::string::npos) return std::string("<no row ") + row + ">";
      const std::size_t end = text.find('\n', at + 1);
      const std::string line = text.substr(at + 1, end - at - 1);
      for (const char* word : {"not yet fetched", "waiting"})
        if (line.ends_with(word)) return std::string(word);
      return line;
    };
    EXPECT_EQ(status("1"), c.firstFetched ? "waiting" : "not yet fetched") << text;
    EXPECT_EQ(status("2"), c.secondFetched ? "waiting" : "not yet fetched") << text;
  }
}

// Without a book file the command still succeeds and gives totals of zero. The fallback of -1
// shows that expected_jackpots is a number 0 and not null or missing.
TEST_F(TicketCommandsTest, AnEmptyBookIsShownEmpty) {
  ASSERT_EQ(Run({QStringLiteral("--tickets"), QStringLiteral("--json")}), 0) << err_.str();
  const QJsonObject json = Json();
  EXPECT_EQ(json.value("tickets").toArray(), QJsonArray());
  EXPECT_EQ(json.value("totals").toObject().value("tickets").toInt(-1), 0);
  EXPECT_EQ(json.value("totals").toObject().value("expected_jackpots").toDouble(-1), 0);
  // Reading the book makes no file.
  EXPECT_FALSE(QFile::exists(BookPath(Game650())));
}

// Every mistake in the arguments is told with status 2 before any file is read or written.
TEST_F(TicketCommandsTest, RefusesEveryMistakeWithStatusTwo) {
  struct Case {
    QStringList arguments;
    std::string told;  // part of the message
  };
  const QString six = QStringLiteral("1,2,3,4,5,6");
  const QString check = QStringLiteral("--check");
  const QString add = QStringLiteral("--add-ticket");
  const QString first = QStringLiteral("--first");
  const QString game = QStringLiteral("--game");
  const QString g654 = QStringLiteral("lotto-texas-6-54");
  const QString saturday = QStringLiteral("2020-01-04");
  const QString fairness = QStringLiteral("--fairness");
  // Cases without --game are for the six-of-50 game, so 51 is too high there and 55 in the other.
  // Counts of 0 and 105 are read but break the ticket's own rule, while ten fails as an option
  // value, hence the different messages. With --extra the dates decide: April 10 and 13, 2013 both
  // lie before the first Extra! draw. A range with no draw at all has no last draw to name, which
  // the newline ending that expected text makes sure of.
  const Case cases[] = {
      {{check, QStringLiteral("1,2,3,4,5,51")}, "--check: 51 is beyond 50"},
      {{game, g654, check, QStringLiteral("1,2,3,4,5,55")}, "--check: 55 is beyond 54"},
      {{check, QStringLiteral("1,2,3,4,5")}, "--check: give six numbers, not five"},
      {{check, QStringLiteral("1,2,3,4,5,6,7")}, "--check: give six numbers, not seven"},
      {{check, QStringLiteral("1,2,3,4,5,5")}, "--check: 5 is given twice"},
      {{check, QStringLiteral("1,2,x,4,5,6")}, "--check: 'x' is not a number"},
      {{check, six, QStringLiteral("--from"), QStringLiteral("1999-02-30")},
       "--from: 1999-02-30 is no day of the calendar"},
      {{check, six, QStringLiteral("--to"), QStringLiteral("1999/02/03")}, "--to: '1999/02/03'"},
      {{check, six, QStringLiteral("--from"), QStringLiteral("1999-02-03"), QStringLiteral("--to"),
        QStringLiteral("1999-02-02")},
       "--from 1999-02-03 is after --to 1999-02-02"},
      {{game, g654, add, six, first, QStringLiteral("2020-01-07")},
       "--add-ticket: Tuesday January 7, 2020 is no draw day of Texas 'Lotto 6/54'"},
      {{game, g654, add, six, first, QStringLiteral("2020-02-30")},
       "--first: 2020-02-30 is no day of the calendar"},
      {{game, g654, add, QStringLiteral("1,2,3,4,5,6,7"), first, saturday},
       "--add-ticket: give six numbers, not seven"},
      {{game, g654, add, six, first, saturday, QStringLiteral("--draws"), QStringLiteral("0")},
       "--add-ticket: a ticket plays 1 to 104 draws"},
      {{game, g654, add, six, first, saturday, QStringLiteral("--draws"), QStringLiteral("105")},
       "--add-ticket: a ticket plays 1 to 104 draws"},
      {{game, g654, add, six, first, saturday, QStringLiteral("--draws"), QStringLiteral("ten")},
       "--draws takes a count of draws from 1 to 104, not 'ten'"},
      {{game, g654, add, six, first, saturday, QStringLiteral("--note"), QString(81, u'n')},
       "--add-ticket: "},
      // Extra! that no play can carry is a mistake, never a ticket stored with Extra!.
      {{add, six, first, QStringLiteral("1999-01-02"), QStringLiteral("--extra")},
       "--extra: Texas 'Lotto 6/50' offers no Extra!"},
      {{game, g654, add, six, first, QStringLiteral("2013-04-10"), QStringLiteral("--draws"),
        QStringLiteral("2"), QStringLiteral("--extra")},
       "--extra: Extra! is offered from Wednesday April 17, 2013 on, after the last draw of "
       "Saturday April 13, 2013"},
      {{check, six, QStringLiteral("--extra")}, "--extra: Texas 'Lotto 6/50' offers no Extra!"},
      {{game, g654, check, six, QStringLiteral("--extra"), QStringLiteral("--to"),
        QStringLiteral("2013-04-16")},
       "--extra: Extra! is offered from Wednesday April 17, 2013 on, after the last draw of "
       "Saturday April 13, 2013"},
      {{game, g654, check, six, QStringLiteral("--extra"), QStringLiteral("--to"),
        QStringLiteral("1999-01-01")},
       "--extra: Extra! is offered from Wednesday April 17, 2013 on\n"},
      {{game, g654, add, six}, "--add-ticket needs --first DATE"},
      {{first, saturday}, "--first goes with --add-ticket"},
      {{QStringLiteral("--draws"), QStringLiteral("3")}, "--draws goes with --add-ticket"},
      {{check, six, QStringLiteral("--note"), QStringLiteral("x")},
       "--note goes with --add-ticket"},
      {{QStringLiteral("--from"), saturday}, "--from goes with --check"},
      {{QStringLiteral("--tickets"), QStringLiteral("--to"), saturday}, "--to goes with --check"},
      {{QStringLiteral("--tickets"), QStringLiteral("--extra")},
       "--extra goes with --check or --add-ticket"},
      {{QStringLiteral("--json")}, "--json goes with --check, --tickets or --fairness"},
      {{game, g654, add, six, first, saturday, QStringLiteral("--json")},
       "--json goes with --check, --tickets or --fairness"},
      {{QStringLiteral("--export"), QStringLiteral("-"), QStringLiteral("--json")},
       "--json goes with --check, --tickets or --fairness"},
      {{check, six, QStringLiteral("--tickets")}, "give one command at a time"},
      {{check, six, check, six}, "--check is given 2 times; give it once"},
      // A repeated option would silently keep one of its values.
      {{game, g654, add, six, first, saturday, first, QStringLiteral("2020-01-04")},
       "--first is given 2 times; give it once"},
      {{game, g654, add, six, first, saturday, QStringLiteral("--draws"), QStringLiteral("2"),
        QStringLiteral("--draws=3")},
       "--draws is given 2 times; give it once"},
      {{game, g654, add, six, first, saturday, QStringLiteral("--note"), QStringLiteral("a"),
        QStringLiteral("--note"), QStringLiteral("b")},
       "--note is given 2 times; give it once"},
      {{check, six, QStringLiteral("--from"), saturday, QStringLiteral("--from"), saturday,
        QStringLiteral("--from"), saturday},
       "--from is given 3 times; give it once"},
      {{QStringLiteral("--tickets"), QStringLiteral("--json"), QStringLiteral("--json")},
       "--json is given 2 times; give it once"},
      {{game, g654, game, QStringLiteral("lotto-texas-6-50"), QStringLiteral("--tickets")},
       "--game is given 2 times; give it once"},
      {{check, six, QStringLiteral("--export"), QStringLiteral("-")}, "give one command at a time"},
      {{game, g654, add, six, first, saturday, check, six}, "give one command at a time"},
      {{QStringLiteral("--tickets"), QStringLiteral("--import"), QStringLiteral("x.csv")},
       "give one command at a time"},
      {{QStringLiteral("--tickets"), QStringLiteral("extra")}, "unexpected argument 'extra'"},
      {{QStringLiteral("--simulations"), QStringLiteral("5")},
       "--simulations goes with --fairness"},
      {{check, six, QStringLiteral("--seed"), QStringLiteral("5")}, "--seed goes with --fairness"},
      {{fairness, QStringLiteral("--seed"), QStringLiteral("x")}, "--seed takes a whole number"},
      {{fairness, QStringLiteral("--simulations"), QStringLiteral("1000001")},
       "--simulations takes a count from 0 to 1,000,000"},
      {{fairness, QStringLiteral("--extra")}, "--extra goes with --check or --add-ticket"},
      {{fairness, check, six}, "give one command at a time"},
  };
  // Taken once for all cases, since none may change the folder; a change made by one would fail it
  // and those after it.
  const auto before = FolderSnapshot(Data());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // Status 2 is for arguments that make no sense; commands refused for the state of the files or
    // a running program give 1 in the tests below.
    EXPECT_EQ(Run(c.arguments), 2);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str().rfind("numerant: ", 0), 0u) << err_.str();
    EXPECT_NE(err_.str().find(c.told), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("\nTry 'numerant --help' for more information.\n"), std::string::npos)
        << err_.str();
    EXPECT_EQ(FolderSnapshot(Data()), before);
  }
}

// The running window holds the book in memory: --add-ticket is refused as --import is, while
// the commands that only read go on.
TEST_F(TicketCommandsTest, AddTicketIsRefusedWhileTheWindowRuns) {
  // Plays the part of the running window by holding the data folder to the end of the test. It has
  // to be acquired, or the command would find the folder free.
  SingleInstance running(Data(), SingleInstance::Holder::kWindow);
  ASSERT_EQ(running.TryAcquire(), SingleInstance::Outcome::kAcquired);
  EXPECT_EQ(Run({QStringLiteral("--add-ticket"), QStringLiteral("1,2,3,4,5,6"),
                 QStringLiteral("--first"), QStringLiteral("1992-11-14")}),
            1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(),
            "numerant: --add-ticket: nothing added: Numerant is running and holds the ticket "
            "book; add the ticket in its window or end it and add the ticket again\n");
  EXPECT_FALSE(QFile::exists(BookPath(Game650())));
  EXPECT_EQ(Run654({QStringLiteral("--check"), QStringLiteral("1,2,3,4,5,6")}), 0) << err_.str();
  EXPECT_EQ(Run({QStringLiteral("--tickets")}), 0) << err_.str();
}

// The kind of holder chooses the advice: an import ends by itself, so the text asks to wait for it
// instead of pointing to a window.
TEST_F(TicketCommandsTest, AddTicketIsRefusedWhileAnotherCommandWrites) {
  SingleInstance importing(Data(), SingleInstance::Holder::kImport);
  ASSERT_EQ(importing.TryAcquire(), SingleInstance::Outcome::kAcquired);
  EXPECT_EQ(Run({QStringLiteral("--add-ticket"), QStringLiteral("1,2,3,4,5,6"),
                 QStringLiteral("--first"), QStringLiteral("1992-11-14")}),
            1);
  EXPECT_EQ(err_.str(),
            "numerant: --add-ticket: nothing added: another import (numerant --import) is "
            "running; add the ticket again when it has ended\n");
  EXPECT_FALSE(QFile::exists(BookPath(Game650())));
}

// A damaged book is left for the window to set aside: the commands that need it do nothing.
TEST_F(TicketCommandsTest, ADamagedBookIsLeftAsItIsAndTheCommandsRefuseIt) {
  const QString path = BookPath(G());
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first,draws,extra,n1,n2,n3,n4,n5,n6,note\n2020-01-01,1,no,1,2,3,4,5,60,\"\"\n");
  }
  const auto before = FolderSnapshot(Data());
  const std::string damaged = "numerant: The ticket book " + path.toStdString() +
                              " is damaged (60 is beyond 54 on line 2). It is left as it is, for "
                              "the program's window to set aside when it starts.\n";
  EXPECT_EQ(Run654({QStringLiteral("--add-ticket"), QStringLiteral("1,2,3,4,5,6"),
                    QStringLiteral("--first"), QStringLiteral("2020-01-04")}),
            1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), damaged +
                            "numerant: --add-ticket: nothing added: the ticket book is not "
                            "one to work with\n");
  EXPECT_EQ(Run654({QStringLiteral("--tickets"), QStringLiteral("--json")}), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(
      err_.str(),
      damaged + "numerant: --tickets: nothing shown: the ticket book is not one to work with\n");
  auto after = FolderSnapshot(Data());
  // Taking the lock may leave this file behind; it is no part of the stored data, so it is taken
  // out before the comparison.
  after.erase(QStringLiteral("numerant.lock"));
  EXPECT_EQ(after, before);
  // --check needs no book.
  EXPECT_EQ(Run654({QStringLiteral("--check"), QStringLiteral("1,2,3,4,5,6")}), 0) << err_.str();
}

// Writes over the history SetUp stored; opening with WriteOnly empties the file first. The 99 is
// beyond the game's 54. The file is closed by hand so that its bytes are written out when the
// command reads them.
TEST_F(TicketCommandsTest, ADamagedHistoryIsNoHistoryToCheck) {
  QFile file(HistoryFile(files_, Data(), G()).Path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("draw,date,n1,n2,n3,n4,n5,n6\n0,2000-11-01,1,2,3,4,5,99\n");
  file.close();
  EXPECT_EQ(
      Run654({QStringLiteral("--check"), QStringLiteral("1,2,3,4,5,6"), QStringLiteral("--json")}),
      1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("numerant: --check: nothing checked: the stored history is not one "
                            "to work with\n"),
            std::string::npos)
      << err_.str();
}

// The books are the program's own files: no export writes over one, by any name.
TEST_F(TicketCommandsTest, AnExportNeverWritesOverATicketBook) {
  // The book has to exist first, so that there is something the export could replace.
  ASSERT_EQ(Run({QStringLiteral("--add-ticket"), QStringLiteral("1,2,3,4,5,6"),
                 QStringLiteral("--first"), QStringLiteral("1992-11-14")}),
            0)
      << err_.str();
  const QString path = BookPath(Game650());
  // Taken after the ticket was added, so it holds the book's contents and whatever else that
  // command left.
  const auto before = FolderSnapshot(Data());
  EXPECT_EQ(Run({QStringLiteral("--export"), path}), 1);
  EXPECT_EQ(err_.str(), "numerant: " + path.toStdString() +
                            ": nothing exported: it is the ticket book of Texas 'Lotto 6/50', " +
                            path.toStdString() + "\n");
  EXPECT_EQ(FolderSnapshot(Data()), before);
}

}  // namespace
}  // namespace numerant
