#pragma once

namespace numerant {

// Makes the tools' windows (My Tickets, Check Numbers, Is the Draw Fair?) read to a screen reader
// as windows of their own ("frame"), not as a part of another window, as plain widgets would.
// Called once before any window opens; a second call changes nothing.
void InstallWindowAccessibility();

}  // namespace numerant
