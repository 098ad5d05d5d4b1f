#include "history/DrawImport.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>

#include "history/DrawCalendar.h"
#include "history/DrawFile.h"

namespace numerant {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kOwnHeadingStart = "draw,";
constexpr std::string_view kPublishedGame = "Lotto Texas";
constexpr std::string_view kPublishedForm = "Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6";

// Where and why an import stopped before the end of the file.
struct Stop {
  int line = 0;
  std::string why;
};

// What a file holds, in draw order: draws[j] is draw first + j.
struct FileDraws {
  DrawIndex first = 0;
  std::vector<DrawRecord> draws;
  std::function<int(std::size_t)> lineOf;  // the line of draws[j]
  std::optional<Stop> stop;
};

// The lines of a text, split at '\n' with a '\r' before it dropped; ends[m - 1] is the offset
// just after line m, so that the first m lines are text.substr(0, ends[m - 1]).
struct Lines {
  std::vector<std::string_view> lines;
  std::vector<std::size_t> ends;
};

Lines SplitLines(std::string_view text) {
  Lines result;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    result.lines.push_back(line);
    result.ends.push_back(next);
    start = next;
  }
  return result;
}

// Text is UTF-8 without control characters other than the tab.
bool IsText(std::string_view line) {
  for (std::size_t at = 0; at < line.size();) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
    const std::size_t length = byte < 0x80                    ? 1
                               : byte >= 0xC2 && byte <= 0xDF ? 2
                               : byte >= 0xE0 && byte <= 0xEF ? 3
                               : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > line.size()) return false;
    for (std::size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(line[at + i]) & 0xC0) != 0x80) return false;
    at += length;
  }
  return true;
}

