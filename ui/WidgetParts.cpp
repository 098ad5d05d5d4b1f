#include "ui/WidgetParts.h"

#include <QDateEdit>
#include <QLabel>
#include <QStandardItem>

namespace numerant {

QStandardItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QDateEdit* RangeDateEdit(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* edit = new QDateEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setAccessibleName(accessibleName);
  edit->setCalendarPopup(true);
  edit->setDisplayFormat(QStringLiteral("MMM d, yyyy"));
  edit->setEnabled(false);
  return edit;
}

}  // namespace numerant
