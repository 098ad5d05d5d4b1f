#pragma once

namespace numerant {

class AnalysisWindow;

// Builds view viewState (1 to 13) with its title, owned by the window that opens it. The view
// lives until its Exit; Qt deletes it then.
AnalysisWindow* ConstructView(int viewState, AnalysisWindow& owner);

}  // namespace numerant
