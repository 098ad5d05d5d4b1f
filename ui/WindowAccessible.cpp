#include "ui/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "ui/CheckNumbersWindow.h"
#include "ui/FairnessWindow.h"
#include "ui/TicketBookWindow.h"

namespace numerant {
namespace {

// A window while it stands on its own, as each of them does once shown; a part of its parent
// otherwise.
class ToolWindowAccessible : public QAccessibleWidget {
 public:
  explicit ToolWindowAccessible(QWidget* window) : QAccessibleWidget(window) {}
  QAccessible::Role role() const override {
    return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
  }
};

QAccessibleInterface* ToolWindowInterface(const QString&, QObject* object) {
  if (qobject_cast<TicketBookWindow*>(object) != nullptr ||
      qobject_cast<CheckNumbersWindow*>(object) != nullptr ||
      qobject_cast<FairnessWindow*>(object) != nullptr)
    return new ToolWindowAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void InstallWindowAccessibility() {
  // Taken out first, so that a second call leaves the factory in the list once.
  QAccessible::removeFactory(ToolWindowInterface);
  QAccessible::installFactory(ToolWindowInterface);
}

}  // namespace numerant
