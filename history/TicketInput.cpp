/*
 * Turns text into the six numbers of a play or a day of the calendar, or says in words why it
 * cannot. ParseDigits is the base of both paths. ParseSixNumbers splits the text into words and
 * counts them, then NumberWordsProblem reads them against the game's range and leaves repeated
 * numbers to NumbersProblem. Dates are checked for their form first and for their existence after.
 */
#include "history/TicketInput.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/TicketRules.h"

namespace numerant {

namespace {

// Empty from thirteen on, which tells the caller to write the count in digits.
std::string_view CountWord(std::size_t count) {
  static constexpr std::array<std::string_view, 13> kWords{
      "none",  "one",   "two",  "three", "four",   "five",  "six",
      "seven", "eight", "nine", "ten",   "eleven", "twelve"};
  return count < kWords.size() ? kWords[count] : std::string_view{};
}

}  // namespace

// The value is left as it was when the text is refused.
bool ParseDigits(std::string_view text, int& value) {
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // The cap is applied at each digit, so v * 10 + 9 never exceeds 10000019 and a text of any
    // length cannot overflow. Once reached, the cap stays, as ten times it is capped again.
    v = std::min<long long>(v * 10 + (c - '0'), 1000001);
  }
  value = static_cast<int>(v);
  return true;
}

// `numbers` must have room for at least as many values as there are words.
std::string NumberWordsProblem(const Game& game, std::span<const std::string_view> words,
                               std::span<int> numbers) {
  // All words are read before any range is checked, so for "99 x" the message is about 'x', even
  // though 99 may be beyond the game.
  for (std::size_t k = 0; k < words.size(); ++k)
    if (!ParseDigits(words[k], numbers[k]))
      return "'" + std::string(words[k]) + "' is not a number";
  for (std::size_t k = 0; k < words.size(); ++k) {
    // A typed 0 is caught here because NumbersProblem takes 0 for a number not given and would
    // answer "give six numbers".
    if (numbers[k] == 0) return "0 is not one of 1 to " + std::to_string(game.highest);
    // The digits as written, so that a number too long for any count is shown as it stands.
    std::string_view digits = words[k];
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (numbers[k] > game.highest)
      return std::string(digits) + " is beyond " + std::to_string(game.highest);
  }
  // Zeros and numbers too high are gone by now, so this call can only find a number given twice.
  return NumbersProblem(game, numbers.first(words.size()));
}

std::optional<std::array<std::uint8_t, 6>> ParseSixNumbers(const Game& game, std::string_view text,
                                                           std::string* why) {
  // The reason is optional: a caller that passes a null `why` just gets nullopt.
  const auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  std::vector<std::string_view> words;
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < text.size() && blank(text[i])) ++i;
  while (i < text.size()) {
    std::size_t end = i;
    while (end < text.size() && !blank(text[end]) && text[end] != ',') ++end;
    // Each pass starts on a character that is not blank, so an empty word means a comma stands
    // there: the second one in "3,,11", or one that opens the text.
    if (end == i) return fail("a number is missing between two commas");
    words.push_back(text.substr(i, end - i));
    i = end;
    while (i < text.size() && blank(text[i])) ++i;
    // At most one comma is taken after a word, with blanks on either side. A second comma stays
    // for the next pass, which reports it.
    if (i < text.size() && text[i] == ',') {
      ++i;
      while (i < text.size() && blank(text[i])) ++i;
      if (i == text.size()) return fail("a number is missing after the last comma");
    }
  }
  // A word that is no number is named before the count, which it would make wrong.
  for (std::string_view word : words) {
    int n = 0;
    if (!ParseDigits(word, n)) return fail("'" + std::string(word) + "' is not a number");
  }
  // Past this test there are exactly six words, as many as the array below holds.
  if (words.size() != 6) {
    const std::string_view count = CountWord(words.size());
    return fail(words.empty()
                    ? std::string("give six numbers")
                    : "give six numbers, not " +
                          (count.empty() ? std::to_string(words.size()) : std::string(count)));
  }
  std::array<int, 6> numbers{};
  if (std::string problem = NumberWordsProblem(game, words, numbers); !problem.empty())
    return fail(std::move(problem));
  std::array<std::uint8_t, 6> six{};
  for (std::size_t k = 0; k < 6; ++k) six[k] = static_cast<std::uint8_t>(numbers[k]);
  return six;
}

std::optional<CalendarDay> ParseIsoDay(std::string_view text, std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  int year = 0, month = 0, day = 0;
  // The length is tested first, so that the fixed positions and the substrings lie within the
  // text. ParseDigits takes digits alone, so a sign or a blank, as in "2013- 4-17", is refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
      !ParseDigits(text.substr(0, 4), year) || !ParseDigits(text.substr(5, 2), month) ||
      !ParseDigits(text.substr(8, 2), day))
    return fail("'" + std::string(text) + "' is no date of the form YYYY-MM-DD");
  const std::optional<CalendarDay> found = ExistingDay(year, month, day);
  if (!found) return fail(std::string(text) + " is no day of the calendar");
  return found;
}

}  // namespace numerant
