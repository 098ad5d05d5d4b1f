#include "history/DrawImport.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawStore.h"

namespace numerant {
namespace {

const std::vector<DrawRecord>& BuiltIn() {
  static const std::vector<DrawRecord> archive = DrawStore().DrawArchive();
  return archive;
}

// A published line for draw k, dated by the calendar.
std::string Published(DrawIndex k, const DrawRecord& draw) {
  const DrawDate date = DateOfDraw(k);
  std::string line = "Lotto Texas," + std::to_string(date.month) + ',' + std::to_string(date.day) +
                     ',' + std::to_string(date.year);
  for (std::uint8_t n : draw.numbers) line += ',' + std::to_string(n);
  return line + '\n';
}

DrawRecord MadeUp(int k) {
  DrawRecord draw;
  for (int i = 0; i < 6; ++i)
    draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + (k * 7 + i * 8) % 50);
  return draw;
}

TEST(DrawImport, TakesWindowsLineEndsAByteOrderMarkAndBlankLines) {
  const std::string text =
      "\xEF\xBB\xBFLotto Texas,2,1,1997,1,2,3,4,5,6\r\nLotto Texas,2,5,1997,7,8,9,10,11,12\r\n"
      "\r\n\r\n";
  const DrawImportResult result = ImportDraws(BuiltIn(), text, "new.csv");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.message,
            "new.csv: imported 2 draws from lines 1 to 2, up to Wednesday February 5, 1997; the "
            "history holds 442 draws");
  ASSERT_EQ(result.archive.size(), 442u);
  EXPECT_EQ(result.archive[441], (DrawRecord{{7, 8, 9, 10, 11, 12}}));
}

TEST(DrawImport, KeepsTheFilesOrderOfTheNumbers) {
  const DrawImportResult result =
      ImportDraws(BuiltIn(), "Lotto Texas,2,1,1997,40,3,17,9,50,1\n", "new.csv");
  ASSERT_EQ(result.archive.size(), 441u);
  EXPECT_EQ(result.archive.back(), (DrawRecord{{40, 3, 17, 9, 50, 1}}));
}

TEST(DrawImport, APublishedFileOfTheWholeHistoryHasNothingToAdd) {
  std::string text;
  for (DrawIndex k = 0; k < 440; ++k) text += Published(k, BuiltIn()[static_cast<std::size_t>(k)]);
  const DrawImportResult result = ImportDraws(BuiltIn(), text, "all.csv");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.imported, 0);
  EXPECT_EQ(result.archive, BuiltIn());
  EXPECT_EQ(result.message,
            "all.csv: nothing to import: the stored history holds every draw of it, up to line 440 "
            "(Wednesday January 29, 1997)");
}

TEST(DrawImport, AFileImportedOnceMoreAddsNothingAndSaysWhy) {
  // The published file goes on into a later game: a second import stops where the first did.
  const std::string text = "Lotto Texas,2,1,1997,1,2,3,4,5,6\nLotto Texas,2,5,1997,1,2,3,4,5,54\n";
  const DrawImportResult first = ImportDraws(BuiltIn(), text, "p.csv");
  ASSERT_EQ(first.imported, 1);
  const DrawImportResult again = ImportDraws(first.archive, text, "p.csv");
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.archive, first.archive);
  EXPECT_EQ(again.message,
            "p.csv: nothing imported: the stored history holds line 1 already; stopped at line 2: "
            "the number 54 is beyond 50: not a draw of this game");
}

