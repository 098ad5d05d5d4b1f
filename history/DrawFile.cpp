/*
 * Writes a history as lines of text and reads such a text back, checking each line against the
 * game's schedule. A record holds no index or date here: both follow from its place in the
 * archive, so the writer derives them and the parser compares them with what the line says. The
 * parser goes forward once, sets withdrawn draws aside, and stops at the first line that is wrong,
 * keeping the draws read so far. The helpers above it recognise a withdrawn draw and word the note
 * about those left out.
 */
#include "history/DrawFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/DrawFileText.h"
#include "history/DrawStore.h"

namespace numerant {

namespace {

// The same names as in kHeading, split up so that a heading with blanks around its fields still
// matches. The two must change together.
constexpr std::array<std::string_view, 8> kHeadingFields{"draw", "date", "n1", "n2",
                                                         "n3",   "n4",   "n5", "n6"};
constexpr std::string_view kHeading = "draw,date,n1,n2,n3,n4,n5,n6";

// The line's fields without the blanks around them.
void SplitTrimmed(std::string_view line, std::vector<std::string_view>& fields) {
  DrawFileText::SplitFields(line, fields);
  for (std::string_view& field : fields) field = DrawFileText::Trimmed(field);
}

// The withdrawn draw that a line of eight fields is, or nullptr: its date and its numbers, and
// the index an earlier version gave it, `index`; it stands after the line of the day `after` and
// before the day of the next draw kept, `before`.
const Game::WithdrawnDraw* WithdrawnOnLine(const Game& game,
                                           const std::vector<std::string_view>& fields,
                                           DrawIndex index, int after, int before) {
  // An unreadable index gives an empty optional, which equals no index, so such a line is refused
  // here too.
  if (DrawFileText::Count(fields[0]) != index) return nullptr;
  for (const Game::WithdrawnDraw& withdrawn : game.withdrawnDraws) {
    const int day = DayNumber(withdrawn.day);
    // Both bounds are strict. As the parser moves `after` on to each withdrawn day it accepts, the
    // same draw cannot be taken twice, nor an earlier one after it.
    if (day <= after || day >= before || fields[1] != IsoDateText(withdrawn.day)) continue;
    DrawRecord draw;
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
      const std::optional<int> n = DrawFileText::Count(fields[i + 2]);
      if (!n || *n < 1 || *n > game.highest) return nullptr;
      draw.numbers[i] = static_cast<std::uint8_t>(*n);
    }
    return SameNumbers(draw, withdrawn.draw) ? &withdrawn : nullptr;
  }
  return nullptr;
}

// "April 19 and April 22, 2006": the year once when all the days fall in one.
std::string DaysText(const std::vector<const Game::WithdrawnDraw*>& draws) {
  const bool oneYear = std::all_of(draws.begin(), draws.end(), [&](const auto* draw) {
    return draw->day.year == draws.front()->day.year;
  });
  std::string text;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (i > 0) text += i + 1 == draws.size() ? " and " : ", ";
    std::string day = PlainDateText(draws[i]->day);
    // Cuts "April 19, 2006" to "April 19"; the last day keeps the year for them all. This relies
    // on the comma that PlainDateText writes.
    if (oneYear && i + 1 < draws.size()) day.resize(day.find(','));
    text += day;
  }
  return text;
}

// Needs at least one draw, since the first one's drawnIn names the game for the whole list.
std::string WithdrawnNote(const Game& game, const std::vector<const Game::WithdrawnDraw*>& draws,
                          bool renumbered) {
  const bool one = draws.size() == 1;
  const std::string count = one                 ? "the draw"
                            : draws.size() == 2 ? "the two draws"
                                                : "the " + std::to_string(draws.size()) + " draws";
  std::string note = count + " of " + DaysText(draws) +
                     (one ? " was a draw of " : " were draws of ") +
                     std::string(draws.front()->drawnIn) + ", not of " + std::string(game.name) +
                     (one ? ", and is left out" : ", and are left out");
  if (renumbered) note += "; the later draws are renumbered";
  return note;
}

}  // namespace

std::string ParsedDrawFile::Error() const {
  if (problem == Problem::kNone) return {};
  if (line == 0) return why;
  return "line " + std::to_string(line) + ": " + why;
}

int ParsedDrawFile::LineOfDraw(DrawIndex k) const {
  int at = firstDrawLine + k;
  for (int left : withdrawnLines)
    if (left <= at) ++at;
  return at;
}

std::string FormatDrawFile(const Game& game, const std::vector<DrawRecord>& archive) {
  std::string text(kHeading);
  text += '\n';
  for (std::size_t k = 0; k < archive.size(); ++k) {
    text += std::to_string(k) + ',' + IsoDateOfDraw(game, static_cast<DrawIndex>(k));
    for (std::uint8_t n : archive[k].numbers) text += ',' + std::to_string(n);
    text += '\n';
  }
  return text;
}

