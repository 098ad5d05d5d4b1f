#pragma once

#include <QStyledItemDelegate>

namespace numerant {

// Draws a cell of numbers such as "3 [11] 17 [25] 40 49" with the bracketed ones in bold, so
// that a matched number stands out without colour as well as with it.
class DrawnNumbersDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace numerant
