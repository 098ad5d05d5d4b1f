#include "history/DrawFile.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"

namespace numerant {

namespace {

constexpr std::array<std::string_view, 8> kHeadingFields{"draw", "date", "n1", "n2",
                                                         "n3",   "n4",   "n5", "n6"};
constexpr std::string_view kHeading = "draw,date,n1,n2,n3,n4,n5,n6";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool ParseInt(std::string_view field, int& value) {
  if (field.empty()) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc{} && end == field.data() + field.size();
}

// Exactly eight fields, each without its surrounding blanks; false for any other count.
bool SplitFields(std::string_view line, std::array<std::string_view, 8>& fields) {
  std::size_t count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    if (count == fields.size()) return false;
    fields[count++] = Trimmed(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return count == fields.size();
    start = comma + 1;
  }
}

}  // namespace

std::string FormatDrawFile(const std::vector<DrawRecord>& archive) {
  std::string text(kHeading);
  text += '\n';
  for (std::size_t k = 0; k < archive.size(); ++k) {
    text += std::to_string(k) + ',' + IsoDateOfDraw(static_cast<DrawIndex>(k));
    for (std::uint8_t n : archive[k].numbers) text += ',' + std::to_string(n);
    text += '\n';
  }
  return text;
}

ParsedDrawFile ParseDrawFile(std::string_view text, int minimumDraws) {
  ParsedDrawFile result;
  auto fail = [&result](std::size_t lineNumber, std::string_view why,
                        ParsedDrawFile::Problem problem = ParsedDrawFile::Problem::kDamaged) {
    result.archive.clear();
    result.problem = problem;
    result.error = "line " + std::to_string(lineNumber) + ": " + std::string(why);
    return result;
  };
  if (text.size() > kMostDrawFileBytes) {
    result.problem = ParsedDrawFile::Problem::kBeyondLimits;
    result.error = "larger than " + std::to_string(kMostDrawFileBytes) + " bytes";
    return result;
  }
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  std::size_t lineNumber = 0;
  std::size_t firstBlankLine = 0;  // 0 while no blank line has been seen
  std::size_t start = 0;
  std::array<std::string_view, 8> fields;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1) {
      if (!SplitFields(line, fields) || fields != kHeadingFields)
        return fail(lineNumber, "the heading is not \"" + std::string(kHeading) + "\"");
      continue;
    }
    if (Trimmed(line).empty()) {
      if (firstBlankLine == 0) firstBlankLine = lineNumber;
      continue;
    }
    // Blank lines are taken only at the end, where an editor may leave them.
    if (firstBlankLine != 0) return fail(firstBlankLine, "a blank line stands between draws");
    if (result.archive.size() >= static_cast<std::size_t>(kMostDraws))
      return fail(lineNumber, "more than " + std::to_string(kMostDraws) + " draws",
                  ParsedDrawFile::Problem::kBeyondLimits);
    if (!SplitFields(line, fields)) return fail(lineNumber, "a draw needs 8 fields");
    const auto k = static_cast<DrawIndex>(result.archive.size());
    int index = 0;
    if (!ParseInt(fields[0], index) || index != k)
      return fail(lineNumber, "expected draw " + std::to_string(k));
    if (fields[1] != IsoDateOfDraw(k))
      return fail(lineNumber, "expected the date " + IsoDateOfDraw(k));
    DrawRecord draw;
    for (int i = 0; i < 6; ++i) {
      int n = 0;
      if (!ParseInt(fields[static_cast<std::size_t>(i + 2)], n) || n < 1 || n > 50)
        return fail(lineNumber, "a number must be from 1 to 50");
      if (draw.Holds(n)) return fail(lineNumber, "a number stands twice in one draw");
      draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n);
    }
    result.archive.push_back(draw);
  }
  if (lineNumber == 0) return fail(1, "the file is empty");
  if (static_cast<int>(result.archive.size()) < minimumDraws)
    return fail(lineNumber, "fewer than " + std::to_string(minimumDraws) + " draws");
  return result;
}

}  // namespace numerant
