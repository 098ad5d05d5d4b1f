/*
 * Stores the help texts for the tools, the Draws menu and the ticket form, together with the
 * program's licence texts, as constants compiled into the program. A table ties the id of a help
 * command to a title and a text; a caller takes the whole table or finds one row by its id.
 * Results refer to static data, so callers neither free nor change them. Labels, limits and file
 * names in the texts are spelled out by hand and must be edited along with the code they describe.
 */
#include "resources/ToolsHelp.h"

#include "pictures/CommandIds.h"

namespace numerant {
namespace {

// The compiler joins the pieces with nothing between them, so a piece that stops inside a sentence
// has to end in a blank. Line breaks stand between paragraphs alone, as a pair; inside a paragraph
// the text has none, so its line lengths are left to whatever shows it.
constexpr std::string_view kMyTickets =
    "My Tickets keeps the tickets you play in the game you chose and checks each of them against "
    "every draw it has played so far. Each game has a book of its own.\n\n"
    "The table lists your tickets: their numbers, first and last draw, how many of their plays "
    "have been drawn, what they cost, their best match, what they won, their status and your "
    "note. Click a column heading to sort the table by it. Choose a ticket, and the table below it "
    "shows the draws the ticket "
    "played, with the numbers you matched marked.\n\n"
    "Click Add... to enter a new ticket. Choose a ticket and click Edit... (or press Enter, or "
    "double-click it) to change it; click Remove (or press Delete) to take it out of the book. "
    "Undo (or Ctrl+Z) puts the ticket removed last back in its place.\n\n"
    "Totals adds up the whole book: tickets, plays, what you spent and won, jackpots and the "
    "balance; \"about\" marks an amount that holds estimated prizes. On average by the odds shows "
    "what the same plays win on average. Plays still to come are counted apart, with their "
    "cost.\n\n"
    "Whenever draws are updated, imported or entered, the book is checked again at once. Click "
    "Close or press Escape to close the window.";

// The game's name is typed out and not taken from its Game row, so renaming a game means an edit
// here, in kDraws and in kTicket.
constexpr std::string_view kCheckNumbers =
    "Check Numbers shows how six numbers of your choice would have done in the game's draws. It "
    "answers as you type.\n\n"
    "Numbers: type six different numbers, parted by blanks or commas, or click them in the grid. "
    "Draws: choose All draws, or choose From and set the first and the last date. In Texas "
    "'Lotto 6/54', check Extra! to count the Extra! prizes of the draws that offered it.\n\n"
    "The table of prize tiers gives, for each number of matches, how many draws had it, beside "
    "how many the odds expect and the odds themselves. Beside the table stand the draws checked, "
    "the best match, and what a play on each draw would have cost, won and left as the balance. "
    "Draws of 4, 5 or 6 of 6 lists every such draw with the numbers drawn and the prize.\n\n"
    "The window checks again whenever draws are updated, imported or entered. Click Close or "
    "press Escape to close it.";

// Pages, buttons and keys are named by their labels. The text also promises that the same seed
// gives the same p-values, so a simulation must not draw on any other source of chance, such as
// the clock.
constexpr std::string_view kDrawFairness =
    "Is the Draw Fair? tests whether the game's draws behave as fair draws of six different "
    "numbers: each draw a fresh one, every number as likely as every other.\n\n"
    "Draws: choose one of the game's periods, or From ... to ... and set the dates. The verdict, "
    "in bold, weighs all the tests together and says whether anything goes beyond what chance "
    "alone does.\n\n"
    "The pages show the tests. Counts: how often each number was drawn against what is expected, "
    "with each number's 95 % band and the band for all numbers at once. Skips: how many draws "
    "pass between two draws of a number, against what fair draws give. Pairs: how often two "
    "numbers were drawn together, against what their own counts lead one to expect; among so "
    "many pairs a few always look unusual.\n\n"
    "P-values by simulation: set the number of Simulations and a Seed, and click Run "
    "Simulations. The program draws as many fair histories and compares them with the real "
    "draws; the same seed always gives the same p-values. Click Cancel, or press Escape, to stop "
    "them.\n\n"
    "Right-click a picture, or press Ctrl+C, Ctrl+S or Ctrl+P, to copy, save or print it. Click "
    "Close or press Escape to close the window.";

// The three item names are those of kMainDraws in the menu tables without the '&' markers; a new
// label there needs the same words here. The data folder, the two file names and the dates that
// part the two games are fixed text as well.
constexpr std::string_view kDraws =
    "The Draws menu brings new draws into the program and takes them out. Its items work while no "
    "view is open.\n\n"
    "Update from the Texas Lottery... fetches the lottery's published file of every Lotto Texas "
    "draw and imports it. You see the address first and may change it; a progress dialog follows, "
    "which you can cancel. Should the fetch fail, save the file in a browser and import it.\n\n"
    "Import from File... reads a file you choose: the lottery's published file, or a file this "
    "program exported. Only the draws after the newest one held are added. A line of the "
    "lottery's file goes to the game of its date: Texas 'Lotto 6/50' up to July 15, 2000, Texas "
    "'Lotto 6/54' from July 19, 2000. A message says, for each game, how many draws came in and "
    "why it stopped where it did.\n\n"
    "Export to File... writes every draw of the game you play to a file you choose, a draw a "
    "line: its number, its date and its six numbers.\n\n"
    "The draws are kept in your data folder (by default ~/.local/share/numerant), in draws.csv for "
    "Texas 'Lotto 6/50' and draws-6-54.csv for Texas 'Lotto 6/54'. Every view and every tools "
    "window shows the new draws at once.";

// The limits quoted, 1 to 104 draws and a note of up to 80 characters, are plain words that no
// constant feeds. If the form's limits change, these have to be changed by hand.
constexpr std::string_view kTicket =
    "Here you enter a new ticket for your book, or change one.\n\n"
    "Numbers: type the six numbers, parted by blanks or commas, or click them in the grid. A "
    "number beyond the game's highest, or one given twice, is told at once.\n\n"
    "First draw: choose the ticket's first draw on the calendar, which offers only the game's "
    "draw days, or type its date. Draws: how many draws in a row the ticket plays, 1 to 104; the "
    "last draw and the cost of them all stand beside it.\n\n"
    "Extra! (Texas 'Lotto 6/54'): $1 more a play, offered from the draw of Wednesday April 17, "
    "2013 on; plays before it go without. Note: up to 80 characters of your own.\n\n"
    "Click OK (or press Enter) to keep the ticket, or Cancel (or press Escape) to leave the book "
    "as it was. OK waits until the ticket is complete; the line above the buttons says what is "
    "missing.";

// A row is the command id, the title and the text. The first four commands also stand in the main
// window's Help pop-up, under the same titles with a mnemonic marked, so a title is changed in
// both places; kTicketHelp has no item in the menu tables. Ids must differ, because
// FindToolsHelp() returns the first row that fits.
constexpr ToolsHelpText kTexts[] = {
    {cmd::kMyTicketsHelp, "My Tickets Help", kMyTickets},
    {cmd::kCheckNumbersHelp, "Check Numbers Help", kCheckNumbers},
    {cmd::kDrawFairnessHelp, "Is the Draw Fair? Help", kDrawFairness},
    {cmd::kDrawsHelp, "Draws Help", kDraws},
    {cmd::kTicketHelp, "Add or Edit Ticket Help", kTicket},
};

constexpr LicenceTexts kLicence{
    "Copyright 2026 The Numerant developers",
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this "
    "software and associated documentation files (the \"Software\"), to deal in the Software "
    "without restriction, including without limitation the rights to use, copy, modify, merge, "
    "publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons "
    "to whom the Software is furnished to do so, subject to the following conditions:\n\n"
    "The above copyright notice and this permission notice shall be included in all copies or "
    "substantial portions of the Software.\n\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, "
    "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR "
    "PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE "
    "FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR "
    "OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER "
    "DEALINGS IN THE SOFTWARE.",
    "Numerant uses the Qt toolkit (Qt Core, Qt GUI, Qt Widgets, Qt Network, Qt SVG and Qt Print "
    "Support), which is licensed under the GNU Lesser General Public License version 3 (LGPL "
    "v3). The source code of Qt is available from https://download.qt.io/.",
    "Numerant uses Boost.Math for its statistical distributions, which is licensed under the "
    "Boost Software License 1.0.",
};

}  // namespace

// The span takes its length from the array, so a row added to kTexts reaches the callers with no
// change here. Rows come in table order.
std::span<const ToolsHelpText> ToolsHelpTexts() {
  return kTexts;
}

// Looks a help text up by the command that asks for it: cmd::kDrawsHelp gives the row titled
// "Draws Help". An id without a row gives nullptr, so a caller that handles other commands too can
// use the result as the test.
const ToolsHelpText* FindToolsHelp(int id) {
  // The loop variable has to be a reference: the address returned is that of the row in kTexts,
  // whereas the address of a copy would be dead once the function returned.
  for (const ToolsHelpText& help : kTexts)
    if (help.id == id) return &help;
  return nullptr;
}

// Hands out the one static object by reference, so it can be kept for as long as the program runs.
const LicenceTexts& ProgramLicence() {
  return kLicence;
}

}  // namespace numerant
