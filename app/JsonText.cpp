/*
 * Builds a JSON text by appending to one string, with no tree behind it. Every key and value first
 * goes through BeforeValue, which places the commas from a stack holding one flag for each open
 * object or array; the Begin methods push a flag and the End methods pop it. Nesting is not
 * checked here, so an End without its Begin would pop an empty stack.
 */
#include "app/JsonText.h"

#include <charconv>
#include <cmath>

namespace numerant {

namespace {

// The length of the UTF-8 character that starts at `at`, or 0 when the bytes there are none:
// a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF or cut short.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  // Plain char may be signed; a byte such as 0xC3 would then be negative and fail the range
  // comparisons below.
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Narrower second bytes rule out overlong forms (E0 80 80) and surrogates (ED A0 80).
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

}  // namespace

// For 1 and 2 in an array, the first finds the flag false and sets it, the second finds it true
// and adds the comma. A value after a key gets none, since Key already placed it before itself.
void JsonText::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (filled_.empty()) return;
  if (filled_.back()) text_ += ',';
  filled_.back() = true;
}

void JsonText::Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  text_ += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      text_ += "\\u00";
      text_ += kHex[c >> 4];
      text_ += kHex[c & 0xF];
      ++i;
    } else if (const std::size_t length = Utf8Length(text, i); length == 0) {
      // Steps over one byte, not a whole sequence, so that valid text right after a bad byte is
      // kept.
      text_ += "\xEF\xBF\xBD";
      ++i;
    } else {
      text_.append(text.substr(i, length));
      i += length;
    }
  }
  text_ += '"';
}

JsonText& JsonText::BeginObject() {
  BeforeValue();
  text_ += '{';
  filled_.push_back(false);
  return *this;
}

JsonText& JsonText::EndObject() {
  text_ += '}';
  filled_.pop_back();
  return *this;
}

JsonText& JsonText::BeginArray() {
  BeforeValue();
  text_ += '[';
  filled_.push_back(false);
  return *this;
}

JsonText& JsonText::EndArray() {
  text_ += ']';
  filled_.pop_back();
  return *this;
}

JsonText& JsonText::Key(std::string_view key) {
  BeforeValue();
  Quoted(key);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonText& JsonText::String(std::string_view text) {
  BeforeValue();
  Quoted(text);
  return *this;
}

JsonText& JsonText::Integer(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonText& JsonText::Number(double value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    text_ += "null";
    return *this;
  }
  char buffer[32];
  // to_chars writes no terminating zero, so the append goes by the returned end.
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  text_.append(buffer, written.ptr);
  return *this;
}

JsonText& JsonText::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonText& JsonText::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

}  // namespace numerant