bool ParseInt(std::string_view field, int& value) {
  if (field.empty() || field.size() > 9) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc{} && end == field.data() + field.size() && field.front() != '-';
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// "Wednesday January 29, 1997", without the padding of the pictures' date texts.
std::string DateText(DrawIndex k) {
  const DrawDate date = DateOfDraw(k);
  return std::string(date.weekday) + ' ' + std::string(MonthName(date.month)) + ' ' +
         std::to_string(date.day) + ", " + std::to_string(date.year);
}

std::string NumbersText(const DrawRecord& draw) {
  std::string text;
  for (std::uint8_t n : draw.numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

bool SameNumbers(DrawRecord a, DrawRecord b) {
  std::sort(a.numbers.begin(), a.numbers.end());
  std::sort(b.numbers.begin(), b.numbers.end());
  return a == b;
}

// Days from March 1, year 0 of the Gregorian calendar: a count in which every month has its
// real length, to find the draw that a published date names.
int DayNumber(int year, int month, int day) {
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}

// The draw held on a date, or none when no draw of this game is held that day. An index beyond
// lastIndex is returned unchecked: the caller refuses it, and the calendar is exact only so far.
std::optional<DrawIndex> DrawOnDate(int year, int month, int day, DrawIndex lastIndex) {
  const int days = DayNumber(year, month, day) - DayNumber(1992, 11, 14);
  if (days < 0 || (days % 7 != 0 && days % 7 != 4)) return std::nullopt;
  const DrawIndex k = days / 7 * 2 + (days % 7 == 4 ? 1 : 0);
  if (k > lastIndex) return k;
  const DrawDate date = DateOfDraw(k);
  if (date.year != year || date.month != month || date.day != day) return std::nullopt;
  return k;
}

// Reads the published layout up to its first line that is not the next draw of this game.
// The file's first draw must be one the history holds or the one after its newest.
FileDraws ReadPublished(const Lines& text, DrawIndex historyCount) {
  FileDraws file;
  std::vector<int> lines;
  auto stop = [&file](int line, std::string why) { file.stop = Stop{line, std::move(why)}; };
  for (std::size_t at = 0; at < text.lines.size(); ++at) {
    const std::string_view line = text.lines[at];
    const int lineNumber = static_cast<int>(at) + 1;
    if (line.empty()) continue;  // a blank line, as at the end of many files, says nothing
    if (!IsText(line)) {
      stop(lineNumber, "the line is not text");
      break;
    }
    const std::vector<std::string_view> fields = SplitFields(line);
    int month = 0;
    int day = 0;
    int year = 0;
    if (fields.size() != 10 || fields[0] != kPublishedGame || !ParseInt(fields[1], month) ||
        !ParseInt(fields[2], day) || !ParseInt(fields[3], year)) {
      stop(lineNumber, "the line is not a draw of the form " + std::string(kPublishedForm));
      break;
    }
    if (month < 1 || month > 12 || day < 1 || year < 1992 || year > 9999 ||
        day > DaysInMonth(year, month)) {
      stop(lineNumber, std::string(fields[1]) + '/' + std::string(fields[2]) + '/' +
                           std::string(fields[3]) + " is not a date of a draw of this game");
      break;
    }
    const std::string written =
        std::string(MonthName(month)) + ' ' + std::to_string(day) + ", " + std::to_string(year);
    const DrawIndex expected =
        file.draws.empty() ? historyCount : file.first + static_cast<DrawIndex>(file.draws.size());
    const std::optional<DrawIndex> k =
        DrawOnDate(year, month, day, file.draws.empty() ? historyCount : expected);
    if (!k) {
      stop(lineNumber, written +
                           " is not a draw day of this game (Saturday or Wednesday from "
                           "November 14, 1992)");
      break;
    }
    if (file.draws.empty() && *k > expected) {
      stop(lineNumber, written + " does not follow the stored history, whose next draw is " +
                           DateText(expected));
      break;
    }
    if (!file.draws.empty() && *k != expected) {
      stop(lineNumber, written + " is not the next draw day, " + DateText(expected));
      break;
    }
    DrawRecord draw;
    std::string numbersWhy;
    for (int i = 0; i < 6 && numbersWhy.empty(); ++i) {
      int n = 0;
      if (!ParseInt(fields[static_cast<std::size_t>(i + 4)], n))
        numbersWhy = "the line is not a draw of the form " + std::string(kPublishedForm);
      else if (n > 50)
        numbersWhy = "the number " + std::to_string(n) + " is beyond 50: not a draw of this game";
      else if (n < 1)
        numbersWhy = "the number " + std::to_string(n) + " is not one of 1 to 50";
      else if (draw.Holds(n))
        numbersWhy = "the number " + std::to_string(n) + " stands twice in one draw";
      else
        draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n);
    }
    if (!numbersWhy.empty()) {
      stop(lineNumber, numbersWhy);
      break;
    }
    if (file.draws.empty()) file.first = *k;
    file.draws.push_back(draw);
    lines.push_back(lineNumber);
  }
  file.lineOf = [lines = std::move(lines)](std::size_t j) { return lines[j]; };
  return file;
}

// The own layout is read by the stored history's own parser, so that both take the same files.
// That parser refuses a damaged text whole, so the parts of it that an import needs are found
// by parsing runs of whole lines from the top: the first lineCount lines of the text.
ParsedDrawFile ParseOwnLines(std::string_view text, const Lines& lines, std::size_t lineCount) {
  if (lineCount == 0) return {{}, ParsedDrawFile::Problem::kDamaged, "the file is empty"};
  return ParseDrawFile(text.substr(0, lines.ends[lineCount - 1]), 0);
}

// The longest run the parser takes, found by halving: every shorter run of a good run is good.
std::size_t LongestGoodRun(std::string_view text, const Lines& lines) {
  std::size_t good = 0;                  // taken, or no line at all
  std::size_t bad = lines.lines.size();  // refused
  while (bad - good > 1) {
    const std::size_t middle = good + (bad - good) / 2;
    (ParseOwnLines(text, lines, middle).error.empty() ? good : bad) = middle;
  }
  return good;
}

// The line of draw j in a good run: the shortest run that holds the draw ends on it.
int LineOfOwnDraw(std::string_view text, const Lines& lines, std::size_t j, std::size_t good) {
  std::size_t without = 0;  // runs this short do not hold draw j
  std::size_t with = good;
  while (with - without > 1) {
    const std::size_t middle = without + (with - without) / 2;
    (ParseOwnLines(text, lines, middle).archive.size() > j ? with : without) = middle;
  }
  return static_cast<int>(with);
}

// The parser's reason names its line as "line N: why"; the import names the line itself.
std::string WithoutLineNumber(const std::string& error) {
  const std::string_view prefix = "line ";
  if (error.compare(0, prefix.size(), prefix) != 0) return error;
  const std::size_t colon = error.find(": ");
  if (colon == std::string::npos) return error;
  return error.substr(colon + 2);
}

// The draws of the own layout up to its first line that the parser refuses. The text and its
// lines must outlive the result, whose lines are looked up in them.
FileDraws ReadOwn(std::string_view text, const Lines& lines) {
  const ParsedDrawFile whole = ParseOwnLines(text, lines, lines.lines.size());
  FileDraws file;
  std::size_t good = lines.lines.size();
  if (!whole.error.empty()) {
    good = LongestGoodRun(text, lines);
    file.stop = Stop{static_cast<int>(good) + 1, WithoutLineNumber(whole.error)};
  }
  file.draws = whole.error.empty() ? whole.archive : ParseOwnLines(text, lines, good).archive;
  file.lineOf = [text, &lines, good](std::size_t j) { return LineOfOwnDraw(text, lines, j, good); };
  return file;
}

DrawImportResult Refused(const std::vector<DrawRecord>& history, std::string message) {
  return {history, 0, std::move(message), 1};
}

std::string DrawsText(int count) {
  return std::to_string(count) + (count == 1 ? " draw" : " draws");
}

std::string LinesText(int first, int last) {
  if (first == last) return "line " + std::to_string(first);
  return "lines " + std::to_string(first) + " to " + std::to_string(last);
}

// Puts the file's draws after the history's: those both hold must agree, the rest are added up
// to the most draws a history may hold.
DrawImportResult Merge(const std::vector<DrawRecord>& history, const FileDraws& file,
                       const std::string& name) {
  const auto historyCount = static_cast<DrawIndex>(history.size());
  std::vector<DrawRecord> archive = history;
  std::optional<Stop> stop = file.stop;
  std::optional<std::size_t> firstNew;
  std::size_t held = 0;  // the file's first draws, which the history holds already
  for (std::size_t j = 0; j < file.draws.size(); ++j) {
    const DrawIndex k = file.first + static_cast<DrawIndex>(j);
    const DrawRecord& draw = file.draws[j];
    if (k < historyCount) {
      const DrawRecord& stored = history[static_cast<std::size_t>(k)];
      if (!SameNumbers(draw, stored))
        return Refused(history, name + " line " + std::to_string(file.lineOf(j)) +
                                    ": the draw of " + DateText(k) + " is " + NumbersText(draw) +
                                    " in the file but " + NumbersText(stored) +
                                    " in the stored history; nothing imported");
      ++held;
      continue;
    }
    if (archive.size() >= static_cast<std::size_t>(kMostDraws)) {
      stop = Stop{file.lineOf(j),
                  "the history holds the most draws it can, " + std::to_string(kMostDraws)};
      break;
    }
    if (!firstNew) firstNew = j;
    archive.push_back(draw);
  }
  DrawImportResult result;
  result.imported = static_cast<int>(archive.size() - history.size());
  if (result.imported > 0) {
    const std::size_t last = *firstNew + static_cast<std::size_t>(result.imported) - 1;
    result.message = name + ": imported " + DrawsText(result.imported) + " from " +
                     LinesText(file.lineOf(*firstNew), file.lineOf(last)) + ", up to " +
                     DateText(static_cast<DrawIndex>(archive.size()) - 1) + "; the history holds " +
                     DrawsText(static_cast<int>(archive.size()));
    if (stop)
      result.message += "; stopped at line " + std::to_string(stop->line) + ": " + stop->why;
  } else if (stop) {
    result.message = name + ": nothing imported";
    if (held > 0)
      result.message += ": the stored history holds " +
                        LinesText(file.lineOf(0), file.lineOf(held - 1)) + " already";
    result.message += "; stopped at line " + std::to_string(stop->line) + ": " + stop->why;
    result.status = 1;
  } else if (file.draws.empty()) {
    result.message = name + ": nothing imported: the file holds no draw";
    result.status = 1;
  } else {
    result.message = name + ": nothing to import: the stored history holds every draw of it, " +
                     "up to line " + std::to_string(file.lineOf(file.draws.size() - 1)) + " (" +
                     DateText(file.first + static_cast<DrawIndex>(file.draws.size()) - 1) + ")";
  }
  result.archive = std::move(archive);
  return result;
}

}  // namespace

DrawImportResult ImportDraws(const std::vector<DrawRecord>& history, std::string_view bytes,
                             std::string_view fileName) {
  const std::string name(fileName);
  if (bytes.size() > kMostImportBytes)
    return Refused(history, name + ": nothing imported: the file is larger than " +
                                std::to_string(kMostImportBytes >> 20) + " MiB");
  std::string_view text = bytes;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  const Lines lines = SplitLines(text);
  if (std::all_of(lines.lines.begin(), lines.lines.end(),
                  [](std::string_view line) { return line.empty(); }))
    return Refused(history, name + ": nothing imported: the file is empty");

  const auto historyCount = static_cast<DrawIndex>(history.size());
  const std::string_view first = lines.lines.front();
  if (first.substr(0, kPublishedGame.size() + 1) == std::string(kPublishedGame) + ',')
    return Merge(history, ReadPublished(lines, historyCount), name);
  if (first.substr(0, kOwnHeadingStart.size()) == kOwnHeadingStart) {
    // The parser is handed the bytes as they are: it knows the byte-order mark itself.
    const Lines ownLines = SplitLines(bytes);
    return Merge(history, ReadOwn(bytes, ownLines), name);
  }
  const std::string why = IsText(first) ? "the line is neither the heading of a draws.csv file "
                                          "nor a draw of the form " +
                                              std::string(kPublishedForm)
                                        : std::string("the line is not text");
  return Refused(history, name + ": nothing imported; stopped at line 1: " + why);
}

}  // namespace numerant
