#include "ui/HelpDialog.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "history/DrawCalendar.h"
#include "resources/DialogResources.h"
#include "ui/ViewKeys.h"

namespace numerant {
namespace {

// Icons show at the size the old system drew every icon at.
constexpr int kIconSide = 32;

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect UnitsRect(const DialogControl& control) {
  return {control.x, control.y, control.width, control.height};
}

// A main window's client area is its central widget; any other window is its own client area.
const QWidget* ClientAreaOf(const QWidget* parent) {
  if (const auto* window = qobject_cast<const QMainWindow*>(parent)) {
    if (window->centralWidget() != nullptr) return window->centralWidget();
  }
  return parent;
}

// The game whose names the resources' texts use; an unknown id would leave every text as written.
const Game& GameOfTexts(const Game& game) {
  const Game* written = GameById(kTextsGameId);
  return written != nullptr ? *written : game;
}

QWidget* BuildControl(const DialogControl& control, const DialogResource& resource,
                      const Game& game, QDialog& dialog) {
  switch (control.kind) {
    case DialogControlKind::Text: {
      auto* label =
          new QLabel(ToQString(TextOfGame(control.text, GameOfTexts(game), game)), &dialog);
      label->setTextFormat(Qt::PlainText);  // a quote or a bracket is never markup
      label->setWordWrap(true);
      label->setAlignment(
          Qt::AlignTop |
          (resource.textAlign == DialogTextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
      return label;
    }
    case DialogControlKind::Button: {
      auto* button = new QPushButton(ToQString(control.text), &dialog);
      // Found by its control id, as the dialog's own code would find it.
      button->setObjectName(QString::number(control.id));
      button->setProperty("controlId", control.id);
      button->setDefault(true);  // Enter presses it; Escape and the close button reject
      QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
      return button;
    }
    case DialogControlKind::Icon: {
      auto* label = new QLabel(&dialog);
      label->setObjectName(QStringLiteral("icon"));
      label->setAlignment(Qt::AlignCenter);
      return label;
    }
    case DialogControlKind::Frame: {
      auto* frame = new QFrame(&dialog);
      frame->setObjectName(QStringLiteral("frame"));
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      frame->setLineWidth(1);
      QPalette palette = frame->palette();
      palette.setColor(QPalette::WindowText, Qt::black);  // a plain box is drawn in WindowText
      frame->setPalette(palette);
      // Only an outline: clicks inside belong to what it surrounds.
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      return frame;
    }
  }
  return nullptr;
}

using TextLabel = std::pair<const DialogControl*, QLabel*>;

bool TextsFit(const std::vector<TextLabel>& texts, DialogBaseUnits units) {
  for (const auto& [control, label] : texts) {
    const QRect pixels = DialogUnitsToPixels(UnitsRect(*control), units);
    if (label->heightForWidth(pixels.width()) > pixels.height()) return false;
  }
  return true;
}

// The texts were fitted to the old system font; in another font a line may run longer against
// the letter average, and widening the horizontal unit keeps the layout and shows every word.
DialogBaseUnits FittingUnits(const std::vector<TextLabel>& texts, DialogBaseUnits units) {
  const double widest = 2 * units.x;
  while (!TextsFit(texts, units) && units.x < widest) units.x += 0.25;
  return units;
}

// The bottom of the last line of a text as laid out at its width.
int TextBottom(const QLabel& label) {
  return label.y() + label.heightForWidth(label.width());
}

// Moves the OK button, and every control whose top lies at or below its top, down below the
// last line of every text above it; returns how far, 0 when every text already ends above it.
int ClearButtonOfTexts(const std::vector<std::pair<const DialogControl*, QWidget*>>& widgets,
                       DialogBaseUnits units) {
  const auto button = std::find_if(widgets.begin(), widgets.end(), [](const auto& widget) {
    return widget.first->kind == DialogControlKind::Button;
  });
  if (button == widgets.end()) return 0;
  const int top = button->second->y();
  int lowest = top;
  for (const auto& [control, widget] : widgets) {
    if (control->kind == DialogControlKind::Text && widget->y() < top)
      lowest = std::max(lowest, TextBottom(*static_cast<const QLabel*>(widget)));
  }
  if (lowest <= top) return 0;
  // A quarter of a line between the text and the button, as the dialogs that fit leave it.
  const int shift = lowest - top + static_cast<int>(std::lround(units.y / 4));
  for (const auto& [control, widget] : widgets) {
    if (widget->y() >= top) widget->move(widget->x(), widget->y() + shift);
  }
  return shift;
}

void RunDialog(std::string_view name, QWidget* parent, const Game& game,
               std::string_view keys = {}) {
  std::unique_ptr<QDialog> dialog = BuildDialog(name, parent, game);
  if (dialog == nullptr) return;
  AddKeysAboveButton(*dialog, keys);
  QPointer<QDialog> guard = dialog.get();
  dialog->exec();
  // The parent deletes its children; a parent gone during exec() has taken the dialog along.
  if (guard == nullptr) (void)dialog.release();
}

}  // namespace

void AddKeysAboveButton(QDialog& dialog, std::string_view keys) {
  if (keys.empty()) return;
  auto* button = dialog.findChild<QPushButton*>();
  if (button == nullptr) return;
  int left = dialog.width();
  for (const QLabel* text : dialog.findChildren<QLabel*>())
    if (text->objectName() != QStringLiteral("icon")) left = std::min(left, text->x());
  if (left >= dialog.width() / 2) left = button->x();
  const int top = button->y();
  const QList<QWidget*> below = [&] {
    QList<QWidget*> found;
    for (QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (widget->y() >= top) found.push_back(widget);
    return found;
  }();
  auto* label = new QLabel(ToQString(keys), &dialog);
  label->setObjectName(QStringLiteral("keys"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  const int width = dialog.width() - 2 * left;
  const int height = label->heightForWidth(width);
  label->setGeometry(left, top, width, height);
  // A quarter of a line between the keys and the button, as between a text and the button.
  const int gap = dialog.property("baseUnitY").toInt() / 4;
  for (QWidget* widget : below) widget->move(widget->x(), widget->y() + height + gap);
  dialog.setFixedSize(dialog.width(), dialog.height() + height + gap);
}

DialogBaseUnits BaseUnitsOf(const QFont& font, const QWidget* device) {
  const QFontMetrics metrics = device != nullptr ? QFontMetrics(font, device) : QFontMetrics(font);
  const int advance = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // advance / 52, rounded to the nearest pixel, halves up.
  return {static_cast<double>((advance / 26 + 1) / 2), static_cast<double>(metrics.height())};
}

QRect DialogUnitsToPixels(const QRect& dialogUnits, DialogBaseUnits units) {
  auto toPixels = [](int value, double unit, int parts) {
    return static_cast<int>(std::lround(value * unit / parts));
  };
  return {toPixels(dialogUnits.x(), units.x, 4), toPixels(dialogUnits.y(), units.y, 8),
          toPixels(dialogUnits.width(), units.x, 4), toPixels(dialogUnits.height(), units.y, 8)};
}

std::unique_ptr<QDialog> BuildDialog(std::string_view name, QWidget* parent, const Game& game) {
  const DialogResource* resource = FindDialogResource(name);
  if (resource == nullptr) return nullptr;

  auto dialog =
      std::make_unique<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog->setObjectName(ToQString(resource->name));
  dialog->setWindowTitle(ToQString(resource->caption));
  QFont font = QApplication::font(dialog.get());
  if (resource->fontPointSize > 0) font.setPointSize(resource->fontPointSize);
  dialog->setFont(font);

  std::vector<std::pair<const DialogControl*, QWidget*>> widgets;
  std::vector<TextLabel> texts;
  for (const DialogControl& control : resource->controls) {
    QWidget* widget = BuildControl(control, *resource, game, *dialog);
    widgets.emplace_back(&control, widget);
    if (control.kind == DialogControlKind::Text) {
      texts.emplace_back(&control, static_cast<QLabel*>(widget));
    }
  }

  const DialogBaseUnits units = FittingUnits(texts, BaseUnitsOf(dialog->font(), dialog.get()));
  dialog->setProperty("baseUnitX", units.x);
  dialog->setProperty("baseUnitY", units.y);
  for (const auto& [control, widget] : widgets) {
    widget->setGeometry(DialogUnitsToPixels(UnitsRect(*control), units));
    if (control->kind == DialogControlKind::Icon) {
      // An icon control shows the icon at its own size from the control's top-left corner; the
      // control's width and height do not scale it.
      widget->resize(kIconSide, kIconSide);
      // The opener's window carries the application icon; the application's serves otherwise.
      const QIcon icon =
          parent != nullptr ? parent->window()->windowIcon() : QApplication::windowIcon();
      static_cast<QLabel*>(widget)->setPixmap(
          icon.pixmap(QSize(kIconSide, kIconSide), widget->devicePixelRatioF()));
    }
  }

  const int shift = ClearButtonOfTexts(widgets, units);

  // The numbers give the client area, placed relative to the opener's client area. A few
  // controls reach a unit or two past it; the area grows to hold them rather than cut them.
  QRect client = DialogUnitsToPixels(
      QRect(resource->x, resource->y, resource->width, resource->height), units);
  client.setHeight(client.height() + shift);
  for (const auto& [control, widget] : widgets) {
    const QRect pixels = widget->geometry();
    client.setWidth(std::max(client.width(), pixels.x() + pixels.width()));
    client.setHeight(std::max(client.height(), pixels.y() + pixels.height()));
    if (control->kind == DialogControlKind::Text)
      client.setHeight(std::max(client.height(), TextBottom(*static_cast<const QLabel*>(widget))));
  }
  const QWidget* origin = ClientAreaOf(parent);
  const QPoint topLeft =
      origin != nullptr ? origin->mapToGlobal(client.topLeft()) : client.topLeft();
  dialog->setFixedSize(client.size());
  dialog->setGeometry(QRect(topLeft, client.size()));
  return dialog;
}

void RunHelpDialog(int commandId, QWidget* parent, const Game& game) {
  const std::string_view name = DialogNameOf(commandId);
  if (!name.empty()) RunDialog(name, parent, game, KeysHelpOf(commandId));
}

void RunAboutDialog(QWidget* parent, const Game& game) {
  RunDialog("ABOUT", parent, game);
}

}  // namespace numerant
