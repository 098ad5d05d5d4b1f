#pragma once

#include <span>
#include <string_view>

namespace numerant {

// The help of a tools window, of the ticket dialog or of the "Draws" pop-up: its dialog's title
// and its text, paragraphs parted by a blank line. The menu items, the windows' Help buttons and
// F1 all show it from here, by the command id of its help item (cmd::kMyTicketsHelp ...).
struct ToolsHelpText {
  int id;
  std::string_view title;
  std::string_view text;
};

// Every such help, in the order of the Help pop-up, the ticket dialog's last.
std::span<const ToolsHelpText> ToolsHelpTexts();

// The help of that id, or nullptr.
const ToolsHelpText* FindToolsHelp(int id);

// What the "Version and Licence" dialog says beside the version: who holds the copyright, the
// program's own licence (MIT), and the notices of the libraries it is built with.
struct LicenceTexts {
  std::string_view copyright;
  std::string_view licence;
  std::string_view qtNotice;
  std::string_view boostNotice;
};
const LicenceTexts& ProgramLicence();

}  // namespace numerant
