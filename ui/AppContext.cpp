#include "ui/AppContext.h"

#include <QTime>
#include <algorithm>
#include <string>
#include <utility>

#include "history/HistorySink.h"
#include "pictures/DateSelectPicture.h"

namespace numerant {

AppContext::AppContext(DrawStore store, Clock clock, HistorySink* history)
    : store_(std::move(store)), clock_(std::move(clock)), history_(history) {}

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
  if (history_ == nullptr) return true;
  std::string why;
  if (history_->Save(store_, &why)) return true;
  if (error != nullptr)
    *error = "The draw is stored for this session but could not be saved to disk:\n" + why;
  return false;
}

void AppContext::ChooseGame(const Game& game) {
  store_ = gameLoader_ ? gameLoader_(game) : DrawStore(game);
}

void AppContext::WindowClosed(AnalysisWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

TimeOfDay ReadClock() {
  const QTime now = QTime::currentTime();
  return {now.hour(), now.minute(), now.second(), now.msec() / 10};
}

}  // namespace numerant
