#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace numerant {

// The fifteen colours of every picture.
enum class Color {
  Black,
  LightGrey,
  Grey,
  Red,
  DarkRed,
  Orange,
  Green,
  DarkGreen,
  Cyan,
  Blue,
  DarkBlue,
  Yellow,
  Magenta,
  Purple,
  Violet,
};

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

Rgb RgbOf(Color color);

enum class LineStyle { Solid, Dotted };

// One of the program's bitmaps, by name: the pictures name one and the surface that draws them
// holds its pixels, so that the pictures need no image library. A game's flag, the main window's
// picture of 296 x 176, has the name its game's row gives ("MainBitmap"). The name is of text
// that lives as long as the program.
struct Bitmap {
  std::string_view name;
  friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

// The one drawing interface of the pictures: coordinates are drawing-area pixels, (0,0) at the
// top left. Only the text colour and the text background colour persist between calls.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetBkColor(Color color) = 0;
  virtual void SetTextColor(Color color) = 0;
  // Writes the first count characters of text, opaque, the first cell's top-left corner at
  // (x, y).
  virtual void TextOut(int x, int y, std::string_view text, int count) = 0;
  // Includes (x1, y1) and stops one pixel short of (x2, y2); a wide pen is centred on the line.
  // Dotted lines are always width 1.
  virtual void DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width,
                        Color color) = 0;
  // The rectangle from (left, top) up to but not including (right, bottom), filled light grey,
  // with an outline of the given width centred on its edge.
  virtual void DrawFilledBox(int left, int top, int right, int bottom, int width, Color color) = 0;
  // Four lines: (left,top) to (right,top), to (right,bottom), to (left,bottom), back to
  // (left,top). The inside is untouched.
  virtual void DrawFrame(int left, int top, int right, int bottom, int width, Color color) = 0;
  // Copies the whole bitmap, unscaled, with its top-left corner at (x, y); a name of no bitmap
  // draws nothing.
  virtual void DrawBitmap(Bitmap bitmap, int x, int y) = 0;

  // Shorthand for the common case of a text written with its full length.
  void TextOut(int x, int y, std::string_view text) {
    TextOut(x, y, text, static_cast<int>(text.size()));
  }
};

// The characters that TextOut(x, y, text, count) writes: the first count of them, none for a
// count below 1, all of them for a count beyond the text.
inline std::string_view ShownCharacters(std::string_view text, int count) {
  return text.substr(0, count <= 0 ? 0 : std::min(text.size(), static_cast<std::size_t>(count)));
}

// The value in decimal, a minus sign in front when negative, padded on the left with blanks to
// width characters; never cut.
std::string FormatNumber(int value, int width);
// FormatNumber between two blanks: the cell of a number in the calendars' and the entry's boxes.
std::string FormatNumberCell(int value, int width);

}  // namespace numerant
