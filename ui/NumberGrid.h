#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/Game.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace numerant {

// The game's numbers as a grid of checkable buttons, ten a row, beside a line that takes them
// typed ("3 11 25 38 44 52"); the two always show the same numbers, at most six of them.
class NumberGrid : public QWidget {
  Q_OBJECT

 public:
  explicit NumberGrid(const Game& game, QWidget* parent = nullptr);

  // The six numbers in the order given; nullopt while the input is no six of the game.
  std::optional<std::array<std::uint8_t, 6>> Numbers() const;
  // Why the input is no six numbers of the game; empty when it is.
  QString Problem() const { return problem_; }
  void SetNumbers(std::span<const std::uint8_t> numbers);
  // What the typed numbers are for, as a screen reader tells it of the line, before its hint.
  void SetPurpose(const QString& purpose);

  QLineEdit* Edit() const { return edit_; }
  QAbstractButton* Button(int number) const;

 signals:
  void numbersChanged();

 private:
  void TextEdited();
  void ButtonToggled(int number, bool checked);
  void ShowChosen();

  const Game* game_;
  QLineEdit* edit_;
  QLabel* problemLabel_;
  std::vector<QAbstractButton*> buttons_;  // number n at n - 1
  std::vector<int> chosen_;                // the numbers checked, in the order given
  std::optional<std::array<std::uint8_t, 6>> numbers_;
  QString problem_;
  QString purpose_;
  bool showing_ = false;
};

}  // namespace numerant
