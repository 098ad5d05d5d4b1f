#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// The tested number's trend line from the selected start date.
class TrendGraphWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  TrendGraphWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                   ViewPicture picture);

 protected:
  ViewInput Input() const override;

 protected:
};

}  // namespace numerant
