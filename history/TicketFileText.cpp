/*
 * Turns a ticket book into the text of its stored file and reads such text back. Writing gives the
 * header and then a line a ticket, in the order of the book. Reading goes line by line through
 * DrawFileText: the header is checked before any ticket, then each line is split into its fields
 * and ends in TicketProblem, so a ticket that comes back keeps the rules of its game. The first
 * problem stops the reading and empties the list, so a caller gets the whole book or no tickets at
 * all.
 */
#include "history/TicketFileText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawFileText.h"
#include "history/TicketInput.h"

namespace numerant {

namespace {

// The ten columns stand twice: this text is written and shown in messages, the array below is
// compared name by name. A change of one needs the other, and the field positions in
// ParseTicketLine too.
constexpr std::string_view kTicketHeader = "first,draws,extra,n1,n2,n3,n4,n5,n6,note";
constexpr std::array<std::string_view, 10> kTicketColumns{"first", "draws", "extra", "n1", "n2",
                                                          "n3",    "n4",    "n5",    "n6", "note"};

// Only double quotes are escaped. A line break in the note would split the ticket's line, so the
// note must be one that TicketProblem accepts, which refuses control characters.
std::string QuotedNote(std::string_view note) {
  std::string text = "\"";
  for (char c : note) {
    if (c == '"') text += '"';
    text += c;
  }
  return text + '"';
}

// The note field: a double-quoted text with each double quote in it doubled.
std::optional<std::string> UnquotedNote(std::string_view field) {
  // The size is tested first because a lone quote would pass as both the opening and the closing
  // one.
  if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::nullopt;
  field = field.substr(1, field.size() - 2);
  std::string note;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A quote inside must be followed by its twin, and the pair gives one quote: "say ""hi""" is
    // read as say "hi", while "a"b" is refused.
    if (field[i] == '"') {
      if (i + 1 >= field.size() || field[i + 1] != '"') return std::nullopt;
      ++i;
    }
    note += field[i];
  }
  return note;
}

std::string HeaderProblem(std::string_view line) {
  std::vector<std::string_view> names;
  DrawFileText::SplitFields(line, names);
  for (std::string_view& name : names) name = DrawFileText::Trimmed(name);
  // With both ends given, the comparison also fails on a missing or an extra column.
  if (std::equal(names.begin(), names.end(), kTicketColumns.begin(), kTicketColumns.end()))
    return {};
  // A date in the first field means that a ticket stands where the header should be, which
  // deserves its own message.
  if (ParseIsoDay(names.front(), nullptr))
    return "the header line " + std::string(kTicketHeader) + " is missing";
  for (std::string_view name : names)
    if (std::find(kTicketColumns.begin(), kTicketColumns.end(), name) == kTicketColumns.end())
      return "'" + std::string(name) + "' is no column of the ticket book";
  // Every name is a known column here, so what is wrong is their order, their number or a repeated
  // one.
  return "the header line must be " + std::string(kTicketHeader);
}

// One ticket line; the problem is empty when the ticket was read.
std::string ParseTicketLine(const Game& game, std::string_view line, Ticket& ticket) {
  // Nine fields end at a comma; the tenth, the note, is all that follows the ninth comma, so a
  // note may hold commas itself.
  std::array<std::string_view, 9> fields;
  std::size_t start = 0;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    const std::size_t comma = line.find(',', start);
    // With f commas found, the line holds f + 1 fields: "2020-01-04,10,no" stops at f = 2 and is
    // reported as 3 fields.
    if (comma == std::string_view::npos)
      return "the line holds " + std::to_string(f + 1) + " fields, not 10";
    fields[f] = DrawFileText::Trimmed(line.substr(start, comma - start));
    start = comma + 1;
  }
  std::string why;
  const std::optional<CalendarDay> first = ParseIsoDay(fields[0], &why);
  if (!first) return "the first draw: " + why;
  ticket.firstDay = *first;
  // Any digits pass here; the range of 1 to kMostTicketDraws is left to TicketProblem at the end.
  if (!ParseDigits(fields[1], ticket.draws))
    return "the draws '" + std::string(fields[1]) + "' are not a number";
  if (fields[2] != "yes" && fields[2] != "no")
    return "extra is '" + std::string(fields[2]) + "', not yes or no";
  ticket.extra = fields[2] == "yes";
  std::array<int, 6> numbers{};
  if (std::string problem = NumberWordsProblem(game, std::span(fields).subspan(3, 6), numbers);
      !problem.empty())
    return problem;
  for (std::size_t k = 0; k < 6; ++k) ticket.numbers[k] = static_cast<std::uint8_t>(numbers[k]);
  // A ticket without a note still needs its two quotes: an empty rest of the line is refused.
  std::optional<std::string> note = UnquotedNote(DrawFileText::Trimmed(line.substr(start)));
  if (!note) return "the note is not one text in double quotes";
  ticket.note = std::move(*note);
  return TicketProblem(game, ticket);
}

}  // namespace

// Nothing is checked while writing: ParseTicketFile takes the text back only when each ticket is
// free of problems and there are at most kMostTickets.
std::string FormatTicketFile(std::span<const Ticket> tickets) {
  std::string text(kTicketHeader);
  text += '\n';
  for (const Ticket& ticket : tickets) {
    text += IsoDateText(ticket.firstDay);
    text += ',';
    text += std::to_string(ticket.draws);
    text += ticket.extra ? ",yes" : ",no";
    for (std::uint8_t n : ticket.numbers) {
      text += ',';
      text += std::to_string(n);
    }
    text += ',';
    text += QuotedNote(ticket.note);
    text += '\n';
  }
  return text;
}

ParsedTicketFile ParseTicketFile(const Game& game, std::string_view bytes) {
  ParsedTicketFile parsed;
  // Returns a copy of parsed, so a caller that changes parsed afterwards must return parsed
  // itself.
  const auto fail = [&parsed](int line, std::string problem) {
    parsed.tickets.clear();
    parsed.line = line;
    parsed.problem = std::move(problem);
    return parsed;
  };
  DrawFileText text(bytes);
  // Blank lines before the header and after the last ticket are what editors leave; between
  // tickets they are not, as in the stored histories.
  if (!text.NextFilledLine()) return fail(0, "the file is empty");  // no line to name
  if (std::string problem = HeaderProblem(DrawFileText::Trimmed(text.Line())); !problem.empty())
    return fail(text.LineNumber(), std::move(problem));
  int firstBlankLine = 0;
  while (text.NextLine()) {
    if (text.LineIsBlank()) {
      // Only the first blank line is kept. It becomes a problem when a further ticket follows, and
      // the message then names the blank line, not the ticket's.
      if (firstBlankLine == 0) firstBlankLine = text.LineNumber();
      continue;
    }
    if (firstBlankLine != 0) return fail(firstBlankLine, "a blank line stands between tickets");
    // Tested before the line is parsed, so a line after a full book counts as too many tickets
    // whatever it holds.
    if (parsed.tickets.size() >= kMostTickets) {
      fail(text.LineNumber(),
           "the book holds more than " + std::to_string(kMostTickets) + " tickets");
      // Set on parsed after fail, whose returned copy is dropped and would lack the flag.
      parsed.beyondLimits = true;
      return parsed;
    }
    Ticket ticket;
    if (std::string problem = ParseTicketLine(game, text.Line(), ticket); !problem.empty())
      return fail(text.LineNumber(), std::move(problem));
    parsed.tickets.push_back(std::move(ticket));
  }
  return parsed;
}

}  // namespace numerant
