#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "pictures/Canvas.h"

namespace numerant {

// A test double that records every canvas call with its arguments, so that a test can check a
// picture operation by operation.
class RecordingCanvas final : public Canvas {
 public:
  enum class Op {
    SetBkColor,
    SetTextColor,
    TextOut,
    DrawLine,
    DrawFilledBox,
    DrawFrame,
    DrawBitmap
  };

  struct Call {
    Op op;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // TextOut and DrawBitmap use x1, y1
    int width = 0;                       // pen width; TextOut: the count
    LineStyle style = LineStyle::Solid;
    Color color = Color::Black;  // pen colour; for text, the text colour in force
    Color bkColor = Color::LightGrey;
    std::string text{};  // TextOut: the characters drawn (the first count of them); DrawBitmap: the
                         // bitmap's name
    friend bool operator==(const Call&, const Call&) = default;
  };

  void SetBkColor(Color color) override;
  void SetTextColor(Color color) override;
  void TextOut(int x, int y, std::string_view text, int count) override;
  void DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Color color) override;
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Color color) override;
  void DrawFrame(int left, int top, int right, int bottom, int width, Color color) override;
  void DrawBitmap(Bitmap bitmap, int x, int y) override;
  using Canvas::TextOut;

  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<Call> CallsOf(Op op) const;
  // The texts written, in order, with the colour they were written in.
  std::vector<Call> Texts() const { return CallsOf(Op::TextOut); }
  // The first text call at (x, y), or nullptr.
  const Call* TextAt(int x, int y) const;
  void Clear() { calls_.clear(); }

  // Builders for expected calls.
  static Call Line(int x1, int y1, int x2, int y2, LineStyle style, int width, Color color);
  static Call Text(int x, int y, std::string text, Color color);
  static Call Frame(int left, int top, int right, int bottom, int width, Color color);

 private:
  std::vector<Call> calls_;
  Color text_ = Color::Black;
  Color bk_ = Color::LightGrey;
};

std::ostream& operator<<(std::ostream& out, const RecordingCanvas::Call& call);

}  // namespace numerant
