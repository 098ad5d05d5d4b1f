#include "history/DrawImport.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawFileText.h"
#include "history/DrawStore.h"
#include "history/NumberTexts.h"

namespace numerant {

namespace {

constexpr std::string_view kOwnHeadingField = "draw";

// Where and why an import stopped before the end of the file.
struct Stop {
  int line = 0;
  std::string why;
};

// What a file holds, in draw order: draws[j] is draw first + j and stands on lines[j]. Lines
// j - 1 and j follow each other in the file, with no other line that says something between
// them, when places[j] is places[j - 1] + 1.
struct FileDraws {
  DrawIndex first = 0;
  std::vector<DrawRecord> draws;
  std::vector<int> lines;
  std::vector<int> places;
  std::optional<Stop> stop;
};

// A line of the published layout, as it stands in the file; place counts the lines that are not
// blank.
struct PublishedLine {
  int number = 0;
  int place = 0;
  std::string_view text;
};

std::string NumbersText(const DrawRecord& draw) {
  std::string text;
  for (std::uint8_t n : draw.numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

// The schedule step in force on a day: the last one that began on it or before, else the first.
const ScheduleStep& StepOn(const Game& game, int dayNumber) {
  const ScheduleStep* step = &game.schedule.front();
  for (const ScheduleStep& s : game.schedule)
    if (DayNumber(s.from) <= dayNumber) step = &s;
  return *step;
}

// "Saturday or Wednesday from November 14, 1992": the weekdays from the step's first one on.
std::string ScheduleText(const ScheduleStep& step) {
  const int first = WeekdayOf(DayNumber(step.from));
  std::vector<std::string_view> names;
  for (int d = 0; d < 7; ++d)
    if ((step.weekdays & WeekdayBit((first + d) % 7)) != 0)
      names.push_back(WeekdayName((first + d) % 7));
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text + " from " + LongDateText(step.from);
}

// The month, day and year fields of a line of the published form, as they are written.
struct WrittenDate {
  int month = 0;
  int day = 0;
  int year = 0;
};
// The first field of a line of some game in the published file.
bool IsPublishedName(std::string_view field) {
  const std::span<const Game> games = Games();
  return std::any_of(games.begin(), games.end(),
                     [&](const Game& game) { return game.publishedName == field; });
}
// The fields of a published line, as copies of the file in the wild carry them too: with a
// trailing empty field, as a spreadsheet writes a line that ends in a comma.
void SplitPublished(std::string_view line, std::vector<std::string_view>& fields) {
  DrawFileText::SplitFields(line, fields);
  if (fields.size() > 1 && DrawFileText::Trimmed(fields.back()).empty()) fields.pop_back();
}

// A heading that a copy of the published file carries above its draws ("Game Name,Month,Day,
// Year,Num1,..."): as many fields as a draw has, each a name and none a number.
bool IsPublishedHeading(const std::vector<std::string_view>& fields) {
  constexpr std::size_t kPublishedFields = 10;
  if (fields.size() != kPublishedFields || IsPublishedName(fields[0])) return false;
  return std::all_of(fields.begin(), fields.end(), [](std::string_view field) {
    const std::string_view name = DrawFileText::Trimmed(field);
    return !name.empty() && !DrawFileText::Count(name) && DrawFileText::IsText(name);
  });
}

std::optional<WrittenDate> WrittenDateOf(const std::vector<std::string_view>& fields) {
  if (fields.size() != 10 || !IsPublishedName(fields[0])) return std::nullopt;
  const std::optional<int> month = DrawFileText::Count(fields[1]);
  const std::optional<int> day = DrawFileText::Count(fields[2]);
  const std::optional<int> year = DrawFileText::Count(fields[3]);
  if (!month || !day || !year) return std::nullopt;
  return WrittenDate{*month, *day, *year};
}

// The date of a published line, when it has the form and names a day of the calendar.
std::optional<CalendarDay> PublishedDate(const std::vector<std::string_view>& fields) {
  const std::optional<WrittenDate> written = WrittenDateOf(fields);
  if (!written) return std::nullopt;
  return ExistingDay(written->year, written->month, written->day);
}

// The form's refusal of a line, naming a field that is a number but for blanks beside it, as an
// editor or a spreadsheet leaves them: the published file has none.
std::string NotOfTheForm(const std::vector<std::string_view>& fields, std::string_view form) {
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::string_view trimmed = DrawFileText::Trimmed(fields[i]);
    if (trimmed.size() != fields[i].size() && DrawFileText::Count(trimmed))
      return "field " + std::to_string(i + 1) + " (\"" + std::string(fields[i]) +
             "\") has a blank beside its number, which the form " + std::string(form) +
             " does not take";
  }
  return "the line is not a draw of the form " + std::string(form);
}

// Why a published line is not the draw `expected` of the game (or, for the file's first draw,
// one the history holds or the one after its newest), or nothing when it is; the draw is k.
std::optional<std::string> PublishedDraw(const Game& game,
                                         const std::vector<std::string_view>& fields,
                                         DrawIndex expected, bool first, DrawIndex& k,
                                         DrawRecord& draw) {
  const std::string gameForm = PublishedForm(game.publishedName);
  const bool ofTheGame = fields.size() == 10 && fields[0] == game.publishedName;
  const std::optional<WrittenDate> writtenDate =
      ofTheGame ? WrittenDateOf(fields) : std::optional<WrittenDate>();
  if (!writtenDate && ofTheGame) return NotOfTheForm(fields, gameForm);
  const std::string form = "the line is not a draw of the form " + gameForm;
  if (!writtenDate) return form;
  const std::optional<CalendarDay> date =
      ExistingDay(writtenDate->year, writtenDate->month, writtenDate->day);
  if (!date || date->year < game.schedule.front().from.year)
    return std::string(fields[1]) + '/' + std::string(fields[2]) + '/' + std::string(fields[3]) +
           " is not a date of a draw of this game";
  const std::string written = LongDateText(*date);
  const int dayNumber = DayNumber(*date);
  const std::optional<DrawIndex> onDate = DrawOnDay(game, dayNumber);
  if (!onDate)
    return written + " is not a draw day of this game (" + ScheduleText(StepOn(game, dayNumber)) +
           ")";
  if (first && *onDate > expected)
    return written + " does not follow the stored history, whose next draw is " +
           PlainDrawDateText(game, expected);
  if (!first && *onDate != expected)
    return written + " is not the next draw day, " + PlainDrawDateText(game, expected);
  k = *onDate;
  draw = DrawRecord{};
  const std::string highest = std::to_string(game.highest);
  for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
    const std::optional<int> n = DrawFileText::Count(fields[i + 4]);
    if (!n) return NotOfTheForm(fields, gameForm);
    if (*n > game.highest)
      return "the number " + std::to_string(*n) + " is beyond " + highest +
             ": not a draw of this game";
    if (*n < 1) return "the number " + std::to_string(*n) + " is not one of 1 to " + highest;
    if (draw.Holds(*n)) return "the number " + std::to_string(*n) + " stands twice in one draw";
    draw.numbers[i] = static_cast<std::uint8_t>(*n);
  }
  return std::nullopt;
}

// Reads the game's lines of the published layout up to the first that is not its next draw.
// The first draw must be one the history holds or the one after its newest.
FileDraws ReadPublished(const Game& game, const std::vector<PublishedLine>& lines,
                        DrawIndex historyCount) {
  FileDraws file;
  std::vector<std::string_view> fields;
  for (const PublishedLine& line : lines) {
    const bool first = file.draws.empty();
    const DrawIndex expected =
        first ? historyCount : file.first + static_cast<DrawIndex>(file.draws.size());
    DrawIndex k = 0;
    DrawRecord draw;
    std::optional<std::string> why;
    if (!DrawFileText::IsText(line.text)) {
      why = "the line is not text";
    } else {
      SplitPublished(line.text, fields);
      why = PublishedDraw(game, fields, expected, first, k, draw);
    }
    if (why) {
      file.stop = Stop{line.number, std::move(*why)};
      break;
    }
    if (first) file.first = k;
    file.draws.push_back(draw);
    file.lines.push_back(line.number);
    file.places.push_back(line.place);
  }
  return file;
}

// The own layout is read by the stored history's own reader, so that both take the same files;
// it gives the draws up to its first line that is not right. A withdrawn draw's line splits the
// ranges of lines around it.
FileDraws ReadOwn(const Game& game, std::string_view bytes, std::string& withdrawnNote) {
  ParsedDrawFile parsed = ParseDrawFile(game, bytes, 0);
  FileDraws file;
  file.draws = std::move(parsed.archive);
  for (std::size_t j = 0; j < file.draws.size(); ++j) {
    file.lines.push_back(parsed.LineOfDraw(static_cast<DrawIndex>(j)));
    file.places.push_back(file.lines.back());
  }
  if (parsed.problem != ParsedDrawFile::Problem::kNone)
    file.stop = Stop{parsed.line, std::move(parsed.why)};
  withdrawnNote = std::move(parsed.withdrawnNote);
  return file;
}

DrawImportResult Refused(const std::vector<DrawRecord>& history, std::string message) {
  return {history, 0, std::move(message), kImportNothing};
}

std::string DrawsText(int count) {
  return CountedText(count, "draw");
}

// The lines of the file's draws `from` to `to`, one range for each run of them that follows each
// other in the file: "lines 802 to 1093 and 1404 to 2831".
std::string LinesText(const FileDraws& file, std::size_t from, std::size_t to) {
  std::vector<std::string> ranges;
  for (std::size_t start = from; start <= to;) {
    std::size_t end = start;
    while (end < to && file.places[end + 1] == file.places[end] + 1) ++end;
    ranges.push_back(end == start ? std::to_string(file.lines[start])
                                  : std::to_string(file.lines[start]) + " to " +
                                        std::to_string(file.lines[end]));
    start = end + 1;
  }
  std::string text = from == to ? "line " : "lines ";
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (i > 0) text += i + 1 == ranges.size() ? " and " : ", ";
    text += ranges[i];
  }
  return text;
}

// Puts the file's draws after the history's: those both hold must agree, the rest are added up
// to the most draws a history may hold.
DrawImportResult Merge(const Game& game, const std::vector<DrawRecord>& history,
                       const FileDraws& file, const std::string& name, const CalendarDay& today) {
  const int mostDraws = MostDrawsOf(game);
  // A day's grace, since the lottery's day may already be tomorrow on this machine's clock.
  const int latestDay = DayNumber(today) + 1;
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
                                    PlainDrawDateText(game, k) + " is " + NumbersText(draw) +
                                    " in the file but " + NumbersText(stored) +
                                    " in the stored history; nothing imported");
      ++held;
      continue;
    }
    // A draw not yet held cannot be known: storing it would refuse the real one for ever after.
    // One the history holds already is only compared, whatever the clock says.
    if (DrawDay(game, k) > latestDay) {
      stop = Stop{file.lines[j], PlainDrawDateText(game, k) + " is after today, " +
                                     LongDateText(today) + ": a draw not yet held"};
      break;
    }
    if (archive.size() >= static_cast<std::size_t>(mostDraws)) {
      stop =
          Stop{file.lines[j], "the history holds the most draws it can, " + Thousands(mostDraws)};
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
                     LinesText(file, *firstNew, last) + ", up to " +
                     PlainDrawDateText(game, static_cast<DrawIndex>(archive.size()) - 1) +
                     "; the history holds " + DrawsText(static_cast<int>(archive.size()));
    if (stop) {
      result.message += "; stopped at line " + std::to_string(stop->line) + ": " + stop->why;
      result.status = kImportPartly;
    }
  } else if (stop) {
    result.message = name + ": nothing imported";
    if (held > 0)
      result.message += ": the stored history holds " + LinesText(file, 0, held - 1) + " already";
    result.message += "; stopped at line " + std::to_string(stop->line) + ": " + stop->why;
    result.status = kImportNothing;
  } else if (file.draws.empty()) {
    result.message = name + ": nothing imported: the file holds no draw";
    result.status = kImportNothing;
  } else {
    result.message =
        name + ": nothing to import: the stored history holds every draw of it, " + "up to line " +
        std::to_string(file.lines[file.draws.size() - 1]) + " (" +
        PlainDrawDateText(game, file.first + static_cast<DrawIndex>(file.draws.size()) - 1) + ")";
  }
  result.archive = std::move(archive);
  return result;
}

