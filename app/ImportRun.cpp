#include "app/ImportRun.h"

#include <QDate>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/LotteryUpdate.h"
#include "history/DrawFileText.h"
#include "history/DrawImport.h"

namespace numerant {

namespace {

ImportRunResult NothingImported(const std::string& name, const std::string& why) {
  ImportRunResult result;
  result.status = kImportNothing;
  result.message = name + ": nothing imported: " + why;
  return result;
}

// "Lotto Texas": the published names, joined by " or ".
std::string PublishedNamesText() {
  std::string text;
  for (const std::string_view name : PublishedNames()) {
    if (!text.empty()) text += " or ";
    text += name;
  }
  return text;
}

}  // namespace

CalendarDay LocalToday() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

std::string NotPublishedLayout(std::string_view bytes) {
  DrawFileText text(bytes);
  if (!text.NextFilledLine()) return "the file is empty";
  const std::string_view line = DrawFileText::Trimmed(text.Line());
  if (!DrawFileText::IsText(line)) return "the file is not text";
  // A site answers a moved or missing file with a page of its own.
  if (line.front() == '<') return "it is a page of HTML";
  std::vector<std::string_view> fields;
  DrawFileText::SplitFields(line, fields);
  if (DrawFileText::Trimmed(fields[0]) == "draw") return "it is the layout of draws.csv";
  if (fields.size() > 1) {
    const std::vector<std::string_view> names = PublishedNames();
    if (std::find(names.begin(), names.end(), fields[0]) != names.end()) return {};
  }
  return "its first line is not a draw of the form " + PublishedForms();
}

ImportRunResult RunImport(std::string_view bytes, const std::string& name, const Game& chosen,
                          const std::vector<ImportBase>& bases, const HistoryWriter& write,
                          const CalendarDay& today, ImportLayouts layouts) {
  if (layouts == ImportLayouts::kPublishedOnly)
    if (const std::string why = NotPublishedLayout(bytes); !why.empty())
      return NothingImported(name, "not the lottery's published layout of " + PublishedNamesText() +
                                       " draws (" + why + "). " + ByHandAdvice());
  std::vector<std::vector<DrawRecord>> histories;
  histories.reserve(bases.size());
  for (const ImportBase& base : bases) histories.push_back(base.draws);
  GamesImportResult imported = ImportDrawsOfGames(chosen, histories, bytes, name, today);
  // A stored file that is not one to work with only stops the import when the file holds draws
  // of its game.
  std::vector<std::string> notes;
  bool unusable = false;
  for (const GameImportResult& one : imported.games) {
    const ImportBase& base = bases[PlaceOfGame(*one.game)];
    if (!base.note.empty()) notes.push_back(base.note);
    unusable = unusable || !base.usable;
  }
  if (unusable) {
    ImportRunResult result = NothingImported(name, "the stored history is not one to work with");
    result.notes = std::move(notes);
    return result;
  }
  ImportRunResult result;
  result.notes = std::move(notes);
  // Each game's file is written whole or not at all; an earlier version's file is written
  // corrected even when nothing new comes into it. A game whose write failed has its line told
  // anew: what the file held of it is not in its history.
  std::vector<std::string> failed(imported.games.size());
  bool anyFailed = false;
  for (std::size_t g = 0; g < imported.games.size(); ++g) {
    GameImportResult& one = imported.games[g];
    if (one.result.imported == 0 && !bases[PlaceOfGame(*one.game)].rewrite) continue;
    DrawStore store(*one.game, std::move(one.result.archive));
    const WholeFile::Written written = write(store);
    if (written.done) {
      result.written.push_back(std::move(store));
      continue;
    }
    one.writeFailed = anyFailed = true;
    // The new bytes stand under the name although the folder was not synced: the history is the
    // file's from now on.
    if (written.inPlace) result.written.push_back(std::move(store));
    const std::string label =
        imported.games.size() > 1 ? name + ": " + std::string(one.game->name) : name;
    failed[g] = written.inPlace ? one.result.message + "; but " + written.why
                                : label + ": nothing imported: cannot write " + written.why;
  }
  result.status = ImportStatus(imported.games);
  if (!anyFailed) {
    result.message = std::move(imported.message);
    return result;
  }
  // One line a game, as the import said it, and the note on skipped lines at the end of the last.
  std::string joined;
  for (std::size_t g = 0; g < imported.games.size(); ++g) {
    const std::string& line = imported.games[g].result.message;
    joined += (g == 0 ? "" : "\n") + line;
    result.message += (g == 0 ? "" : "\n") + (failed[g].empty() ? line : failed[g]);
  }
  if (imported.message.compare(0, joined.size(), joined) == 0)
    result.message += imported.message.substr(joined.size());
  return result;
}

ImportBase BaseOf(HistoryFile::Loaded loaded) {
  return {loaded.store.DrawArchive(), loaded.Usable(),
          loaded.outcome == HistoryFile::Loaded::Outcome::kCorrected, std::move(loaded.message)};
}

std::vector<ImportBase> StoredBases(std::vector<HistoryFile>& files) {
  std::vector<ImportBase> bases;
  for (HistoryFile& file : files) bases.push_back(BaseOf(file.Load(HistoryFile::OnDamage::kLeave)));
  return bases;
}

HistoryWriter WriterOf(const std::vector<HistoryFile>& files) {
  return [&files](const DrawStore& store) {
    return files[PlaceOfGame(store.PlayedGame())].Write(store);
  };
}

}  // namespace numerant
