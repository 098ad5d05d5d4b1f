#pragma once

#include "ui/AnalysisWindow.h"
#include "pictures/CommandIds.h"

namespace numerant {

// The bottom row of the frequency and conjunction views: the five period buttons, then Exit.
inline constexpr AnalysisWindow::ButtonSpec kPeriodButtons[] = {
    {cmd::PeriodButton(1), "2 Years", 7, 395, 104, 40},
    {cmd::PeriodButton(2), "1 Year", 111, 395, 104, 40},
    {cmd::PeriodButton(3), "6 Months", 215, 395, 104, 40},
    {cmd::PeriodButton(4), "3 Months", 319, 395, 104, 40},
    {cmd::PeriodButton(5), "6 Weeks", 423, 395, 104, 40},
    {cmd::kExitView, "Exit", 527, 395, 105, 40},
};

}  // namespace numerant
