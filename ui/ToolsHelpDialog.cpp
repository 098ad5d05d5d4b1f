#include "ui/ToolsHelpDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtGlobal>
#include <algorithm>
#include <string_view>
#include <utility>

#include "resources/ToolsHelp.h"
#include "ui/WindowFit.h"

namespace numerant {
namespace {

// The width of the text, in average characters of the dialog's font.
constexpr int kTextColumns = 72;

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each paragraph of the text, parted by a blank line, as a paragraph of rich text.
QString Paragraphs(std::string_view text) {
  QString html;
  for (const QString& paragraph : ToQString(text).split(QStringLiteral("\n\n")))
    html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
  return html;
}

// A dialog of the title: what `above` holds, then the text, then OK, which is the default button.
// Sized to show the whole text where the screen has room, else its text scrolls.
std::unique_ptr<QDialog> TextDialog(const QString& title, const QString& html, QWidget* parent,
                                    QLayout* above = nullptr) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(title);
  auto* text = new QTextBrowser(dialog.get());
  text->setObjectName(QStringLiteral("helpText"));
  text->setAccessibleName(title);
  text->setOpenLinks(false);
  text->setHtml(html);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setText(QStringLiteral("&OK"));
  ok->setAccessibleName(QStringLiteral("OK"));
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);

  auto* layout = new QVBoxLayout(dialog.get());
  if (above != nullptr) layout->addLayout(above);
  layout->addWidget(text, 1);
  layout->addWidget(buttons);

  // The text's width in characters, or the screen's where it is narrower, and the height its
  // paragraphs take at that width; beside the text the layout's margins, and above and below it
  // the heading and the button. On a screen too low for it, the text scrolls.
  const QRect area = AvailableArea(*dialog) - kFrameAllowance;
  const QMargins margins = layout->contentsMargins();
  const int frame = 2 * text->frameWidth();
  const int width = std::min(text->fontMetrics().averageCharWidth() * kTextColumns,
                             area.width() - margins.left() - margins.right() - frame);
  // Measured on a copy: the box lays its own document out anew at each of its sizes.
  const std::unique_ptr<QTextDocument> measured(text->document()->clone());
  measured->setTextWidth(width);
  const int textHeight = static_cast<int>(measured->size().height()) + frame;
  const int others = std::max(0, layout->sizeHint().height() - text->sizeHint().height());
  const QSize wanted(width + frame + margins.left() + margins.right(), textHeight + others);
  dialog->resize(wanted.boundedTo(area.size()).expandedTo(dialog->minimumSizeHint()));
  ok->setFocus();
  return dialog;
}

}  // namespace

std::unique_ptr<QDialog> BuildToolsHelpDialog(int helpId, QWidget* parent) {
  const ToolsHelpText* help = FindToolsHelp(helpId);
  if (help == nullptr) return nullptr;
  auto dialog = TextDialog(ToQString(help->title), Paragraphs(help->text), parent);
  dialog->setObjectName(QStringLiteral("ToolsHelpDialog"));
  dialog->setProperty("helpId", helpId);
  return dialog;
}

QPushButton* AddHelp(QWidget& window, std::function<void()> show) {
  auto* button = new QPushButton(QStringLiteral("&Help"), &window);
  button->setObjectName(QStringLiteral("helpButton"));
  button->setAccessibleName(QStringLiteral("Help"));
  button->setAutoDefault(false);
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  QObject::connect(button, &QPushButton::clicked, &window, show);
  QObject::connect(key, &QShortcut::activated, &window, std::move(show));
  return button;
}

void RunToolsHelp(int helpId, QWidget* parent) {
  if (std::unique_ptr<QDialog> dialog = BuildToolsHelpDialog(helpId, parent)) dialog->exec();
}

std::unique_ptr<QDialog> BuildVersionDialog(const QString& version, QWidget* parent) {
  const LicenceTexts& licence = ProgramLicence();
  auto* heading = new QVBoxLayout;
  auto* name = new QLabel(QStringLiteral("Numerant"));
  name->setObjectName(QStringLiteral("programName"));
  QFont nameFont = name->font();
  nameFont.setBold(true);
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
  name->setFont(nameFont);
  auto* versionLine = new QLabel(QStringLiteral("Version ") + version);
  versionLine->setObjectName(QStringLiteral("programVersion"));
  versionLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  heading->addWidget(name);
  heading->addWidget(versionLine);

  const QString html =
      QStringLiteral("<p>") + ToQString(licence.copyright).toHtmlEscaped() +
      QStringLiteral("</p><h4>The MIT License</h4>") + Paragraphs(licence.licence) +
      QStringLiteral("<h4>Qt</h4>") + Paragraphs(licence.qtNotice) +
      QStringLiteral("<p>This copy runs on Qt %1.</p>").arg(QString::fromLatin1(qVersion())) +
      QStringLiteral("<h4>Boost</h4>") + Paragraphs(licence.boostNotice);
  auto dialog = TextDialog(QStringLiteral("Version and Licence"), html, parent, heading);
  dialog->setObjectName(QStringLiteral("VersionDialog"));
  return dialog;
}

void RunVersionDialog(const QString& version, QWidget* parent) {
  BuildVersionDialog(version, parent)->exec();
}

}  // namespace numerant