TEST(DrawImport, NamesTheLineAndTheReasonOfEveryLineItCannotTake) {
  struct Case {
    std::string text;
    std::string why;
  };
  const std::string good = "Lotto Texas,2,1,1997,1,2,3,4,5,6\n";
  const Case cases[] = {
      {"Lotto Texas,2,5,1997,1,2,3,4,5,6\n",
       "line 1: February 5, 1997 does not follow the stored history, whose next draw is Saturday "
       "February 1, 1997"},
      {"Lotto Texas,2,2,1997,1,2,3,4,5,6\n",
       "line 1: February 2, 1997 is not a draw day of this game (Saturday or Wednesday from "
       "November 14, 1992)"},
      {"Lotto Texas,11,11,1992,1,2,3,4,5,6\n",
       "line 1: November 11, 1992 is not a draw day of this game (Saturday or Wednesday from "
       "November 14, 1992)"},
      {good + "Lotto Texas,2,30,1997,1,2,3,4,5,6\n",
       "line 2: 2/30/1997 is not a date of a draw of this game"},
      {good + "Lotto Texas,1,29,1997,6,27,41,46,48,50\n",
       "line 2: January 29, 1997 is not the next draw day, Wednesday February 5, 1997"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5,x\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5, 6\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {good + "Lotto Texas,2,5,99999999,1,2,3,4,5,6\n",
       "line 2: 2/5/99999999 is not a date of a draw of this game"},
      {good + "Lotto Texas,2,5,1997,0,2,3,4,5,6\n", "line 2: the number 0 is not one of 1 to 50"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5,6\tx\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {good + "Lotto Texas,2,5,1997,1,2,3\x01,4,5,6\n", "line 2: the line is not text"},
      {good + "Pick 3,2,5,1997,1,2,3,4,5,6\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {"draw,date\n0,1992-11-14\n", "line 1: "},
      {"13,32,16,22,36,29\n",
       "line 1: the line is neither the heading of a draws.csv file nor a draw of the form Lotto "
       "Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
  };
  for (const Case& c : cases) {
    const DrawImportResult result = ImportDraws(BuiltIn(), c.text, "f.csv");
    const std::size_t goodLines = c.text.rfind(good, 0) == 0 ? 1 : 0;
    EXPECT_EQ(result.archive.size(), 440 + goodLines) << c.text;
    EXPECT_NE(result.message.find("stopped at " + c.why), std::string::npos) << c.text << "\n"
                                                                             << result.message;
    EXPECT_EQ(result.status, goodLines == 1 ? 0 : 1) << c.text;
  }
}

TEST(DrawImport, NamesTheLineOfADamagedDrawDeepInItsOwnLayout) {
  std::vector<DrawRecord> longer = BuiltIn();
  for (int k = 440; k < 460; ++k) longer.push_back(MadeUp(k));
  std::string text = FormatDrawFile(longer);
  // Draw 450 stands on line 452; its fourth number becomes 51.
  const std::size_t at = text.find("\n450,");
  const std::size_t end = text.find('\n', at + 1);
  const std::string damaged = "\n450," + IsoDateOfDraw(450) + ",1,2,3,51,5,6";
  text.replace(at, end - at, damaged);
  const DrawImportResult result = ImportDraws(BuiltIn(), text, "mine.csv");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.imported, 10);
  EXPECT_EQ(result.message.substr(0, 66),
            "mine.csv: imported 10 draws from lines 442 to 451, up to Wednesday");
  EXPECT_NE(result.message.find("; stopped at line 452: "), std::string::npos) << result.message;
  EXPECT_EQ(std::vector<DrawRecord>(result.archive.begin() + 440, result.archive.end()),
            std::vector<DrawRecord>(longer.begin() + 440, longer.begin() + 450));
}

TEST(DrawImport, StopsAtTheMostDrawsAHistoryMayHold) {
  std::vector<DrawRecord> overfull = BuiltIn();
  while (overfull.size() < static_cast<std::size_t>(kMostDraws) + 2)
    overfull.push_back(MadeUp(static_cast<int>(overfull.size())));
  const std::vector<DrawRecord> nearlyFull(overfull.begin(), overfull.end() - 3);
  const DrawImportResult result = ImportDraws(nearlyFull, FormatDrawFile(overfull), "big.csv");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.imported, 1);
  EXPECT_EQ(result.archive,
            std::vector<DrawRecord>(overfull.begin(), overfull.begin() + kMostDraws));
  // Draw 32000, the first one too many, stands on line 32002; the reader of the own layout
  // refuses it there.
  EXPECT_NE(result.message.find("; stopped at line 32002: more than 32000 draws"),
            std::string::npos)
      << result.message;
}

// Blank lines are read alike wherever they stand, before the first line too.
TEST(DrawImport, ReadsBlankLinesBeforeTheFirstLineLikeAnyOther) {
  const std::string published = "Lotto Texas,2,1,1997,1,2,3,4,5,6\n";
  const DrawImportResult fromPublished = ImportDraws(BuiltIn(), "\n \r\n\t\n" + published, "p.csv");
  EXPECT_EQ(fromPublished.status, 0);
  EXPECT_EQ(fromPublished.message,
            "p.csv: imported 1 draw from line 4, up to Saturday February 1, 1997; the history "
            "holds 441 draws");

  std::vector<DrawRecord> longer = BuiltIn();
  longer.push_back(MadeUp(440));
  const DrawImportResult fromOwn =
      ImportDraws(BuiltIn(), "\r\n\n" + FormatDrawFile(longer), "o.csv");
  EXPECT_EQ(fromOwn.status, 0);
  EXPECT_EQ(fromOwn.archive, longer);
  EXPECT_EQ(fromOwn.message,
            "o.csv: imported 1 draw from line 444, up to Saturday February 1, 1997; the history "
            "holds 441 draws");

  const DrawImportResult neither = ImportDraws(BuiltIn(), "\n\n13,32,16\n", "n.csv");
  EXPECT_EQ(neither.status, 1);
  EXPECT_EQ(neither.message.substr(0, 48), "n.csv: nothing imported; stopped at line 3: the ");
  EXPECT_EQ(ImportDraws(BuiltIn(), " \n\t\r\n", "b.csv").message,
            "b.csv: nothing imported: the file is empty");
}

// The own layout ends an import where its reader stops: the draws before that line are taken.
TEST(DrawImport, StopsAtABlankLineBetweenDrawsOfItsOwnLayout) {
  std::vector<DrawRecord> longer = BuiltIn();
  for (int k = 440; k < 443; ++k) longer.push_back(MadeUp(k));
  std::string text = FormatDrawFile(longer);
  // A blank line on line 443, between draws 440 and 441.
  text.insert(text.find("\n441,") + 1, "\n");
  const DrawImportResult result = ImportDraws(BuiltIn(), text, "mine.csv");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.imported, 1);
  EXPECT_EQ(result.message,
            "mine.csv: imported 1 draw from line 442, up to Saturday February 1, 1997; the "
            "history holds 441 draws; stopped at line 443: a blank line stands between draws");
}

}  // namespace
}  // namespace numerant
