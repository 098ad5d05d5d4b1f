// The one import behind --import, --update and the window: which layouts it takes, and how long
// the whole published file takes from its bytes to the stored files written.
#include "app/ImportRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/FileSystem.h"
#include "app/LotteryUpdate.h"
#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawImport.h"
#include "history/PublishedLines.h"
#include "support/BothGames.h"

namespace numerant {
namespace {

DrawRecord MadeUp(int k) {
  DrawRecord draw;
  for (int i = 0; i < 6; ++i)
    draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + (k * 7 + i * 8) % 50);
  return draw;
}

constexpr DrawIndex kLaterDraws = 570;  // made-up six-of-54 draws after the built-in ones
// The day the imports run on, after every made-up draw.
constexpr CalendarDay kToday{2027, 1, 4};

// The lottery's whole file as it publishes it: every six-of-50 draw (the built-in ones, then
// made up to July 15, 2000), the six-of-54 built-in draws with the bonus-ball game's 310 lines
// between them, and later six-of-54 draws, about 3,400 lines.
std::string WholePublishedFile() {
  std::vector<DrawRecord> early = DrawStore(Game650()).DrawArchive();
  for (auto k = static_cast<DrawIndex>(early.size()); k < 801; ++k) early.push_back(MadeUp(k));
  const auto builtIn = Game654().builtIn();
  std::vector<DrawRecord> later(builtIn.begin(), builtIn.end());
  for (DrawIndex k = 0; k < kLaterDraws; ++k)
    later.push_back(MadeUp(static_cast<DrawIndex>(builtIn.size()) + k));
  return WholePublishedFile(Game650(), early, Game654(), later);
}

std::vector<ImportBase> BuiltInBases() {
  std::vector<ImportBase> bases;
  for (const Game& game : Games())
    bases.push_back({DrawStore(game).DrawArchive(), true, false, {}});
  return bases;
}

// The fetched file must be the lottery's own; a file the user names may be either layout.
TEST(ImportRun, TheFetchedFileIsTakenOnlyInThePublishedLayout) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string why;  // empty: the published layout
  };
  const std::string own = FormatDrawFile(Game650(), DrawStore(Game650()).DrawArchive());
  const Case cases[] = {
      {"a published line", PublishedLine(Game650(), 440, MadeUp(440)), ""},
      {"blank lines before it", "\r\n \n" + PublishedLine(Game650(), 440, MadeUp(440)), ""},
      {"a page of HTML", "  <html><head><title>Moved</title></head></html>\n",
       "it is a page of HTML"},
      {"the program's own layout", own, "it is the layout of draws.csv"},
      {"nothing", "", "the file is empty"},
      {"another table", "Date,Numbers\n2020-01-01,1 2 3 4 5 6\n",
       "its first line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {"another game's lines", "Powerball,1,1,2020,1,2,3,4,5,6\n",
       "its first line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {"bytes that are not text", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "the file is not text"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NotPublishedLayout(c.bytes), c.why) << c.what;
    int writes = 0;
    const ImportRunResult result = RunImport(
        c.bytes, "https://127.0.0.1:9/x.csv", Game650(), BuiltInBases(),
        [&writes](const DrawStore&) {
          ++writes;
          return WholeFile::Written{true, true, {}};
        },
        kToday, ImportLayouts::kPublishedOnly);
    if (c.why.empty()) {
      EXPECT_EQ(result.status, kImportDone) << c.what << ": " << result.message;
      EXPECT_EQ(writes, 1) << c.what;
      continue;
    }
    EXPECT_EQ(result.status, kImportNothing) << c.what;
    EXPECT_EQ(result.message,
              "https://127.0.0.1:9/x.csv: nothing imported: not the lottery's published layout "
              "of Lotto Texas draws (" +
                  c.why + "). " + ByHandAdvice())
        << c.what;
    EXPECT_EQ(writes, 0) << c.what;
    EXPECT_TRUE(result.written.empty()) << c.what;
  }
  // The same own-layout file named by the user is imported into the chosen game.
  const ImportRunResult named = RunImport(
      own, "draws.csv", Game650(), BuiltInBases(),
      [](const DrawStore&) {
        return WholeFile::Written{true, true, {}};
      },
      kToday);
  EXPECT_EQ(named.status, kImportDone) << named.message;
}

