#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "history/FairnessReport.h"
#include "history/Game.h"

namespace numerant {

// What --fairness asks: the tests of whether the draws of a range of the stored history behave
// as fair draws, with p-values simulated from a seed.
struct FairnessRequest {
  std::optional<CalendarDay> from;        // nullopt: from the game's first draw
  std::optional<CalendarDay> to;          // nullopt: to the newest draw held
  int simulations = kDefaultSimulations;  // 0 to kMostSimulations; 0 simulates nothing
  std::uint64_t seed = kDefaultSimulationSeed;
  bool json = false;
};

// --fairness's arguments as given on the command line, each nullopt when not given; nullopt,
// with why for the user, for a mistake in them (a date that does not exist, --from after --to,
// a count of simulations or a seed that is no whole number in its range).
std::optional<FairnessRequest> ParseFairnessRequest(std::optional<std::string_view> from,
                                                    std::optional<std::string_view> to,
                                                    std::optional<std::string_view> simulations,
                                                    std::optional<std::string_view> seed, bool json,
                                                    std::string* why);

// --fairness on the stored history of the game read as --export reads it: the report as text, or
// JSON with request.json, on out; the simulations' progress on err when places say a person
// watches it. Returns 0 when printed, 1 when a file kept it from the work, 2 when the range
// holds no draw of the stored history (told on err).
int RunFairness(const Game& game, const FairnessRequest& request, const CommandLinePlaces& places,
                std::ostream& out, std::ostream& err);

// The report as --fairness prints it: as text, and as one JSON object with its line's end.
std::string FairnessText(const Game& game, const FairnessReport& report);
std::string FairnessJson(const Game& game, const FairnessReport& report);

}  // namespace numerant