ParsedDrawFile ParseDrawFile(const Game& game, std::string_view bytes, int minimumDraws) {
  const int mostDraws = MostDrawsOf(game);
  ParsedDrawFile result;
  std::vector<const Game::WithdrawnDraw*> withdrawn;
  bool renumbered = false;  // a draw was kept after a withdrawn one
  // Ends the parse, for good or bad, so a damaged file gets its note as well. The explicit move is
  // needed because result is captured by reference and would otherwise be copied; nothing may use
  // result afterwards.
  auto done = [&]() {
    if (!withdrawn.empty()) result.withdrawnNote = WithdrawnNote(game, withdrawn, renumbered);
    return std::move(result);
  };
  auto stop = [&](int line, std::string why,
                  ParsedDrawFile::Problem problem = ParsedDrawFile::Problem::kDamaged) {
    result.problem = problem;
    result.line = line;
    result.why = std::move(why);
    return done();
  };
  DrawFileText text(bytes);
  // Blank lines before the heading and after the last draw are what editors leave; between
  // draws they are not.
  // An empty file has no line to name.
  if (!text.NextFilledLine()) return stop(0, "the file is empty");
  std::vector<std::string_view> fields;
  SplitTrimmed(text.Line(), fields);
  // The form with both end iterators also refuses a heading with too few or too many fields.
  if (!std::equal(fields.begin(), fields.end(), kHeadingFields.begin(), kHeadingFields.end()))
    return stop(text.LineNumber(), "the heading is not \"" + std::string(kHeading) + "\"");
  result.firstDrawLine = text.LineNumber() + 1;
  int firstBlankLine = 0;                             // 0 while no blank line has been seen
  int previousDay = std::numeric_limits<int>::min();  // of the line before, kept or withdrawn
  while (text.NextLine()) {
    const int line = text.LineNumber();
    if (text.LineIsBlank()) {
      // A blank line is only remembered, for it may be one of those at the end. If a filled line
      // follows, the error names this first blank line and not the later one.
      if (firstBlankLine == 0) firstBlankLine = line;
      continue;
    }
    if (firstBlankLine != 0) return stop(firstBlankLine, "a blank line stands between draws");
    // Exactly mostDraws draws pass; the next filled line stops the parse. Withdrawn draws are not
    // in the archive and do not count.
    if (result.archive.size() >= static_cast<std::size_t>(mostDraws))
      return stop(line, "more than " + std::to_string(mostDraws) + " draws",
                  ParsedDrawFile::Problem::kBeyondLimits);
    SplitTrimmed(text.Line(), fields);
    // Must come before WithdrawnOnLine and the loop over the numbers, which read up to fields[7]
    // unchecked.
    if (fields.size() != 8) return stop(line, "a draw needs 8 fields");
    const auto k = static_cast<DrawIndex>(result.archive.size());
    // An earlier version numbered every draw after a withdrawn one one higher.
    const DrawIndex index = k + result.withdrawn;
    const int day = DrawDay(game, k);
    // Tried before the ordinary checks, which would report the withdrawn draw's date as damage.
    // The archive does not grow, so the next line is tested for the same k.
    if (const Game::WithdrawnDraw* left = WithdrawnOnLine(game, fields, index, previousDay, day)) {
      withdrawn.push_back(left);
      ++result.withdrawn;
      result.withdrawnLines.push_back(line);
      previousDay = DayNumber(left->day);
      continue;
    }
    if (DrawFileText::Count(fields[0]) != index)
      return stop(line, "expected draw " + std::to_string(index));
    const std::string date = IsoDateOfDraw(game, k);
    if (fields[1] != date) return stop(line, "expected the date " + date);
    DrawRecord draw;
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
      const std::optional<int> n = DrawFileText::Count(fields[i + 2]);
      if (!n || *n < 1 || *n > game.highest)
        return stop(line, "a number must be from 1 to " + std::to_string(game.highest));
      // Asked before the number is stored, or the draw would find the number it has just been
      // given.
      if (draw.Holds(*n)) return stop(line, "a number stands twice in one draw");
      draw.numbers[i] = static_cast<std::uint8_t>(*n);
    }
    result.archive.push_back(draw);
    previousDay = day;
    // Stays false when the withdrawn draws come last, since no later draw then changes its index.
    renumbered = renumbered || result.withdrawn > 0;
  }
  // Counts only the draws kept, so withdrawn ones do not help to reach the minimum.
  if (static_cast<int>(result.archive.size()) < minimumDraws)
    return stop(text.LineNumber(), "fewer than " + std::to_string(minimumDraws) + " draws");
  return done();
}

}  // namespace numerant
