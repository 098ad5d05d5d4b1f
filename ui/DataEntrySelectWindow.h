#pragma once

#include "ui/DateSelectWindow.h"

namespace numerant {

// Selects a draw of the last two years, or the next new draw, whose numbers are to be entered.
class DataEntrySelectWindow final : public DateSelectWindow {
  Q_OBJECT

 public:
  DataEntrySelectWindow(AppContext& app, AnalysisWindow& owner, const QString& title,
                        ViewPicture picture);

  void ReturnFromFollowOnView() override;

 protected:
  void Move(int id) override;
};

}  // namespace numerant
