#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// How many times each number was drawn together with the tested number.
class ConjunctionAnalyzerWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  ConjunctionAnalyzerWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                            ViewPicture picture);

 protected:
  void PrepareInput() override;
  void LeftButtonDown(int x, int y) override;
  // The arrows, + and -, Home and End change the tested number, as a click on its column does.
  bool OwnKey(const QKeyEvent& event) override;

 private:
  // The x of the last accepted click, applied again at every paint; 1000 when none is pending.
  int conjunctionClickX_ = 1000;
};

}  // namespace numerant
