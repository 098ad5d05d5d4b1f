/*
 * Checks the text a JsonText writes against exact strings, then in several tests reads it back
 * through Qt's JSON parser or std::from_chars as a second opinion. A text is built by chained
 * calls on one object: each Begin has its End, a Key comes directly before the value it names, and
 * Text() gives the result. The expected strings show that no space or line break goes between
 * tokens. Between them the tests cover nesting, escapes, bytes that are no UTF-8, and numbers up
 * to the ends of their range and beyond what JSON can hold.
 */
#include "app/JsonText.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace numerant {
namespace {

TEST(JsonText, ObjectsKeepTheOrderTheirKeysAreWrittenIn) {
  JsonText json;
  // "zeta" comes before "alpha" and "b" before "a", so a writer that sorted its keys, as
  // QJsonObject does, would fail. The empty {} and [] inside the list check that a comma still
  // follows a container that held nothing.
  json.BeginObject()
      .Field("zeta", 1)
      .Field("alpha", "a")
      .Key("list")
      .BeginArray()
      .Integer(3)
      .BeginObject()
      .EndObject()
      .BeginArray()
      .EndArray()
      .Null()
      .Bool(false)
      .EndArray()
      .Key("inner")
      .BeginObject()
      .Field("b", true)
      .Field("a", -2.5)
      .EndObject()
      .Field("last", 9'000'000'000LL)
      .EndObject();
  EXPECT_EQ(json.Text(),
            R"({"zeta":1,"alpha":"a","list":[3,{},[],null,false],"inner":{"b":true,"a":-2.5},)"
            R"("last":9000000000})");
  QJsonParseError error;
  QJsonDocument::fromJson(QByteArray::fromStdString(json.Text()), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
}

TEST(JsonText, TopLevelValuesStandAlone) {
  // The smallest long long has no positive counterpart, so a writer that negated it before
  // printing the digits would overflow.
  EXPECT_EQ(JsonText().Integer(std::numeric_limits<long long>::min()).Text(),
            "-9223372036854775808");
  EXPECT_EQ(JsonText().BeginArray().EndArray().Text(), "[]");
  EXPECT_EQ(JsonText().String("").Text(), "\"\"");
}

TEST(JsonText, EscapesWhatAStringCannotHoldAndKeepsUtf8) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"a \"quote\" and a \\ backslash", R"("a \"quote\" and a \\ backslash")"},
      {"/ stays", R"("/ stays")"},
      {"line\nend\r\ttab", R"("line\u000aend\u000d\u0009tab")"},
      {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2",
       "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2\""},
      // Bytes that are no UTF-8 become U+FFFD, one for each, so that the text stays JSON.
      {"stray \x80 byte", "\"stray \xef\xbf\xbd byte\""},
      {"overlong \xc0\xaf", "\"overlong \xef\xbf\xbd\xef\xbf\xbd\""},
      {"surrogate \xed\xa0\x80", "\"surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
      {"beyond \xf4\x90\x80\x80", "\"beyond \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
      {"cut \xe2\x82", "\"cut \xef\xbf\xbd\xef\xbf\xbd\""},
  };
  for (const Case& c : cases) {
    const std::string text = JsonText().String(c.text).Text();
    EXPECT_EQ(text, c.json) << c.text;
    // Keys are escaped the same way.
    EXPECT_EQ(JsonText().BeginObject().Key(c.text).Null().EndObject().Text(),
              "{" + c.json + ":null}");
    // The string is wrapped in an array because QJsonDocument takes only an array or an object at
    // the top level.
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + text + "]"), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << c.text;
  }
  // What reads back is the text itself wherever it was UTF-8.
  const std::string text = "q\"\\\n\x01 caf\xc3\xa9";
  const QJsonDocument back = QJsonDocument::fromJson(
      QByteArray::fromStdString("[" + JsonText().String(text).Text() + "]"));
  EXPECT_EQ(back.array().at(0).toString().toStdString(), text);
}

TEST(JsonText, DoublesTakeTheShortestTextThatReadsBackTheSame) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {2.0, "2"},
      {74.65689154, "74.65689154"},
      {25827165, "25827165"},
      {1e21, "1e+21"},
      {6.6e-05, "6.6e-05"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const Case& c : cases) {
    const std::string text = JsonText().Number(c.value).Text();
    EXPECT_EQ(text, c.text);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, c.value) << text;
    // 0.0 and -0.0 compare equal, so only the sign bit shows that "-0" kept its sign.
    EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << text;
  }
  // JSON has no number for these: null stands for them, never "nan" or "inf".
  for (const double value :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    // The 1.5 after it shows that null fills the element's place and the list goes on normally.
    EXPECT_EQ(JsonText().BeginArray().Number(value).Number(1.5).EndArray().Text(), "[null,1.5]");
  }
}

}  // namespace
}  // namespace numerant
