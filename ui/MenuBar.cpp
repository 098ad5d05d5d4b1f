#include "ui/MenuBar.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QString>

#include "pictures/CommandIds.h"
#include "resources/MenuResources.h"

namespace numerant {
namespace {

// Qt reads '&' as a mnemonic marker; doubling it shows the resource text exactly as written.
QString MenuText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The entry's text for Qt: the program's own entries keep their mnemonic.
QString MenuText(const MenuEntry& entry) {
  if (entry.marksMnemonic)
    return QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
  return MenuText(entry.text);
}

// A menu bar with this style sets the pop-ups after its separator at its right end, as the old
// system did with a right-justified Help pop-up.
class RightEndStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DrawMenuBarSeparator) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

MenuBar::MenuBar(QMainWindow& window, std::string_view resourceName,
                 std::function<void(int id)> onCommand, const Game& game)
    : bar_(new QMenuBar(&window)),
      onCommand_(std::make_shared<const std::function<void(int id)>>(std::move(onCommand))) {
  // The bar stays inside the window, above the fixed drawing area, even under a global menu.
  bar_->setNativeMenuBar(false);
  window.setMenuBar(bar_);

  const MenuResource* resource = FindMenuResource(resourceName);
  if (resource == nullptr) return;
  bool rightEnd = false;
  for (const MenuEntry& popup : resource->popups) {
    if (popup.atRightEnd && !rightEnd) {
      // One bar, so that the arrow keys walk every pop-up; what follows the separator stands
      // at the right end.
      auto* style = new RightEndStyle;
      style->setParent(bar_);
      bar_->setStyle(style);
      bar_->addSeparator();
      rightEnd = true;
    }
    QMenu* menu = bar_->addMenu(MenuText(popup));
    if (popup.atRightEnd) helpMenu_ = menu;
    if (popup.numbersOfGame) {
      const NumberToTestMenu numbers(game.highest);
      AddEntries(*menu, numbers.Popups(), game);
    } else {
      AddEntries(*menu, popup.Entries(), game);
    }
  }
}

void MenuBar::AddEntries(QMenu& menu, std::span<const MenuEntry> entries, const Game& game) {
  QActionGroup* choices = nullptr;  // the pop-up's exclusive choices, one checked at a time
  for (const MenuEntry& entry : entries) {
    if (entry.IsPopup()) {
      if (entry.separatorBefore) menu.addSeparator();
      AddEntries(*menu.addMenu(MenuText(entry)), entry.Entries(), game);
      continue;
    }
    if (entry.separatorBefore) menu.addSeparator();
    // A period's item names it as the game does.
    const int period = cmd::PeriodOfItem(entry.id);
    const bool periodItem = period >= 1 && period <= kPeriodCount;
    QAction* action = menu.addAction(periodItem ? MenuText(TimePeriodOf(game, period).menuText)
                                                : MenuText(entry));
    if (entry.choice) {
      if (choices == nullptr) choices = new QActionGroup(&menu);
      action->setCheckable(true);
      choices->addAction(action);
    }
    const int id = entry.id;
    // Each item shares the handler, so it stays callable whatever outlives what.
    QObject::connect(action, &QAction::triggered, action, [handler = onCommand_, id] {
      if (*handler) (*handler)(id);
    });
    items_[id] = action;
  }
}

void MenuBar::EnableMenuItem(int id, bool enabled) {
  if (QAction* action = Item(id)) action->setEnabled(enabled);
}

void MenuBar::CheckMenuItem(int id, bool checked) {
  if (QAction* action = Item(id); action != nullptr && action->isCheckable())
    action->setChecked(checked);
}

bool MenuBar::IsChecked(int id) const {
  const QAction* action = Item(id);
  return action != nullptr && action->isChecked();
}

bool MenuBar::IsEnabled(int id) const {
  const QAction* action = Item(id);
  return action != nullptr && action->isEnabled();
}

QAction* MenuBar::Item(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second.data();
}

}  // namespace numerant
