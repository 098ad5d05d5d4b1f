/*
 * Keeps the draws held in memory and their stored file in step, tracks the open windows, and
 * supplies the time of day.
 */
#include "shell/AppContext.h"

#include <QTime>
#include <algorithm>
#include <utility>

#include "shell/HistoryFile.h"

namespace numerant {

AppContext::AppContext(DrawStore store, Clock clock, HistoryFile* history)
    : store_(std::move(store)), clock_(std::move(clock)), history_(history) {}

bool AppContext::StoreEnteredDraw(int r, const DrawRecord& numbers, std::string* error) {
  if (r == DrawStore::kNewDrawRow)
    store_.AppendDraw(numbers);
  else
    store_.ChangeDraw(r, numbers);
  // Without a history file the draw stays in memory only, and that counts as success.
  if (history_ == nullptr) return true;
  // The store has already changed here, so false means unsaved, not undone.
  return history_->Save(store_, error);
}

void AppContext::WindowClosed(AnalysisWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

TimeOfDay ReadClock() {
  const QTime now = QTime::currentTime();
  // Milliseconds become hundredths by whole division: 457 gives 45, and 999 gives 99.
  return {now.hour(), now.minute(), now.second(), now.msec() / 10};
}

}  // namespace numerant
