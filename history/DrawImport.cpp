#include "history/DrawImport.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawFileText.h"

namespace numerant {

namespace {

constexpr std::string_view kOwnHeadingField = "draw";
constexpr std::string_view kPublishedGame = "Lotto Texas";
constexpr std::string_view kPublishedForm = "Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6";

// Where and why an import stopped before the end of the file.
struct Stop {
  int line = 0;
  std::string why;
};

// What a file holds, in draw order: draws[j] is draw first + j and stands on lines[j].
struct FileDraws {
  DrawIndex first = 0;
  std::vector<DrawRecord> draws;
  std::vector<int> lines;
  std::optional<Stop> stop;
};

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

// Why a published line is not the draw `expected` of this game (or, for the file's first draw,
// one the history holds or the one after its newest), or nothing when it is; the draw is k.
std::optional<std::string> PublishedDraw(const std::vector<std::string_view>& fields,
                                         DrawIndex expected, bool first, DrawIndex& k,
                                         DrawRecord& draw) {
  const std::string form = "the line is not a draw of the form " + std::string(kPublishedForm);
  if (fields.size() != 10 || fields[0] != kPublishedGame) return form;
  const std::optional<int> month = DrawFileText::Count(fields[1]);
  const std::optional<int> day = DrawFileText::Count(fields[2]);
  const std::optional<int> year = DrawFileText::Count(fields[3]);
  if (!month || !day || !year) return form;
  if (*month < 1 || *month > 12 || *day < 1 || *year < 1992 || *year > 9999 ||
      *day > DaysInMonth(*year, *month))
    return std::string(fields[1]) + '/' + std::string(fields[2]) + '/' + std::string(fields[3]) +
           " is not a date of a draw of this game";
  const std::string written =
      std::string(MonthName(*month)) + ' ' + std::to_string(*day) + ", " + std::to_string(*year);
  const std::optional<DrawIndex> onDate = DrawOnDate(*year, *month, *day);
  if (!onDate)
    return written +
           " is not a draw day of this game (Saturday or Wednesday from November 14, 1992)";
  if (first && *onDate > expected)
    return written + " does not follow the stored history, whose next draw is " +
           DateText(expected);
  if (!first && *onDate != expected)
    return written + " is not the next draw day, " + DateText(expected);
  k = *onDate;
  draw = DrawRecord{};
  for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
    const std::optional<int> n = DrawFileText::Count(fields[i + 4]);
    if (!n) return form;
    if (*n > 50)
      return "the number " + std::to_string(*n) + " is beyond 50: not a draw of this game";
    if (*n < 1) return "the number " + std::to_string(*n) + " is not one of 1 to 50";
    if (draw.Holds(*n)) return "the number " + std::to_string(*n) + " stands twice in one draw";
    draw.numbers[i] = static_cast<std::uint8_t>(*n);
  }
  return std::nullopt;
}

// Reads the published layout up to its first line that is not the next draw of this game.
// The file's first draw must be one the history holds or the one after its newest.
FileDraws ReadPublished(std::string_view bytes, DrawIndex historyCount) {
  FileDraws file;
  DrawFileText text(bytes);
  std::vector<std::string_view> fields;
  // A blank line, as at the end of many files, says nothing.
  while (text.NextFilledLine()) {
    const bool first = file.draws.empty();
    const DrawIndex expected =
        first ? historyCount : file.first + static_cast<DrawIndex>(file.draws.size());
    DrawIndex k = 0;
    DrawRecord draw;
    std::optional<std::string> why;
    if (!DrawFileText::IsText(text.Line())) {
      why = "the line is not text";
    } else {
      DrawFileText::SplitFields(text.Line(), fields);
      why = PublishedDraw(fields, expected, first, k, draw);
    }
    if (why) {
      file.stop = Stop{text.LineNumber(), std::move(*why)};
      break;
    }
    if (first) file.first = k;
    file.draws.push_back(draw);
    file.lines.push_back(text.LineNumber());
  }
  return file;
}

// The own layout is read by the stored history's own reader, so that both take the same files;
// it gives the draws up to its first line that is not right.
FileDraws ReadOwn(std::string_view bytes) {
  ParsedDrawFile parsed = ParseDrawFile(bytes, 0);
  FileDraws file;
  file.draws = std::move(parsed.archive);
  for (std::size_t j = 0; j < file.draws.size(); ++j)
    file.lines.push_back(parsed.firstDrawLine + static_cast<int>(j));
  if (parsed.problem != ParsedDrawFile::Problem::kNone)
    file.stop = Stop{parsed.line, std::move(parsed.why)};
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
        return Refused(history, name + " line " + std::to_string(file.lines[j]) + ": the draw of " +
                                    DateText(k) + " is " + NumbersText(draw) + " in the file but " +
                                    NumbersText(stored) +
                                    " in the stored history; nothing imported");
      ++held;
      continue;
    }
    if (archive.size() >= static_cast<std::size_t>(kMostDraws)) {
      stop = Stop{file.lines[j],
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
                     LinesText(file.lines[*firstNew], file.lines[last]) + ", up to " +
                     DateText(static_cast<DrawIndex>(archive.size()) - 1) + "; the history holds " +
                     DrawsText(static_cast<int>(archive.size()));
    if (stop)
      result.message += "; stopped at line " + std::to_string(stop->line) + ": " + stop->why;
  } else if (stop) {
    result.message = name + ": nothing imported";
    if (held > 0)
      result.message += ": the stored history holds " +
                        LinesText(file.lines[0], file.lines[held - 1]) + " already";
    result.message += "; stopped at line " + std::to_string(stop->line) + ": " + stop->why;
    result.status = 1;
  } else if (file.draws.empty()) {
    result.message = name + ": nothing imported: the file holds no draw";
    result.status = 1;
  } else {
    result.message = name + ": nothing to import: the stored history holds every draw of it, " +
                     "up to line " + std::to_string(file.lines[file.draws.size() - 1]) + " (" +
                     DateText(file.first + static_cast<DrawIndex>(file.draws.size()) - 1) + ")";
  }
  result.archive = std::move(archive);
  return result;
}

}  // namespace

DrawImportResult ImportDraws(const std::vector<DrawRecord>& history, std::string_view bytes,
                             std::string_view fileName) {
  const std::string name(fileName);
  DrawFileText text(bytes);
  if (!text.NextFilledLine())
    return Refused(history, name + ": nothing imported: the file is empty");
  std::vector<std::string_view> fields;
  DrawFileText::SplitFields(text.Line(), fields);
  // The first line that is not blank tells the layout.
  if (fields.size() > 1 && fields[0] == kPublishedGame)
    return Merge(history, ReadPublished(bytes, static_cast<DrawIndex>(history.size())), name);
  if (DrawFileText::Trimmed(fields[0]) == kOwnHeadingField)
    return Merge(history, ReadOwn(bytes), name);
  const std::string why = DrawFileText::IsText(text.Line())
                              ? "the line is neither the heading of a draws.csv file nor a draw "
                                "of the form " +
                                    std::string(kPublishedForm)
                              : std::string("the line is not text");
  return Refused(history, name + ": nothing imported; stopped at line " +
                              std::to_string(text.LineNumber()) + ": " + why);
}

}  // namespace numerant
