#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numerant {

// One JSON value written as text, piece by piece, for the commands' --json: an object keeps its
// keys in the order they are written, which QJsonObject would sort. The caller writes a valid
// nesting (a Key before each value of an object, every Begin ended); the writer adds the commas.
class JsonText {
 public:
  JsonText& BeginObject();
  JsonText& EndObject();
  JsonText& BeginArray();
  JsonText& EndArray();
  // The key of the object's next value.
  JsonText& Key(std::string_view key);

  // UTF-8; a byte that is no part of a UTF-8 character is written as U+FFFD.
  JsonText& String(std::string_view text);
  JsonText& Integer(long long value);
  // The shortest text that reads back as the same double; null for NaN and the infinities,
  // which JSON has no numbers for.
  JsonText& Number(double value);
  JsonText& Bool(bool value);
  JsonText& Null();

  // Key and value at once.
  JsonText& Field(std::string_view key, std::string_view text) { return Key(key).String(text); }
  JsonText& Field(std::string_view key, const char* text) { return Key(key).String(text); }
  JsonText& Field(std::string_view key, long long value) { return Key(key).Integer(value); }
  JsonText& Field(std::string_view key, int value) { return Key(key).Integer(value); }
  JsonText& Field(std::string_view key, double value) { return Key(key).Number(value); }
  JsonText& Field(std::string_view key, bool value) { return Key(key).Bool(value); }

  const std::string& Text() const { return text_; }

 private:
  // Writes the comma between values of an array or an object's members.
  void BeforeValue();
  void Quoted(std::string_view text);

  std::string text_;
  // For each open object or array: whether it holds a member yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

}  // namespace numerant