// The game a published line belongs to by its published name and date: the game of the name
// that draws on that day, else the one that was drawing then (the line then ends its import),
// else none. `paused` tells a day on which a game made a pause for another one that this program
// does not keep.
const Game* GameOfLine(std::string_view publishedName, int dayNumber, bool& paused) {
  paused = false;
  for (const Game& game : Games())
    if (game.publishedName == publishedName && DrawOnDay(game, dayNumber)) return &game;
  for (const Game& game : Games()) {
    if (game.publishedName != publishedName) continue;
    if (dayNumber < DayNumber(game.schedule.front().from)) continue;
    if (game.lastDraw && dayNumber > DayNumber(*game.lastDraw)) continue;
    if (StepOn(game, dayNumber).weekdays != 0) return &game;
    paused = true;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string_view> PublishedNames() {
  std::vector<std::string_view> names;
  for (const Game& game : Games())
    if (std::find(names.begin(), names.end(), game.publishedName) == names.end())
      names.push_back(game.publishedName);
  return names;
}

std::string PublishedForm(std::string_view publishedName) {
  return std::string(publishedName) + ",M,D,YYYY,n1,n2,n3,n4,n5,n6";
}

std::string PublishedForms() {
  std::string forms;
  for (const std::string_view name : PublishedNames()) {
    if (!forms.empty()) forms += " or ";
    forms += PublishedForm(name);
  }
  return forms;
}

int ImportStatus(const std::vector<GameImportResult>& games) {
  bool written = false;
  bool troubled = false;
  for (const GameImportResult& one : games) {
    written = written || (one.result.imported > 0 && !one.writeFailed);
    troubled = troubled || one.result.status != kImportDone || one.writeFailed;
  }
  if (!troubled) return kImportDone;
  return written ? kImportPartly : kImportNothing;
}

GamesImportResult ImportDrawsOfGames(const Game& chosen,
                                     const std::vector<std::vector<DrawRecord>>& histories,
                                     std::string_view bytes, std::string_view fileName,
                                     const CalendarDay& today) {
  const std::string name(fileName);
  GamesImportResult result;
  const auto refuse = [&](std::string message) {
    result.games.push_back({&chosen, Refused(histories[PlaceOfGame(chosen)], message)});
    result.message = std::move(message);
    result.status = kImportNothing;
    return std::move(result);
  };
  DrawFileText text(bytes);
  if (!text.NextFilledLine()) return refuse(name + ": nothing imported: the file is empty");
  std::vector<std::string_view> fields;
  SplitPublished(text.Line(), fields);
  // A heading above the published draws is read past; the draws' lines tell their layout.
  if (IsPublishedHeading(fields)) {
    if (!text.NextFilledLine())
      return refuse(name + ": nothing imported: the file holds a heading and no draw");
    fields.clear();
    SplitPublished(text.Line(), fields);
  }
  // The first line that is not blank tells the layout; the own layout is the chosen game's.
  if (DrawFileText::Trimmed(fields[0]) == kOwnHeadingField) {
    const std::vector<DrawRecord>& history = histories[PlaceOfGame(chosen)];
    std::string withdrawnNote;
    const FileDraws file = ReadOwn(chosen, bytes, withdrawnNote);
    DrawImportResult own = Merge(chosen, history, file, name, today);
    if (!withdrawnNote.empty()) own.message += "; " + withdrawnNote;
    result.message = own.message;
    result.games.push_back({&chosen, std::move(own)});
    result.status = ImportStatus(result.games);
    return result;
  }
  if (fields.size() <= 1 || !IsPublishedName(fields[0])) {
    const std::string why = DrawFileText::IsText(text.Line())
                                ? "the line is neither the heading of a draws.csv file nor a draw "
                                  "of the form " +
                                      PublishedForms()
                                : std::string("the line is not text");
    return refuse(name + ": nothing imported; stopped at line " +
                  std::to_string(text.LineNumber()) + ": " + why);
  }
  // Each line goes to the game of its date; a line that names no date of a game ends the import
  // of the game of the line before it. A blank line, as at the end of many files, says nothing.
  std::vector<std::vector<PublishedLine>> lines(Games().size());
  const Game* current = &chosen;
  int place = 0;
  std::optional<CalendarDay> firstSkipped;
  std::optional<CalendarDay> lastSkipped;
  do {
    ++place;
    fields.clear();
    if (DrawFileText::IsText(text.Line())) SplitPublished(text.Line(), fields);
    if (const std::optional<CalendarDay> date = PublishedDate(fields)) {
      bool paused = false;
      if (const Game* game = GameOfLine(fields[0], DayNumber(*date), paused)) {
        current = game;
      } else if (paused) {
        ++result.skipped;
        if (!firstSkipped) firstSkipped = date;
        lastSkipped = date;
        continue;
      }
    }
    lines[PlaceOfGame(*current)].push_back({text.LineNumber(), place, text.Line()});
  } while (text.NextFilledLine());
  // A file of several games names the game before each game's message.
  const bool several = std::count_if(lines.begin(), lines.end(),
                                     [](const auto& ofGame) { return !ofGame.empty(); }) > 1;
  for (const Game& game : Games()) {
    const std::size_t g = PlaceOfGame(game);
    if (lines[g].empty()) continue;
    const std::vector<DrawRecord>& history = histories[g];
    const FileDraws file = ReadPublished(game, lines[g], static_cast<DrawIndex>(history.size()));
    const std::string label = several ? name + ": " + std::string(game.name) : name;
    result.games.push_back({&game, Merge(game, history, file, label, today)});
  }
  if (result.games.empty()) {
    result.message =
        name + ": nothing imported: the file holds no draw of a game this program keeps";
    result.games.push_back({&chosen, DrawImportResult{histories[PlaceOfGame(chosen)], 0,
                                                      result.message, kImportNothing}});
  } else {
    // One line a game.
    for (const GameImportResult& one : result.games) {
      if (!result.message.empty()) result.message += '\n';
      result.message += one.result.message;
    }
  }
  result.status = ImportStatus(result.games);
  if (result.skipped > 0) {
    result.message += "; skipped " + CountedText(result.skipped, "line") +
                      " of the bonus-ball game (" + LongDateText(*firstSkipped);
    if (*lastSkipped != *firstSkipped) result.message += " to " + LongDateText(*lastSkipped);
    result.message += ")";
  }
  return result;
}

}  // namespace numerant
