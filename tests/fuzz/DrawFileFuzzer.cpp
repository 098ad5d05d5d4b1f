// Any bytes given to the stored-history reader give a history or a clear error: never a crash,
// a hang or a read out of bounds, and never a history that breaks the store's rules.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "history/BuiltInDraws.h"
#include "history/DrawFile.h"
#include "history/DrawStore.h"

namespace {

using numerant::ParsedDrawFile;

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

void CheckResult(const ParsedDrawFile& parsed, int minimumDraws) {
  if (!parsed.error.empty()) {
    Require(parsed.problem != ParsedDrawFile::Problem::kNone);
    Require(parsed.archive.empty());
    return;
  }
  Require(parsed.problem == ParsedDrawFile::Problem::kNone);
  Require(static_cast<int>(parsed.archive.size()) >= minimumDraws);
  Require(static_cast<int>(parsed.archive.size()) <= numerant::kMostDraws);
  for (const numerant::DrawRecord& draw : parsed.archive)
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
      Require(draw.numbers[i] >= 1 && draw.numbers[i] <= 50);
      for (std::size_t j = 0; j < i; ++j) Require(draw.numbers[j] != draw.numbers[i]);
    }
  // What was accepted is written back and read again as the same history.
  const ParsedDrawFile again =
      numerant::ParseDrawFile(numerant::FormatDrawFile(parsed.archive), minimumDraws);
  Require(again.error.empty() && again.archive == parsed.archive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The program's own call, and one that takes short histories so that the fuzzer reaches the
  // accepting paths with small inputs.
  const ParsedDrawFile asStarted = numerant::ParseDrawFile(text, numerant::kBuiltInDrawCount);
  CheckResult(asStarted, numerant::kBuiltInDrawCount);
  const ParsedDrawFile anyLength = numerant::ParseDrawFile(text, 1);
  CheckResult(anyLength, 1);
  // The minimum changes only whether a short history is taken.
  if (anyLength.error.empty() &&
      static_cast<int>(anyLength.archive.size()) >= numerant::kBuiltInDrawCount)
    Require(asStarted.error.empty() && asStarted.archive == anyLength.archive);
  if (asStarted.error.empty()) Require(anyLength.archive == asStarted.archive);
  return 0;
}
