/*
 * Gives the windowless commands their common steps: loading one game's history, printing an answer
 * and parsing a range of dates. StoredDraws reports its own failures through NothingDone, so a
 * caller that gets nothing back has only to return a failing status. ParseDayRange prints nothing
 * and hands its reason back for the caller to tell.
 */
#include "app/CommandParts.h"

#include <utility>

#include "app/HistoryFile.h"
#include "history/DrawCalendar.h"
#include "history/Tickets.h"

namespace numerant {

int NothingDone(std::ostream& err, std::string_view command, std::string_view what,
                std::string_view why, int status) {
  err << "numerant: " << command << ": nothing " << what << ": " << why << '\n';
  return status;
}

std::optional<DrawStore> StoredDraws(const Game& game, const CommandLinePlaces& places,
                                     std::string_view command, std::string_view what,
                                     std::ostream& err) {
  if (places.dataDirectory.isEmpty()) {
    NothingDone(err, command, what, HistoryFile::kNoUserDataFolder);
    return std::nullopt;
  }
  HistoryFile history(places.files, places.dataDirectory, game);
  HistoryFile::Loaded loaded = history.Load(HistoryFile::OnDamage::kLeave);
  // Told even when the history is usable, so a command can print a note here and still go on to
  // succeed.
  if (!loaded.message.empty()) err << "numerant: " << loaded.message << '\n';
  if (loaded.Usable()) return std::move(loaded.store);
  NothingDone(err, command, what, "the stored history is not one to work with");
  return std::nullopt;
}

int Printed(std::ostream& out, std::ostream& err, std::string_view text, std::string_view command) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // The stream may buffer, so a full disk can show only at the flush. A failed write above stays
  // recorded in the stream's state and fails this test too.
  if (out.flush()) return 0;
  err << "numerant: " << command << ": standard output cannot be written\n";
  return kCommandFailed;
}

std::optional<DayRange> ParseDayRange(std::optional<std::string_view> from,
                                      std::optional<std::string_view> to, std::string* why) {
  DayRange range;
  std::string problem;
  const auto day = [&problem](std::optional<std::string_view> text, std::string_view option,
                              std::optional<CalendarDay>& into) {
    // An option not given counts as success and leaves its end of the range open.
    if (!text) return true;
    into = ParseIsoDay(*text, &problem);
    if (!into) problem = std::string(option) + ": " + problem;
    return into.has_value();
  };
  // Stops at the first bad date: when both are wrong, only --from is reported. The same day on
  // both sides passes.
  if (day(from, "--from", range.from) && day(to, "--to", range.to)) {
    if (!range.from || !range.to || *range.from <= *range.to) return range;
    problem = "--from " + IsoDateText(*range.from) + " is after --to " + IsoDateText(*range.to);
  }
  if (why != nullptr) *why = std::move(problem);
  return std::nullopt;
}

}  // namespace numerant
