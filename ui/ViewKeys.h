#pragma once

#include <QKeyEvent>
#include <span>
#include <string>
#include <string_view>

namespace numerant {

// A key that acts as one of a view's push buttons or menu items: the first row whose command the
// window holds, enabled, runs.
struct CommandKey {
  int key;
  int command;
};

// Every key that stands for a button or a menu item of the views, in the order they are tried.
std::span<const CommandKey> CommandKeys();

// True for the key without Shift, Ctrl, Alt or Meta (the keypad's flag aside), or with Shift
// alone for a key that needs it on some layouts, such as + .
bool IsPlainKey(const QKeyEvent& event);

// The keys of the view whose help command this is, as its help dialog lists them below the
// view's own help; empty for a help command of no view.
std::string KeysHelpOf(int helpCommand);

}  // namespace numerant
