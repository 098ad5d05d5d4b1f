/*
 * Tests whether the stored draws of a game in a range of days behave as fair draws, and prints the
 * findings as text or as one JSON object. The arguments first become a FairnessRequest; the run
 * then loads the history, narrows it to the range, computes the exact part of a FairnessReport
 * and, when asked, adds the simulated p-values to that same report. Both printers read only the
 * game and the finished report, so the count of simulations and the seed must be copied into it
 * before printing. They also share the order of FairnessOutcomes: counts, farthest, skips, pairs.
 */
#include "app/FairnessCommand.h"

#include <functional>
#include <span>
#include <utility>

#include "app/CommandParts.h"
#include "app/HistoryFile.h"
#include "app/JsonText.h"
#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "history/NumberTexts.h"
#include "pictures/FairnessPictures.h"

namespace numerant {

namespace {

constexpr std::string_view kCommand = "--fairness";
constexpr int kFailureStatus = 1;
constexpr int kNoDrawsStatus = 2;

// Tells why nothing was tested; the status of a command that did not do its work.
int NothingTested(std::ostream& err, std::string_view why, int status = kFailureStatus) {
  return NothingDone(err, kCommand, "tested", why, status);
}

// The text right-aligned in `width` characters.
std::string Right(const std::string& text, std::size_t width) {
  // The comparison comes before the subtraction because sizes are unsigned: a text longer than the
  // width would wrap to a huge count of spaces. Such a text is returned whole and pushes its
  // column out.
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// Puts a plus before a positive value, judged by the rounded text and not by the value: with 2
// decimals 0.25 gives "+0.25", while 0.001 gives "0.00" without a sign, since it holds nothing but
// zeros and the point.
std::string Signed(double value, int decimals) {
  const std::string text = Fixed(value, decimals);
  return text.front() == '-' || text.find_first_not_of("0.") == std::string::npos ? text
                                                                                  : "+" + text;
}

// "3 and 17, 9 times; 5 and 40, 8 times".
std::string PairsText(std::span<const PairCount> pairs) {
  std::string text;
  for (const PairCount& pair : pairs) {
    if (!text.empty()) text += "; ";
    text += std::to_string(pair.a) + " and " + std::to_string(pair.b) + ", " +
            CountedText(pair.count, "time");
  }
  return text;
}

// "Saturday January 4, 2020 (draw 1720)".
std::string DrawText(const Game& game, DrawIndex draw) {
  return PlainDrawDateText(game, draw) + " (draw " + std::to_string(draw) + ")";
}

// One of the simulated p-values; nullopt while none was simulated.
std::optional<double> SimulatedP(const FairnessReport& report, double SimulationResult::*p) {
  // A simulation that finished no history counts as none, so its p-values are not shown. The
  // pointer to member lets this one check serve the p-values of every test.
  if (!report.simulated || report.simulated->done == 0) return std::nullopt;
  return (*report.simulated).*p;
}

// The outcome's own words: "by 10,000 simulations p = 0.745 +/- 0.0085", that none was
// simulated, or why it cannot reject.
std::string OutcomeText(const FairnessReport& report, const FairnessOutcome& outcome) {
  if (!outcome.CanReject()) return "it cannot reject: " + outcome.cannotReject;
  if (!outcome.simulatedP) return "not simulated";
  // Reads report.simulated without a check, so an outcome may carry a simulatedP only when the
  // report holds a simulation.
  return "by " + CountedText(report.simulated->done, "simulation") + " " +
         PValueText(*outcome.simulatedP, outcome.margin);
}

// Writes the key even without a value, as null, so that a reader of the JSON finds the same keys
// whatever was tested.
void PJson(JsonText& json, std::string_view key, std::optional<double> p) {
  json.Key(key);
  if (p) {
    json.Number(*p);
  } else {
    json.Null();
  }
}

void TextJson(JsonText& json, std::string_view key, const std::string& text) {
  json.Key(key);
  if (text.empty()) {
    json.Null();
  } else {
    json.String(text);
  }
}

void BandJson(JsonText& json, std::string_view key, const CountBand& band) {
  json.Key(key).BeginArray().Integer(band.lo).Integer(band.hi).EndArray();
}

// Writes each pair as an array of three: 3 and 17 drawn together 9 times become [3,17,9].
void PairsJson(JsonText& json, std::string_view key, std::span<const PairCount> pairs) {
  json.Key(key).BeginArray();
  for (const PairCount& pair : pairs)
    json.BeginArray().Integer(pair.a).Integer(pair.b).Integer(pair.count).EndArray();
  json.EndArray();
}

// The check of CanReject comes first, so "waiting" is left for a test that could reject but has no
// p yet, such as one whose p must come from simulation.
const char* StatusOf(const FairnessOutcome& outcome) {
  if (!outcome.CanReject()) return "cannot_reject";
  return outcome.p ? "tested" : "waiting";
}

// The tests' keys in the JSON, in the order of FairnessOutcomes.
constexpr const char* kTestKeys[] = {"counts", "farthest", "skips", "pairs"};

// Adds the keys "family" and "tests" to an object the caller has already opened and will close.
// The first holds the joint verdict, the second the single tests it is drawn from.
void FamilyJson(JsonText& json, const FairnessReport& report) {
  const std::vector<FairnessOutcome> outcomes = FairnessOutcomes(report);
  const FamilyVerdict family = FamilyOf(report, outcomes);
  json.Key("family").BeginObject().Field("tests", family.tests).Key("names").BeginArray();
  for (const std::string& name : family.names) json.String(name);
  json.EndArray();
  PJson(json, "p", family.p);
  // A margin belongs to a simulated p only; for the family's p by Holm's method it is null, not a
  // number that could be read as an exact zero.
  PJson(json, "margin",
        family.bySimulation ? std::optional<double>(family.margin) : std::optional<double>());
  json.Field("by", family.bySimulation ? "simulation" : "holm")
      .Field("status", family.cannotReject.empty() ? "tested" : "cannot_reject");
  TextJson(json, "why", family.cannotReject);
  json.Field("beyond_chance", family.BeyondChance()).EndObject();

  json.Key("tests").BeginArray();
  // The index joins an outcome to its key, so kTestKeys must have an entry for each outcome and
  // change together with their order.
  for (std::size_t t = 0; t < outcomes.size(); ++t) {
    const FairnessOutcome& outcome = outcomes[t];
    json.BeginObject().Field("test", kTestKeys[t]).Field("name", outcome.name);
    json.Field("status", StatusOf(outcome));
    // For a test that can reject, "why" carries its note, if it has one; otherwise it carries the
    // reason it cannot.
    TextJson(json, "why", outcome.CanReject() ? outcome.note : outcome.cannotReject);
    PJson(json, "p", outcome.p);
    PJson(json, "p_exact", outcome.exactP);
    PJson(json, "p_simulated", outcome.simulatedP);
    PJson(json, "margin",
          outcome.simulatedP ? std::optional<double>(outcome.margin) : std::optional<double>());
    json.Field("beyond_chance", outcome.BeyondChance()).EndObject();
  }
  json.EndArray();
}

}  // namespace

std::string FairnessJson(const Game& game, const FairnessReport& report) {
  const CountsTest& counts = report.counts;
  JsonText json;
  json.BeginObject()
      .Field("game", game.id)
      .Field("from", IsoDateOfDraw(game, report.range.first))
      .Field("to", IsoDateOfDraw(game, report.range.last))
      .Field("draws", counts.draws);
  FamilyJson(json, report);
  json.Field("expected", counts.expected).Key("numbers").BeginArray();
  for (const NumberCount& number : counts.numbers) {
    json.BeginObject().Field("n", number.number).Field("count", number.count);
    BandJson(json, "band95", number.band95);
    BandJson(json, "band_all", number.bandAll);
    json.EndObject();
  }
  json.EndArray()
      .Field("outside_band95", counts.outsideBand95)
      .Key("outside_band_all")
      .BeginArray();
  for (const NumberCount& number : OutsideBandAll(counts))
    json.BeginObject()
        .Field("n", number.number)
        .Field("count", number.count)
        .Field("side", number.SideOfBandAll())
        .EndObject();
  // The numbers are stored from 1 upwards without gaps, so farthest 17 reads numbers[16]. A
  // farthest of 0 means that no number is named, and the guard then writes a count of 0 where the
  // index would be -1.
  json.EndArray()
      .Field("chi2", counts.chi2)
      .Field("chi2_corrected", counts.chi2Corrected)
      .Field("df", counts.df)
      .Field("p", counts.p)
      .Field("p_uncorrected", counts.pUncorrected)
      .Field("chi2_holds", counts.Chi2Holds())
      .Key("farthest")
      .BeginObject()
      .Field("n", counts.farthest)
      .Field("count", counts.farthest > 0
                          ? counts.numbers[static_cast<std::size_t>(counts.farthest - 1)].count
                          : 0)
      .Field("p_own", counts.smallestP)
      .Field("p", counts.farthestP);
  PJson(json, "p_simulated", SimulatedP(report, &SimulationResult::farthestP));
  json.EndObject().Key("skips").BeginObject().Key("classes").BeginArray();
  for (const SkipClass& skipClass : report.skips.classes) {
    json.BeginObject().Field("from", skipClass.from).Key("to");
    // A class without an upper end holds every skip from its lower end on, and its "to" is null.
    if (skipClass.to) {
      json.Integer(*skipClass.to);
    } else {
      json.Null();
    }
    json.Field("observed", skipClass.observed).Field("expected", skipClass.expected).EndObject();
  }
  json.EndArray().Field("chi2", report.skips.chi2).Field("df", report.skips.df);
  PJson(json, "p_simulated", SimulatedP(report, &SimulationResult::skipsP));
  json.EndObject()
      .Key("pairs")
      .BeginObject()
      .Field("chi2", report.pairs.chi2)
      .Field("df", report.pairs.df);
  PJson(json, "p_simulated", SimulatedP(report, &SimulationResult::pairsP));
  PairsJson(json, "most", report.pairs.most);
  PairsJson(json, "least", report.pairs.least);
  json.EndObject();
  PJson(json, "counts_p_simulated", SimulatedP(report, &SimulationResult::countsP));
  // Both the count asked for and the count finished are written, as the p-values rest on the
  // second. The seed goes out as a signed number, so kMostSimulationSeed must not exceed the
  // largest long long, or a seed would print as negative.
  json.Field("simulations", report.simulations)
      .Field("simulations_done", report.simulated ? report.simulated->done : 0)
      .Field("seed", static_cast<long long>(report.seed))
      .EndObject();
  return json.Text() + '\n';
}

namespace {

// Takes two outcomes because two tests rest on the same counts: chi-squared over all the numbers
// together, and the single number farthest outside its band.
std::string CountsText(const FairnessReport& report, const FairnessOutcome& outcome,
                       const FairnessOutcome& farthest) {
  const CountsTest& counts = report.counts;
  // The first number's bands are printed as those of all, so the report must give every number the
  // same bands, and there must be at least one number for front() to read.
  const CountBand band95 = counts.numbers.front().band95;
  const CountBand bandAll = counts.numbers.front().bandAll;
  std::string text = "The counts of the numbers\n";
  text += "Each number is expected " + GroupedFixed(counts.expected, 2) + " times, 6 in " +
          std::to_string(counts.highest) + " of " + CountedText(counts.draws, "draw") + ".\n";
  text += "Chi-squared " + GroupedFixed(counts.chi2, 2) + ", corrected " +
          GroupedFixed(counts.chi2Corrected, 2) + ", " + Thousands(counts.df) +
          " degrees of freedom: ";
  // When the expected counts are too small for the chi-squared law, the text leaves its p out. The
  // JSON still writes p and has "chi2_holds" to tell whether it may be used.
  if (counts.Chi2Holds()) {
    text += PValueText(counts.p) + " (uncorrected " + PValueText(counts.pUncorrected) + ")";
  } else {
    text += "no p by the chi-squared law, with each number expected fewer than 5 times";
  }
  text += "; " + OutcomeText(report, outcome) + ".\n";
  text += PValueSentence(counts.highest) + '\n';
  text += "95 % band: " + BandText(band95) + "; band for all " + std::to_string(counts.highest) +
          " at once: " + BandText(bandAll) + ".\n";
  text += OutsideBand95Sentence(counts) + '\n';
  if (const std::string outside = OutsideBandAllSentence(counts); !outside.empty())
    text += outside + '\n';
  if (counts.farthest > 0) {
    const NumberCount& number = counts.numbers[static_cast<std::size_t>(counts.farthest - 1)];
    // The first p judges this number as if it had been picked beforehand; the second allows for
    // its being picked as the farthest of them all. Bonferroni's bound multiplies by the count of
    // numbers: 0.001 among 49 gives at most 0.049.
    text += "Farthest outside its band: " + std::to_string(number.number) + ", drawn " +
            CountedText(number.count, "time") + " (its own two-sided " +
            PValueText(counts.smallestP) +
            "); some number this far out: " + PValueText(counts.farthestP) +
            " by Bonferroni's bound; " + OutcomeText(report, farthest) + ".\n";
  }
  // The widths 6, 7 and 11 used for the rows below are those of the header's columns with their
  // leading spaces, so the two must change together.
  text += "Number  Count  Against E\n";
  for (const NumberCount& number : counts.numbers) {
    std::string line = Right(std::to_string(number.number), 6) + Right(Thousands(number.count), 7) +
                       Right(Signed(number.count - counts.expected, 2), 11);
    // The band for all is tried first, so a number outside both bands gets only the stronger
    // remark.
    if (number.OutsideBandAll()) {
      line += std::string("  ") + number.SideOfBandAll() + " the band for all";
    } else if (number.OutsideBand95()) {
      // Already known to be outside the band, a count that is not above its upper end must be
      // below its lower one.
      line += number.count > band95.hi ? "  above its 95 % band" : "  below its 95 % band";
    }
    text += line + '\n';
  }
  return text;
}

std::string SkipsText(const FairnessReport& report, const FairnessOutcome& outcome) {
  const SkipsTest& skips = report.skips;
  std::string text = "The skips between a number's draws\n";
  // A skip of s draws needs a number drawn at both ends, p^2, and missed s times between, (1 -
  // p)^s, and it can start at D - s - 1 places. With 49 numbers, 100 draws and s = 0 that is 49 *
  // 99 * (6/49)^2, about 72.73.
  text += "Over " + CountedText(skips.draws, "draw") + " a fair draw expects " +
          std::to_string(report.highest) + "(D - s - 1)p^2(1 - p)^s skips of s draws, p = 6/" +
          std::to_string(report.highest) + ", D = " + Thousands(skips.draws) + ".\n";
  // The header's columns are 6, 10 and 10 wide, as in the rows below.
  text += "  Skip  Observed  Expected\n";
  for (const SkipClass& skipClass : skips.classes)
    text += Right(SkipClassLabel(skipClass), 6) + Right(Thousands(skipClass.observed), 10) +
            Right(GroupedFixed(skipClass.expected, 2), 10) + '\n';
  text += "Chi-squared " + GroupedFixed(skips.chi2, 2) + ", " + CountedText(skips.df, "degree") +
          " of freedom, over " + CountedText(skips.skips, "skip") + "; " +
          OutcomeText(report, outcome) + ".\n";
  return text;
}

std::string PairsSummary(const FairnessReport& report, const FairnessOutcome& outcome) {
  const PairsTest& pairs = report.pairs;
  // Every unordered pair of two different numbers: 49 * 48 / 2 = 1,176 for 49 numbers. The cast
  // comes first so that the product is formed in long long.
  const long long pairCount = static_cast<long long>(report.highest) * (report.highest - 1) / 2;
  std::string text = "The pairs drawn together\n";
  text += "Each of the " + Thousands(pairCount) + " pairs is expected " +
          GroupedFixed(pairs.expected, 2) +
          " times on average, each as its two numbers' own counts lead one to expect.\n";
  text += "Chi-squared " + GroupedFixed(pairs.chi2, 2) + ", " + Thousands(pairs.df) +
          " degrees of freedom; " + OutcomeText(report, outcome) + ".\n";
  text += "Most frequent: " + PairsText(pairs.most) + ".\n";
  text += "Least frequent: " + PairsText(pairs.least) + ".\n";
  text += PairsWarning(report.highest) + '\n';
  return text;
}

}  // namespace

std::string FairnessText(const Game& game, const FairnessReport& report) {
  const DrawRange& range = report.range;
  const std::vector<FairnessOutcome> outcomes = FairnessOutcomes(report);
  std::string text = std::string(game.name) + ": " + CountedText(range.Count(), "draw") +
                     ", from " + DrawText(game, range.first) + " to " + DrawText(game, range.last) +
                     '\n';
  text += FreshDrawSentence(report.highest) + '\n';
  text += VerdictText(report) + "\n\n";
  // The outcomes are taken by place, so a change in the order of FairnessOutcomes would put a
  // result under the wrong heading without any error.
  text += CountsText(report, outcomes[0], outcomes[1]) + '\n' + SkipsText(report, outcomes[2]) +
          '\n' + PairsSummary(report, outcomes[3]) + '\n';
  // Goes by the simulations asked for, not by those finished. Without them the counts still have
  // their p-values by the chi-squared law and Bonferroni's bound, while the skips and the pairs
  // have none.
  if (report.simulations > 0) {
    text += SimulatedHistoriesText(report.simulations, range.Count()) + " simulated from seed " +
            std::to_string(report.seed) + ".\n";
  } else {
    text += "Nothing simulated (--simulations 0): the skips and the pairs have no p-value.\n";
  }
  return text;
}

namespace {

// The range as the user gave it: "from Sunday January 1, 2040 to ...".
std::string GivenRangeText(const FairnessRequest& request) {
  // Each part brings its own leading space, so the text can follow a word directly and leaves
  // nothing behind when neither date was given.
  std::string text;
  if (request.from) text += " from " + PlainDateText(*request.from);
  if (request.to) text += " to " + PlainDateText(*request.to);
  return text;
}

}  // namespace

// Checks the dates, then the simulations, then the seed, and reports only the first mistake. An
// argument not given keeps the default of FairnessRequest, and why is left untouched on success.
std::optional<FairnessRequest> ParseFairnessRequest(std::optional<std::string_view> from,
                                                    std::optional<std::string_view> to,
                                                    std::optional<std::string_view> simulations,
                                                    std::optional<std::string_view> seed, bool json,
                                                    std::string* why) {
  const auto fail = [why](std::string reason) -> std::optional<FairnessRequest> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  FairnessRequest request;
  request.json = json;
  std::string problem;
  const std::optional<DayRange> range = ParseDayRange(from, to, &problem);
  if (!range) return fail(problem);
  request.from = range->from;
  request.to = range->to;
  if (simulations) {
    const std::optional<std::uint64_t> count = WholeNumberOf(*simulations, kMostSimulations);
    if (!count)
      return fail("--simulations takes a count from 0 to " + Thousands(kMostSimulations) +
                  ", not '" + std::string(*simulations) + "'");
    // The cast to int loses nothing, because the count was already held to kMostSimulations.
    request.simulations = static_cast<int>(*count);
  }
  if (seed) {
    const std::optional<std::uint64_t> value = SimulationSeedOf(*seed);
    if (!value)
      return fail("--seed takes a whole number from 0 to " + std::to_string(kMostSimulationSeed) +
                  ", not '" + std::string(*seed) + "'");
    request.seed = *value;
  }
  return request;
}

int RunFairness(const Game& game, const FairnessRequest& request, const CommandLinePlaces& places,
                std::ostream& out, std::ostream& err) {
  const std::optional<DrawStore> stored = StoredDraws(game, places, kCommand, "tested", err);
  if (!stored) return kFailureStatus;
  const DrawStore& store = *stored;

  // An empty range ends the run before any test is computed, with a status of its own, so that a
  // script can tell it from a history that could not be read.
  const DrawRange range = DrawsBetween(game, store.DrawCount(), request.from, request.to);
  if (range.Count() == 0)
    return NothingTested(err, "no draw of the stored history lies" + GivenRangeText(request),
                         kNoDrawsStatus);
  FairnessReport report = ExactFairness(game, store.DrawArchive(), range);
  // The printers see the report and not the request, so what was asked is noted here even when
  // nothing is simulated.
  report.simulations = request.simulations;
  report.seed = request.seed;
  if (request.simulations > 0) {
    // Stays empty when nobody watches a terminal, so that no progress lines end up in a redirected
    // err. The callback returns to the start of the line to overwrite the last count, and flushes
    // because it writes no line end.
    std::function<void(int, int)> progress;
    if (places.progressOnTerminal)
      progress = [&err](int done, int total) {
        err << "\rnumerant: simulated " << Thousands(done) << " of " << Thousands(total)
            << " fair histories" << std::flush;
      };
    report.simulated = Simulate(RequestFor(report, request.simulations, request.seed), progress);
    // Ends the progress line, so that whatever is printed next starts on a line of its own.
    if (places.progressOnTerminal) err << '\n';
  }

  return Printed(out, err, request.json ? FairnessJson(game, report) : FairnessText(game, report),
                 kCommand);
}

}  // namespace numerant
