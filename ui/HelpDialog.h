#pragma once

#include <memory>
#include <string_view>

#include <QRect>

#include "history/Game.h"

class QDialog;
class QFont;
class QWidget;

namespace numerant {

// Pixels per four horizontal and per eight vertical dialog units: the average character width
// and the character height of the dialog font.
struct DialogBaseUnits {
  double x;
  double y;
};

// The average width as the old platform measured it: the advance of the 52 letters A-Z a-z,
// divided by 52 and rounded; the height is the font's ascent plus descent.
DialogBaseUnits BaseUnitsOf(const QFont& font, const QWidget* device = nullptr);

// A rectangle in dialog units as pixels, each value rounded to the nearest pixel.
QRect DialogUnitsToPixels(const QRect& dialogUnits, DialogBaseUnits units);

// The dialog of that name (matched without regard to case), built but not shown, positioned
// relative to the top-left corner of the parent's client area; nullptr for an unknown name.
// Its units are the font's; where a text would not fit its rectangle in this font, the
// horizontal unit grows in quarter pixels until every text fits, so no text is ever cut off;
// the client area grows to hold a control that reaches past it.
// Where a text laid out in this font runs past the top of the OK button, the button and what
// stands below it move down under the text's last line and the client area grows by as much;
// a dialog whose texts end above the button keeps its layout.
// The units used are kept in the dialog's properties "baseUnitX" and "baseUnitY". The dialog
// is a child of parent: release it before the parent goes. Its texts name the game's own first
// draw and periods where they name the six-of-50 game's.
std::unique_ptr<QDialog> BuildDialog(std::string_view name, QWidget* parent, const Game& game);

// Below a view's help and above its OK button, the keys of the view: the OK button and what
// stands below it move down, and the dialog grows by as much; empty keys change nothing.
void AddKeysAboveButton(QDialog& dialog, std::string_view keys);

// Runs the dialog of a help command (or of About, 12) modally and returns when it is closed;
// any other command id does nothing.
void RunHelpDialog(int commandId, QWidget* parent, const Game& game);

// Runs the About dialog of the game played modally and returns when it is closed.
void RunAboutDialog(QWidget* parent, const Game& game);

}  // namespace numerant
