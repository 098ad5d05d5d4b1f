/*
 * Keeps the played game's draws in store_ and those of games played earlier in held_, and moves
 * stores between the two so that a game's history sits in one place at a time. Games are told
 * apart by address, both in these lookups and as keys of unsaved_. An entered draw goes into
 * store_, then to the watchers, then to the history sink. A failed save records the draw in
 * unsaved_, from which Unsaved and SaveUnsaved work later; a successful save or ReplaceHistory
 * clears that game's record.
 */
#include "ui/AppContext.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <string>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/HistorySink.h"
#include "pictures/DateSelectPicture.h"
#include "ui/PictureFont.h"
#include "ui/ToolsHelpDialog.h"

namespace numerant {

AppContext::AppContext(DrawStore store, Clock clock, HistorySink* history)
    : store_(std::move(store)), clock_(std::move(clock)), calendar_(ReadToday), history_(history) {}

// Defaulted here, where PictureFont is a complete type, because font_ must be able to delete it.
AppContext::~AppContext() = default;

void AppContext::ShowHelp(QWidget* parent, int helpId) const {
  if (helpShower_)
    helpShower_(parent, helpId);
  else
    RunToolsHelp(helpId, parent);
}

PictureFont& AppContext::Font() {
  if (!font_) font_ = std::make_unique<PictureFont>();
  return *font_;
}

// With 1000 draws held, row 208 is index 1000 - 209 + 208 = 999, the newest, and row 1 is index
// 792. An append makes 1001 draws, so its index is 1000.
bool AppContext::StoreEnteredDraw(int r, const DrawRecord& numbers, std::string* error) {
  if (r == DrawStore::kNewDrawRow) {
    if (!store_.AppendDraw(numbers)) {
      if (error == nullptr) return false;
      if (store_.DrawCount() >= kMostDraws)
        *error = "The history already holds " + std::to_string(kMostDraws) +
                 " draws, the most this program can count. The new draw is not stored.";
      else
        *error = EndedGameText(store_.PlayedGame()) + ". The new draw is not stored.";
      return false;
    }
  } else {
    store_.ChangeDraw(r, numbers);
  }
  // Told before the save, since the draw already counts for this run even when writing it fails.
  TellWatchers(store_.PlayedGame());
  if (history_ == nullptr) return true;
  // Row r stands for draw DrawCount - 209 + r; the appended draw is the newest.
  const DrawIndex entered = r == DrawStore::kNewDrawRow
                                ? store_.DrawCount() - 1
                                : store_.DrawCount() - DrawStore::kTwoYearRows + r;
  std::string why;
  // A save writes the whole history, so the draws that earlier saves could not keep go too.
  if (history_->Save(store_, &why)) {
    unsaved_.erase(&store_.PlayedGame());
    return true;
  }
  // A set, so a draw changed twice without a successful save is named once.
  unsaved_[&store_.PlayedGame()].insert(entered);
  if (error != nullptr)
    *error = "The draw is stored for this session but could not be saved to disk:\n" + why;
  return false;
}

void AppContext::ChooseGame(const Game& game) {
  if (&game == &store_.PlayedGame()) return;
  if (gameKeeper_) gameKeeper_(game);
  if (DrawStore* held = KnownHistory(game)) {
    // The slot in held_ that gives up the chosen game takes the one played so far.
    std::swap(*held, store_);
  } else {
    // Loaded before store_ is moved away, so a loader that throws leaves the played history in
    // place.
    DrawStore loaded = gameLoader_ ? gameLoader_(game) : DrawStore(game);
    held_.push_back(std::move(store_));
    store_ = std::move(loaded);
  }
  TellWatchers(game);
}

const DrawStore* AppContext::HeldHistory(const Game& game) const {
  if (&game == &store_.PlayedGame()) return &store_;
  const auto held = std::find_if(held_.begin(), held_.end(), [&game](const DrawStore& store) {
    return &store.PlayedGame() == &game;
  });
  return held == held_.end() ? nullptr : &*held;
}

DrawStore* AppContext::KnownHistory(const Game& game) {
  return const_cast<DrawStore*>(std::as_const(*this).HeldHistory(game));
}

void AppContext::ReplaceHistory(DrawStore store) {
  const Game& game = store.PlayedGame();
  unsaved_.erase(&game);
  if (DrawStore* known = KnownHistory(game))
    *known = std::move(store);
  else
    held_.push_back(std::move(store));
  TellWatchers(game);
}

void AppContext::WatchHistories(const void* key, HistoryWatcher watcher) {
  watchers_[key] = std::move(watcher);
}

void AppContext::StopWatching(const void* key) {
  watchers_.erase(key);
}

void AppContext::TellWatchers(const Game& game) const {
  // A copy, so that a watcher may stop watching or start another while it is told.
  const std::map<const void*, HistoryWatcher> watchers = watchers_;
  for (const auto& [key, watcher] : watchers)
    if (watcher) watcher(game);
}

std::vector<AppContext::UnsavedDraws> AppContext::Unsaved() const {
  std::vector<UnsavedDraws> unsaved;
  // Walks Games() for a stable order, because unsaved_ is sorted by address. The sets already
  // yield their draws by ascending index, oldest first.
  for (const Game& game : Games()) {
    const auto found = unsaved_.find(&game);
    if (found == unsaved_.end()) continue;
    unsaved.push_back({&game, {found->second.begin(), found->second.end()}});
  }
  return unsaved;
}

bool AppContext::SaveUnsaved(std::string* error) {
  std::string told;
  // Unsaved() returns a copy, so erasing from unsaved_ inside the loop does not disturb the
  // iteration.
  for (const UnsavedDraws& game : Unsaved()) {
    std::string why;
    if (history_ != nullptr && history_->Save(*HeldHistory(*game.game), &why)) {
      unsaved_.erase(game.game);
      continue;
    }
    std::string draws;
    // Two draws read "A and B", three read "A, B and C".
    for (std::size_t i = 0; i < game.draws.size(); ++i) {
      if (i > 0) draws += i + 1 == game.draws.size() ? " and " : ", ";
      draws += PlainDrawDateText(*game.game, game.draws[i]);
    }
    if (!told.empty()) told += '\n';
    told += std::string(game.game->name) +
            (game.draws.size() == 1 ? ": the draw of " : ": the draws of ") + draws +
            (game.draws.size() == 1 ? " is" : " are") + " not saved: " + why;
  }
  if (error != nullptr) *error = told;
  return told.empty();
}

void AppContext::WindowClosed(AnalysisWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

CalendarDay ReadToday() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

TimeOfDay ReadClock() {
  const QTime now = QTime::currentTime();
  // Whole hundredths, 0 to 99: 987 ms gives 98.
  return {now.hour(), now.minute(), now.second(), now.msec() / 10};
}

}  // namespace numerant
