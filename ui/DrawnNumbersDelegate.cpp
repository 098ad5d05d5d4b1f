/*
 * Paints and measures a cell whose text is a list of words separated by blanks, with the words
 * that start with '[' in bold. paint lets the style draw the cell without its text and then places
 * the words itself, one after another. sizeHint measures the same words in the same fonts, so that
 * the bold ones find room.
 */
#include "ui/DrawnNumbersDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace numerant {
namespace {

bool Matched(const QString& word) {
  return word.startsWith(QLatin1Char('['));
}

QFont BoldOf(QFont font) {
  font.setBold(true);
  return font;
}

// The width of the words, a blank between each two, matched ones in bold.
int WidthOf(const QStringList& words, const QFont& font) {
  const QFontMetrics plain(font);
  const QFontMetrics bold(BoldOf(font));
  int width = 0;
  for (qsizetype i = 0; i < words.size(); ++i) {
    // Gaps are measured in the plain font even beside a bold word, as paint does; the two must
    // agree, or the hint falls short of what is drawn.
    if (i > 0) width += plain.horizontalAdvance(QLatin1Char(' '));
    width += (Matched(words[i]) ? bold : plain).horizontalAdvance(words[i]);
  }
  return width;
}

}  // namespace

void DrawnNumbersDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QStringList words = cell.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // With its text emptied the style draws only the rest of the cell, such as the selection; left
  // in, the plain text would show beneath the words.
  cell.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

  const QRect area =
      style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(2, 0, -2, 0);
  painter->save();
  painter->setClipRect(area);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  painter->setPen(option.palette.color(
      (option.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled,
      selected ? QPalette::HighlightedText : QPalette::Text));
  const QFontMetrics plain(cell.font);
  int x = area.left();
  for (qsizetype i = 0; i < words.size(); ++i) {
    if (i > 0) x += plain.horizontalAdvance(QLatin1Char(' '));
    const QFont font = Matched(words[i]) ? BoldOf(cell.font) : cell.font;
    painter->setFont(font);
    const int width = QFontMetrics(font).horizontalAdvance(words[i]);
    painter->drawText(QRect(x, area.top(), width, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      words[i]);
    x += width;
  }
  painter->restore();
}

QSize DrawnNumbersDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const QStringList words = cell.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Of the 12 extra pixels, paint uses 4 for its inset of 2 on either side.
  size.setWidth(std::max(size.width(), WidthOf(words, cell.font) + 12));
  return size;
}

}  // namespace numerant
