/*
 * Each text is built in layers: Fixed does the rounding, GroupedFixed puts commas into its result,
 * and OddsText trims what GroupedFixed returns. Fraction only picks the number of decimals, and
 * CountedText leaves its digits to Thousands. WonText packs its sums into a Prize so that
 * PrizeText words them. The functions share no state, so they may be called in any order.
 */
#include "history/NumberTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "history/Tickets.h"

namespace numerant {

std::optional<std::uint64_t> WholeNumberOf(std::string_view text, std::uint64_t most) {
  // Empty text needs its own test, because all_of is true of no characters.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::uint64_t value = 0;
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // Twenty digits can exceed 64 bits: 18446744073709551616 comes back as an error here, whatever
  // `most` is. Leading zeros pass, so "007" is 7.
  if (read.ec != std::errc() || read.ptr != text.data() + text.size() || value > most)
    return std::nullopt;
  return value;
}

std::string CountedText(long long count, std::string_view thing) {
  return CountedText(count, thing, std::string(thing) + 's');
}

std::string CountedText(long long count, std::string_view one, std::string_view many) {
  return Thousands(count) + ' ' + std::string(count == 1 ? one : many);
}

std::string Thousands(long long value) {
  // The magnitude as unsigned, so that the most negative value has one too.
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 1234567 before the 2 (six
    // left) and the 5 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string Fixed(double value, int decimals) {
  // Room for the largest double written out whole, with its decimals.
  std::array<char, 512> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  // Reached when so many decimals are asked for that the text outgrows the buffer.
  if (error != std::errc()) return "?";
  std::string text(buffer.data(), end);
  // -0.04 to one decimal comes out as "-0.0" and loses its sign; "-0.1" holds another digit and
  // keeps it.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string GroupedFixed(double value, int decimals) {
  const std::string plain = Fixed(value, decimals);
  const std::size_t sign = plain.front() == '-' ? 1 : 0;
  // Without decimals there is no point, and the whole part runs to the end of the text.
  const std::size_t point = std::min(plain.find('.'), plain.size());
  std::string text = plain.substr(0, sign);
  for (std::size_t i = sign; i < point; ++i) {
    // Counting starts after the sign, or -123 would become "-,123".
    if (i > sign && (point - i) % 3 == 0) text += ',';
    text += plain[i];
  }
  return text + plain.substr(point);
}

std::string Fraction(double value) {
  // Written as a negation so that NaN ends here too, before the logarithm.
  if (!(value > 0)) return "0";
  // For 0.0000039 the floor of the logarithm is -6, which gives 7 decimals; for 12 it is 1, which
  // gives none.
  const int decimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(value))));
  return Fixed(value, decimals);
}

std::string OddsText(double chance) {
  if (!(chance > 0)) return "never";
  std::string text = GroupedFixed(1 / chance, 2);
  if (text.ends_with(".00")) text.resize(text.size() - 3);
  return "1 in " + text;
}

std::string NumbersText(std::span<const std::uint8_t> numbers) {
  std::string text;
  for (std::uint8_t n : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

std::string MatchText(int matched) {
  return matched < 0 ? std::string() : std::to_string(matched) + " of 6";
}

std::string WonText(int fixedDollars, int estimateDollars, int jackpots, int notKnownWins) {
  // Counts shrink to flags here, so several wins of unknown amount read the same as one.
  Prize sum;
  sum.fixedDollars = fixedDollars;
  sum.estimateDollars = estimateDollars;
  sum.jackpot = jackpots > 0;
  sum.notKnown = notKnownWins > 0;
  std::string text = PrizeText(sum);
  // The prize text names one jackpot; a ticket may have hit more.
  if (jackpots > 1 && text.starts_with("jackpot"))
    text.replace(0, 7, std::to_string(jackpots) + " jackpots");
  return text;
}

}  // namespace numerant
