/*
 * Cuts the text of a draw file into lines and fields and checks their characters, copying none of
 * the text. NextLine takes one line at a time off the front of rest_, while the static helpers
 * work on a line or field alone. The caller's bytes must outlive the views handed out.
 */
#include "history/DrawFileText.h"

#include <charconv>

namespace numerant {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

DrawFileText::DrawFileText(std::string_view bytes) : rest_(bytes) {
  if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    rest_.remove_prefix(kByteOrderMark.size());
}

bool DrawFileText::NextLine() {
  if (rest_.empty()) return false;
  const std::size_t end = rest_.find('\n');
  line_ = rest_.substr(0, end);
  // A last line without '\n' takes all that is left, and a final '\n' opens no further empty line.
  rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
  if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
  ++lineNumber_;
  return true;
}

bool DrawFileText::NextFilledLine() {
  while (NextLine())
    if (!LineIsBlank()) return true;
  return false;
}

void DrawFileText::SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  for (;;) {
    const std::size_t comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    // "a,,b" gives three fields and an empty line gives one empty field, so fields[0] exists after
    // each call.
    if (comma == std::string_view::npos) return;
    line.remove_prefix(comma + 1);
  }
}

std::string_view DrawFileText::Trimmed(std::string_view field) {
  while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
  while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
  return field;
}

std::optional<int> DrawFileText::Count(std::string_view field) {
  if (field.empty()) return std::nullopt;
  // Digits are checked first because std::from_chars would take a minus sign; a value beyond int
  // fails below.
  for (char c : field)
    if (c < '0' || c > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  return value;
}

bool DrawFileText::IsText(std::string_view line) {
  for (std::size_t at = 0; at < line.size();) {
    // Where char is signed, bytes above 0x7F would be negative without the cast and count as
    // control characters.
    const auto byte = static_cast<unsigned char>(line[at]);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
    const std::size_t length = byte < 0x80                    ? 1
                               : byte >= 0xC2 && byte <= 0xDF ? 2
                               : byte >= 0xE0 && byte <= 0xEF ? 3
                               : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                              : 0;
    // Also keeps the loop below from reading past the end when a sequence is cut short.
    if (length == 0 || at + length > line.size()) return false;
    for (std::size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(line[at + i]) & 0xC0) != 0x80) return false;
    at += length;
  }
  return true;
}

}  // namespace numerant
