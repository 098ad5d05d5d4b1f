#include "history/DrawFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/DrawFileText.h"
#include "history/DrawStore.h"

namespace numerant {

namespace {

constexpr std::array<std::string_view, 8> kHeadingFields{"draw", "date", "n1", "n2",
                                                         "n3",   "n4",   "n5", "n6"};
constexpr std::string_view kHeading = "draw,date,n1,n2,n3,n4,n5,n6";

// The line's fields without the blanks around them.
void SplitTrimmed(std::string_view line, std::vector<std::string_view>& fields) {
  DrawFileText::SplitFields(line, fields);
  for (std::string_view& field : fields) field = DrawFileText::Trimmed(field);
}

}  // namespace

std::string ParsedDrawFile::Error() const {
  if (problem == Problem::kNone) return {};
  return "line " + std::to_string(line) + ": " + why;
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
  auto stop = [&result](int line, std::string why,
                        ParsedDrawFile::Problem problem = ParsedDrawFile::Problem::kDamaged) {
    result.problem = problem;
    result.line = line;
    result.why = std::move(why);
    return std::move(result);
  };
  DrawFileText text(bytes);
  // Blank lines before the heading and after the last draw are what editors leave; between
  // draws they are not.
  if (!text.NextFilledLine()) return stop(1, "the file is empty");
  std::vector<std::string_view> fields;
  SplitTrimmed(text.Line(), fields);
  if (!std::equal(fields.begin(), fields.end(), kHeadingFields.begin(), kHeadingFields.end()))
    return stop(text.LineNumber(), "the heading is not \"" + std::string(kHeading) + "\"");
  result.firstDrawLine = text.LineNumber() + 1;
  int firstBlankLine = 0;  // 0 while no blank line has been seen
  while (text.NextLine()) {
    const int line = text.LineNumber();
    if (text.LineIsBlank()) {
      if (firstBlankLine == 0) firstBlankLine = line;
      continue;
    }
    if (firstBlankLine != 0) return stop(firstBlankLine, "a blank line stands between draws");
    if (result.archive.size() >= static_cast<std::size_t>(mostDraws))
      return stop(line, "more than " + std::to_string(mostDraws) + " draws",
                  ParsedDrawFile::Problem::kBeyondLimits);
    SplitTrimmed(text.Line(), fields);
    if (fields.size() != 8) return stop(line, "a draw needs 8 fields");
    const auto k = static_cast<DrawIndex>(result.archive.size());
    if (DrawFileText::Count(fields[0]) != k)
      return stop(line, "expected draw " + std::to_string(k));
    const std::string date = IsoDateOfDraw(game, k);
    if (fields[1] != date) return stop(line, "expected the date " + date);
    DrawRecord draw;
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
      const std::optional<int> n = DrawFileText::Count(fields[i + 2]);
      if (!n || *n < 1 || *n > game.highest)
        return stop(line, "a number must be from 1 to " + std::to_string(game.highest));
      if (draw.Holds(*n)) return stop(line, "a number stands twice in one draw");
      draw.numbers[i] = static_cast<std::uint8_t>(*n);
    }
    result.archive.push_back(draw);
  }
  if (static_cast<int>(result.archive.size()) < minimumDraws)
    return stop(text.LineNumber(), "fewer than " + std::to_string(minimumDraws) + " draws");
  return result;
}

}  // namespace numerant
