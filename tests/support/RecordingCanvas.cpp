/*
 * Appends one Call value to a single list for each canvas operation, which tests then filter,
 * compare or print. The current text and background colours are kept between operations and copied
 * into text records, so a colour must be set before the text it applies to. Static builders make
 * expected values of the same shape, and the line builder also serves the recorder itself.
 */
#include "support/RecordingCanvas.h"

#include <QImage>
#include <algorithm>

namespace numerant {

void RecordingCanvas::SetBkColor(Color color) {
  // Kept outside the call list, so clearing the list leaves the colour in force for later text.
  bk_ = color;
  calls_.push_back({.op = Op::SetBkColor, .color = color});
}

void RecordingCanvas::SetTextColor(Color color) {
  text_ = color;
  calls_.push_back({.op = Op::SetTextColor, .color = color});
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text, int count) {
  // The count is stored as passed, separately from the text, and the characters are copied because
  // a string_view does not own them.
  calls_.push_back({.op = Op::TextOut,
                    .x1 = x,
                    .y1 = y,
                    .width = count,
                    .color = text_,
                    .bkColor = bk_,
                    .text = std::string(ShownCharacters(text, count))});
}

void RecordingCanvas::DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width,
                               Color color) {
  calls_.push_back(Line(x1, y1, x2, y2, style, width, color));
}

void RecordingCanvas::DrawFilledBox(int left, int top, int right, int bottom, int width,
                                    Color color) {
  // The line builder fills the fields with the box's corners and marks the record as DrawLine, so
  // the operation must be corrected after the push.
  calls_.push_back(Line(left, top, right, bottom, LineStyle::Solid, width, color));
  calls_.back().op = Op::DrawFilledBox;
}

void RecordingCanvas::DrawFrame(int left, int top, int right, int bottom, int width, Color color) {
  calls_.push_back(Line(left, top, right, bottom, LineStyle::Solid, width, color));
  calls_.back().op = Op::DrawFrame;
}

void RecordingCanvas::DrawBitmap(Bitmap bitmap, int x, int y) {
  calls_.push_back({.op = Op::DrawBitmap, .x1 = x, .y1 = y, .text = std::string(bitmap.name)});
}

std::vector<RecordingCanvas::Call> RecordingCanvas::CallsOf(Op op) const {
  std::vector<Call> found;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
               [op](const Call& call) { return call.op == op; });
  return found;
}

// The pointer refers into the call list, so a later recorded operation or Clear can leave it
// dangling.
const RecordingCanvas::Call* RecordingCanvas::TextAt(int x, int y) const {
  for (const Call& call : calls_)
    if (call.op == Op::TextOut && call.x1 == x && call.y1 == y) return &call;
  return nullptr;
}

RecordingCanvas::Call RecordingCanvas::Line(int x1, int y1, int x2, int y2, LineStyle style,
                                            int width, Color color) {
  return {.op = Op::DrawLine,
          .x1 = x1,
          .y1 = y1,
          .x2 = x2,
          .y2 = y2,
          .width = width,
          .style = style,
          .color = color};
}

// The background stays at the default light grey, so the result equals a recorded call only if
// that was the background in force.
RecordingCanvas::Call RecordingCanvas::Text(int x, int y, std::string text, Color color) {
  const int count = static_cast<int>(text.size());
  return {
      .op = Op::TextOut, .x1 = x, .y1 = y, .width = count, .color = color, .text = std::move(text)};
}

RecordingCanvas::Call RecordingCanvas::Frame(int left, int top, int right, int bottom, int width,
                                             Color color) {
  return {.op = Op::DrawFrame,
          .x1 = left,
          .y1 = top,
          .x2 = right,
          .y2 = bottom,
          .width = width,
          .color = color};
}

namespace {

// The colours by name, in the order of Color, so that a failing check reads as the picture does.
std::string_view NameOf(Color color) {
  // Indexed by the enumerator's value without a range check, so a new Color needs its name at the
  // same position.
  static constexpr std::string_view kNames[] = {
      "black", "light grey", "grey",      "red",    "dark red", "orange", "green", "dark green",
      "cyan",  "blue",       "dark blue", "yellow", "magenta",  "purple", "violet"};
  return kNames[static_cast<std::size_t>(color)];
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const RecordingCanvas::Call& call) {
  // Must follow the order of Op: value 2 prints TextOut.
  static constexpr const char* kOps[] = {"SetBkColor",    "SetTextColor", "TextOut",   "DrawLine",
                                         "DrawFilledBox", "DrawFrame",    "DrawBitmap"};
  out << kOps[static_cast<int>(call.op)] << "(";
  switch (call.op) {
    case RecordingCanvas::Op::SetBkColor:
    case RecordingCanvas::Op::SetTextColor:
      out << NameOf(call.color);
      break;
    case RecordingCanvas::Op::TextOut:
      out << call.x1 << "," << call.y1 << ",'" << call.text << "'," << call.width << " in "
          << NameOf(call.color) << " on " << NameOf(call.bkColor);
      break;
    case RecordingCanvas::Op::DrawBitmap:
      out << call.x1 << "," << call.y1 << " '" << call.text << "'";
      break;
    // Lines, boxes and frames share this form, such as "DrawFilledBox(1,1-637,439 w3 red)".
    default:
      out << call.x1 << "," << call.y1 << "-" << call.x2 << "," << call.y2 << " w" << call.width
          << (call.style == LineStyle::Dotted ? " dotted " : " ") << NameOf(call.color);
  }
  return out << ")";
}

}  // namespace numerant
