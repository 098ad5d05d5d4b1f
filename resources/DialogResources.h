#pragma once

#include <span>
#include <string_view>

namespace numerant {

enum class DialogControlKind {
  Text,    // static text, word-wrapped inside its rectangle
  Button,  // push button
  Icon,    // the application icon
  Frame,   // a black rectangle outline
};

// The id of every dialog's "OK" button; texts, the icon and the frame carry kStaticControlId.
inline constexpr int kDialogOkId = 1;
inline constexpr int kStaticControlId = -1;

// One control; its rectangle is in dialog units, relative to the dialog's client area.
struct DialogControl {
  DialogControlKind kind;
  int id;
  std::string_view text;
  int x, y, width, height;
};

enum class DialogTextAlign { Left, Centre };

// A dialog: its caption, its client area in dialog units (the position relative to the client
// area of the window that opens it) and its controls in order.
struct DialogResource {
  std::string_view name;
  std::string_view caption;
  int x, y, width, height;
  int fontPointSize;  // 0: the default dialog font
  DialogTextAlign textAlign;
  std::span<const DialogControl> controls;
};

// The game whose names the texts are written in ("Saturday November 14, 1992", "Past 2 Years"):
// the six-of-50 game. A dialog built for another game names that game's first draw and periods.
inline constexpr std::string_view kTextsGameId = "lotto-texas-6-50";

// The sixteen help dialogs and ABOUT.
std::span<const DialogResource> DialogResources();

// The dialog of that name, matched without regard to case ("DIALOG_5a"); nullptr when there is
// none.
const DialogResource* FindDialogResource(std::string_view name);

// The name of the dialog that a menu command opens: the help commands and About (12); empty for
// any other id.
std::string_view DialogNameOf(int commandId);

}  // namespace numerant
