#pragma once

namespace numerant {

// Makes every drawing area a table for the desktop's screen readers: named by its window's title
// (or its own accessible name), described by the sentence of what its picture shows now, its
// cells the numbers the picture shows, and a change told to the bus when the picture changes.
// Call it before the first window is made, as Qt keeps the interface it first made for a widget;
// calling it again changes nothing.
void InstallPictureAccessibility();

}  // namespace numerant
