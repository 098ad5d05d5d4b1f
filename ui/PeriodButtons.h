#pragma once

#include "history/TimePeriod.h"
#include "pictures/CommandIds.h"
#include "ui/AnalysisWindow.h"

namespace numerant {

// The bottom row of the frequency and conjunction views: the five period buttons, then Exit.
inline constexpr AnalysisWindow::ButtonSpec kPeriodButtons[] = {
    {cmd::PeriodButton(1), TimePeriodOf(1).buttonCaption, 7, 395, 104, 40},
    {cmd::PeriodButton(2), TimePeriodOf(2).buttonCaption, 111, 395, 104, 40},
    {cmd::PeriodButton(3), TimePeriodOf(3).buttonCaption, 215, 395, 104, 40},
    {cmd::PeriodButton(4), TimePeriodOf(4).buttonCaption, 319, 395, 104, 40},
    {cmd::PeriodButton(5), TimePeriodOf(5).buttonCaption, 423, 395, 104, 40},
    {cmd::kExitView, "Exit", 527, 395, 105, 40},
};

}  // namespace numerant
