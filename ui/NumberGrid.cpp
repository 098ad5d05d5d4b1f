/*
 * Keeps a typed line and a grid of number buttons showing one selection, with the line's text as
 * the source both are read from. Typing leads straight to TextEdited; a click first changes
 * chosen_, rewrites the line from it and then calls TextEdited as well. Either way the text is
 * parsed anew, the buttons and the hint follow, and numbersChanged goes out last. The showing_
 * flag is set around the code's own changes to the widgets, so that their signals do not start
 * another round.
 */
#include "ui/NumberGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "history/NumberTexts.h"
#include "history/Tickets.h"
#include "ui/TicketTexts.h"
#include "ui/WidgetParts.h"

namespace numerant {
namespace {

constexpr int kNumbersPerRow = 10;
constexpr std::size_t kSix = 6;

}  // namespace

// Only the address of the game is kept, so the game must outlive this widget.
NumberGrid::NumberGrid(const Game& game, QWidget* parent) : QWidget(parent), game_(&game) {
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("numbersEdit"));
  edit_->setAccessibleName(QStringLiteral("Numbers"));
  edit_->setPlaceholderText(QStringLiteral("3 11 25 38 44 52"));
  edit_->setClearButtonEnabled(true);
  // The clear button shows only a cross.
  for (QToolButton* clear : edit_->findChildren<QToolButton*>())
    clear->setAccessibleName(QStringLiteral("Clear the numbers"));
  purpose_ = QStringLiteral("Six numbers, 1 to %1, separated by blanks").arg(game.highest);
  problemLabel_ = new QLabel(this);
  problemLabel_->setObjectName(QStringLiteral("numbersProblem"));
  problemLabel_->setTextFormat(Qt::PlainText);
  problemLabel_->setWordWrap(true);

  auto* line = new QHBoxLayout;
  line->addWidget(edit_, 1);
  line->addWidget(problemLabel_, 1);

  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  for (int n = 1; n <= game.highest; ++n) {
    auto* button = new QToolButton(this);
    button->setText(QString::number(n));
    button->setAccessibleName(QStringLiteral("Number %1").arg(n));
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The line edit takes the keyboard focus; the grid is for the mouse, and Tab would
    // otherwise stop at every one of fifty numbers.
    button->setFocusPolicy(Qt::ClickFocus);
    // Number 25 lands in row 2, column 4, both counted from 0.
    grid->addWidget(button, (n - 1) / kNumbersPerRow, (n - 1) % kNumbersPerRow);
    connect(button, &QToolButton::toggled, this,
            [this, n](bool checked) { ButtonToggled(n, checked); });
    buttons_.push_back(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(line);
  layout->addLayout(grid);
  setFocusProxy(edit_);

  connect(edit_, &QLineEdit::textChanged, this, [this] {
    if (!showing_) TextEdited();
  });
  // No textChanged has come for the empty line yet; this call sets the first result, problem and
  // hint.
  TextEdited();
}

QAbstractButton* NumberGrid::Button(int number) const {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<std::size_t>(number - 1)];
}

std::optional<std::array<std::uint8_t, 6>> NumberGrid::Numbers() const {
  return numbers_;
}

// Only the line is set here; its textChanged signal brings the rest up to date through TextEdited.
// Setting the text already shown therefore emits nothing.
void NumberGrid::SetNumbers(std::span<const std::uint8_t> numbers) {
  edit_->setText(TextOf(NumbersText(numbers)));
}

void NumberGrid::SetPurpose(const QString& purpose) {
  purpose_ = purpose;
  DescribeInput(*edit_, purpose_, problem_);
}

void NumberGrid::TextEdited() {
  const std::string text = edit_->text().toStdString();
  std::string why;
  // The whole text is judged here, while the loop below picks out what it can, so buttons may be
  // checked while Numbers() is still nullopt. In a game up to 50, "3 11 3 99 x" checks just 3 and
  // 11.
  numbers_ = ParseSixNumbers(*game_, text, &why);
  problem_ = numbers_ ? QString() : TextOf(why);
  // The numbers of the game typed so far, each once, checked on the grid as they come.
  chosen_.clear();
  static const QRegularExpression kSeparators(QStringLiteral("[,\\s]+"));
  for (const QString& word : edit_->text().split(kSeparators, Qt::SkipEmptyParts)) {
    bool isNumber = false;
    const int n = word.toInt(&isNumber);
    if (!isNumber || n < 1 || n > game_->highest) continue;
    if (std::find(chosen_.begin(), chosen_.end(), n) != chosen_.end()) continue;
    if (chosen_.size() < kSix) chosen_.push_back(n);
  }
  ShowChosen();
  // Sent on every edit, even when the result stays nullopt.
  emit numbersChanged();
}

// The line is rebuilt from chosen_ alone, so other typed words and commas go: clicking 25 after
// "3, 11, x" leaves "3 11 25".
void NumberGrid::ButtonToggled(int number, bool checked) {
  if (showing_) return;
  const auto found = std::find(chosen_.begin(), chosen_.end(), number);
  if (checked && found == chosen_.end() && chosen_.size() < kSix) chosen_.push_back(number);
  if (!checked && found != chosen_.end()) chosen_.erase(found);
  QStringList words;
  for (int n : chosen_) words << QString::number(n);
  showing_ = true;
  edit_->setText(words.join(QLatin1Char(' ')));
  showing_ = false;
  TextEdited();
}

void NumberGrid::ShowChosen() {
  // setChecked emits toggled; without the flag, ButtonToggled would rewrite the line while the
  // user is still typing in it.
  showing_ = true;
  const bool full = chosen_.size() >= kSix;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const bool checked = std::find(chosen_.begin(), chosen_.end(), n) != chosen_.end();
    buttons_[i]->setChecked(checked);
    // Bold as well as pressed, so that a chosen number stands out in every style.
    QFont font = buttons_[i]->font();
    font.setBold(checked);
    buttons_[i]->setFont(font);
    // Six are chosen: another number comes in only when one of them goes.
    buttons_[i]->setEnabled(checked || !full);
  }
  showing_ = false;
  problemLabel_->setText(problem_);
  // The hint beside the line is read with it.
  DescribeInput(*edit_, purpose_, problem_);
}

}  // namespace numerant
