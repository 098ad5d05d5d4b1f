#pragma once

#include "ui/AnalysisWindow.h"

namespace numerant {

// The random ticket in large figures, and new tickets on request.
class RandomGeneratorWindow final : public AnalysisWindow {
  Q_OBJECT

 public:
  RandomGeneratorWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                        ViewPicture picture);

 protected:
  // Sorts the ticket, so that it stays sorted after the picture.
  void PrepareInput() override;

 protected:
};

}  // namespace numerant
