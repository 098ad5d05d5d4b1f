#pragma once

#include <functional>
#include <string>

namespace numerant {

class AppContext;

// What the user is asked when draws still could not be saved, with the text that names them:
// true to try once more, false to quit without them.
using RetryQuestion = std::function<bool(const std::string& unsaved)>;

// Before the program ends: every game that holds draws a failed save kept for the run is saved
// once more, and while any still cannot be, the user is asked whether to retry.
void SaveBeforeQuitting(AppContext& app, const RetryQuestion& ask);
// As above for whatever `save` keeps: it saves what it can once more and, false, names what it
// could not.
using SaveUnsaved = std::function<bool(std::string* unsaved)>;
void SaveBeforeQuitting(const SaveUnsaved& save, const RetryQuestion& ask);

// The question in a message box, with "Retry" and "Quit Anyway".
bool AskToRetrySaving(const std::string& unsaved);

}  // namespace numerant
