// Any bytes given to the reader of files of draws, in either layout and for either game, give a
// history or a clear error: never a crash, a hang or a read out of bounds, never a history that
// breaks the store's rules, and on an error exactly the draws before the line it names.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/BuiltInDraws.h"
#include "history/DrawFile.h"
#include "history/DrawImport.h"
#include "history/DrawStore.h"
#include "history/Game.h"

namespace {

using numerant::ParsedDrawFile;

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

void RequireValidDraws(const std::vector<numerant::DrawRecord>& archive, int highest) {
  Require(archive.size() <= static_cast<std::size_t>(numerant::kMostDraws));
  for (const numerant::DrawRecord& draw : archive)
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
      Require(draw.numbers[i] >= 1 && draw.numbers[i] <= highest);
      for (std::size_t j = 0; j < i; ++j) Require(draw.numbers[j] != draw.numbers[i]);
    }
}

// The text before line `line` (counted from 1).
std::string_view LinesBefore(std::string_view text, int line) {
  std::size_t end = 0;
  for (int seen = 1; seen < line; ++seen) {
    const std::size_t newline = text.find('\n', end);
    Require(newline != std::string_view::npos);
    end = newline + 1;
  }
  return text.substr(0, end);
}

// The draws left out stand on lines of their own, in order, among the lines of the draws kept.
void CheckWithdrawn(const ParsedDrawFile& parsed) {
  Require(parsed.withdrawn == static_cast<int>(parsed.withdrawnLines.size()));
  Require(parsed.withdrawnNote.empty() == (parsed.withdrawn == 0));
  // A short history is refused after its last line; any other error stands after the draws.
  const bool wrongLine =
      parsed.problem != ParsedDrawFile::Problem::kNone && parsed.why.rfind("fewer than ", 0) != 0;
  int previous = parsed.firstDrawLine - 1;
  for (int line : parsed.withdrawnLines) {
    Require(line > previous && (!wrongLine || line < parsed.line));
    previous = line;
  }
  previous = parsed.firstDrawLine - 1;
  for (std::size_t k = 0; k < parsed.archive.size(); ++k) {
    const int line = parsed.LineOfDraw(static_cast<numerant::DrawIndex>(k));
    Require(line > previous && (!wrongLine || line < parsed.line));
    Require(std::find(parsed.withdrawnLines.begin(), parsed.withdrawnLines.end(), line) ==
            parsed.withdrawnLines.end());
    previous = line;
  }
}

void CheckResult(const numerant::Game& game, std::string_view text, const ParsedDrawFile& parsed,
                 int minimumDraws) {
  RequireValidDraws(parsed.archive, game.highest);
  CheckWithdrawn(parsed);
  // What was read is written back and read again as the same history, with nothing left out.
  const ParsedDrawFile again =
      numerant::ParseDrawFile(game, numerant::FormatDrawFile(game, parsed.archive), 0);
  Require(again.problem == ParsedDrawFile::Problem::kNone && again.archive == parsed.archive &&
          again.withdrawn == 0);
  if (parsed.problem == ParsedDrawFile::Problem::kNone) {
    Require(parsed.line == 0 && parsed.Error().empty());
    Require(static_cast<int>(parsed.archive.size()) >= minimumDraws);
    return;
  }
  Require(!parsed.why.empty() && !parsed.Error().empty());
  // Only an empty file, which has no line to name, names none.
  Require(parsed.line >= 1 || (parsed.why == "the file is empty" && parsed.firstDrawLine == 0 &&
                               parsed.archive.empty() && parsed.Error() == parsed.why));
  if (static_cast<int>(parsed.archive.size()) < minimumDraws &&
      parsed.why.rfind("fewer than ", 0) == 0)
    return;
  // Without a heading there is no start to keep; else the lines before the wrong one are the
  // longest valid start of the text, and hold exactly the draws given.
  if (parsed.firstDrawLine == 0) {
    Require(parsed.archive.empty());
    return;
  }
  Require(parsed.line >= parsed.firstDrawLine);
  const ParsedDrawFile start = numerant::ParseDrawFile(game, LinesBefore(text, parsed.line), 0);
  Require(start.problem == ParsedDrawFile::Problem::kNone && start.archive == parsed.archive &&
          start.withdrawnLines == parsed.withdrawnLines);
}

// The import into every game at once, each from its built-in history, the own layout going to
// the chosen game.
void CheckImport(const numerant::Game& chosen, std::string_view text) {
  static const std::vector<std::vector<numerant::DrawRecord>> histories = [] {
    std::vector<std::vector<numerant::DrawRecord>> built;
    for (const numerant::Game& game : numerant::Games())
      built.emplace_back(game.builtIn().begin(), game.builtIn().end());
    return built;
  }();
  const numerant::GamesImportResult result =
      numerant::ImportDrawsOfGames(chosen, histories, text, "f", {2027, 1, 4});
  Require(!result.games.empty());
  bool anyImported = false;
  for (const numerant::GameImportResult& one : result.games) {
    const auto& builtIn = histories[numerant::PlaceOfGame(*one.game)];
    const numerant::DrawImportResult& imported = one.result;
    RequireValidDraws(imported.archive, one.game->highest);
    // Each history is kept as it was and only added to.
    Require(imported.archive.size() >= builtIn.size());
    Require(std::equal(builtIn.begin(), builtIn.end(), imported.archive.begin()));
    Require(imported.imported == static_cast<int>(imported.archive.size() - builtIn.size()));
    // Draws imported are done or partly done; none imported are done or nothing.
    Require(imported.status == numerant::kImportDone ||
            (imported.status == numerant::kImportPartly && imported.imported > 0) ||
            (imported.status == numerant::kImportNothing && imported.imported == 0));
    anyImported = anyImported || imported.imported > 0;
  }
  // The whole status is the games': nothing only when no draw is to be written, partly only when
  // some is.
  Require(result.status == numerant::ImportStatus(result.games));
  Require(result.status != (anyImported ? numerant::kImportNothing : numerant::kImportPartly));
  // One line a game the file holds draws of, each naming the file.
  const auto lines =
      static_cast<std::size_t>(std::count(result.message.begin(), result.message.end(), '\n')) + 1;
  Require(lines == result.games.size() && result.message.rfind("f", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The program's own call, and one that takes short histories so that the fuzzer reaches the
  // accepting paths with small inputs.
  const numerant::Game& early = *numerant::GameById("lotto-texas-6-50");
  const ParsedDrawFile asStarted =
      numerant::ParseDrawFile(early, text, numerant::kBuiltInDrawCount);
  CheckResult(early, text, asStarted, numerant::kBuiltInDrawCount);
  const ParsedDrawFile anyLength = numerant::ParseDrawFile(early, text, 1);
  CheckResult(early, text, anyLength, 1);
  // The minimum changes only whether a short history is taken.
  Require(anyLength.archive == asStarted.archive);
  if (anyLength.problem == ParsedDrawFile::Problem::kNone &&
      static_cast<int>(anyLength.archive.size()) >= numerant::kBuiltInDrawCount)
    Require(asStarted.problem == ParsedDrawFile::Problem::kNone);
  // The six-of-54 game's reader also leaves out the draws an earlier version held as its own.
  const numerant::Game& later = *numerant::GameById("lotto-texas-6-54");
  CheckResult(later, text, numerant::ParseDrawFile(later, text, 1), 1);
  // The import reads both layouts through the same reader of lines and fields.
  for (const numerant::Game& chosen : numerant::Games()) CheckImport(chosen, text);
  return 0;
}