// A game whose write failed is told anew and is not among the histories written; the other
// game's is, and the status says that some draws were written.
TEST(ImportRun, AFailedWriteIsToldAndLeavesItsGameOutOfTheWrittenHistories) {
  const std::string text =
      PublishedLine(Game650(), 440, MadeUp(440)) + PublishedLine(Game654(), 1720, MadeUp(1720));
  const ImportRunResult result = RunImport(
      text, "both.csv", Game650(), BuiltInBases(),
      [](const DrawStore& store) {
        if (&store.PlayedGame() == &Game654())
          return WholeFile::Written{false, false,
                                    "/d/draws-6-54.csv: writing it failed (No space "
                                    "left on device)"};
        return WholeFile::Written{true, true, {}};
      },
      kToday);
  EXPECT_EQ(result.status, kImportPartly);
  ASSERT_EQ(result.written.size(), 1u);
  EXPECT_EQ(&result.written[0].PlayedGame(), &Game650());
  EXPECT_EQ(result.written[0].DrawCount(), 441);
  EXPECT_NE(result.message.find("\nboth.csv: Texas 'Lotto 6/54': nothing imported: cannot write "
                                "/d/draws-6-54.csv: writing it failed (No space left on device)"),
            std::string::npos)
      << result.message;
}

// From the last byte of the whole published file to both games' files written, in a fresh data
// folder: within 50 ms on an optimized build.
TEST(ImportRun, TheWholePublishedFileIsStoredWithinFiftyMilliseconds) {
  const std::string text = WholePublishedFile();
  const auto lines = std::count(text.begin(), text.end(), '\n');
  ASSERT_GT(lines, 3300);
  SystemFileSystem files;
  std::vector<qint64> times;
  // The best of three fresh runs, so that another program's burst on a shared machine is not
  // taken for the import's own time.
  for (int run = 0; run < 3; ++run) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data"));
    std::vector<HistoryFile> stored;
    for (const Game& game : Games()) stored.emplace_back(files, folder, game);
    QElapsedTimer timer;
    timer.start();
    const ImportRunResult result =
        RunImport(text, "lottotexas.csv", Game654(), StoredBases(stored), WriterOf(stored), kToday,
                  ImportLayouts::kPublishedOnly);
    times.push_back(timer.nsecsElapsed() / 1000);
    ASSERT_EQ(result.status, kImportDone) << result.message;
    ASSERT_EQ(result.written.size(), 2u);
    EXPECT_EQ(result.written[0].DrawCount(), 801);
    EXPECT_EQ(result.written[1].DrawCount(),
              static_cast<int>(Game654().builtIn().size()) + kLaterDraws);
    EXPECT_EQ(HistoryFile(files, folder, Game654()).Load().store.DrawCount(),
              result.written[1].DrawCount());
  }
  const qint64 best = *std::min_element(times.begin(), times.end());
  std::printf("the whole published file (%lld lines): stored in %lld, %lld, %lld us\n",
              static_cast<long long>(lines), static_cast<long long>(times[0]),
              static_cast<long long>(times[1]), static_cast<long long>(times[2]));
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMERANT_TIMING_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NUMERANT_TIMING_SANITIZED 1
#endif
#if defined(NDEBUG) && !defined(NUMERANT_TIMING_SANITIZED)
  EXPECT_LT(best, 50000) << "microseconds";
#else
  GTEST_SKIP() << "the bound holds for an optimized build without sanitizers; best " << best
               << " us";
#endif
}

}  // namespace
}  // namespace numerant
