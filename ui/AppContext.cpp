#include "ui/AppContext.h"

#include <QTime>
#include <algorithm>
#include <string>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/HistorySink.h"

namespace numerant {

AppContext::AppContext(DrawStore store, Clock clock, HistorySink* history)
    : store_(std::move(store)), clock_(std::move(clock)), history_(history) {}

bool AppContext::StoreEnteredDraw(int r, const DrawRecord& numbers, std::string* error) {
  if (r == DrawStore::kNewDrawRow) {
    if (!store_.AppendDraw(numbers)) {
      if (error == nullptr) return false;
      const Game& game = store_.PlayedGame();
      if (store_.MostDraws() < kMostDraws)
        *error = "The history already holds every draw of " + std::string(game.name) +
                 ", which ended with its draw of " +
                 FormatDrawDate(DateOfDraw(game, store_.MostDraws() - 1)) +
                 ". The new draw is not stored.";
      else
        *error = "The history already holds " + std::to_string(kMostDraws) +
                 " draws, the most this program can count. The new draw is not stored.";
      return false;
    }
  } else {
    store_.ChangeDraw(r, numbers);
  }
  if (history_ == nullptr) return true;
  std::string why;
  if (history_->Save(store_, &why)) return true;
  if (error != nullptr)
    *error = "The draw is stored for this session but could not be saved to disk:\n" + why;
  return false;
}

void AppContext::WindowClosed(AnalysisWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

TimeOfDay ReadClock() {
  const QTime now = QTime::currentTime();
  return {now.hour(), now.minute(), now.second(), now.msec() / 10};
}

}  // namespace numerant
