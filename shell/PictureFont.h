#pragma once

#include <QFont>

namespace numerant {

// The one font of all picture text: DejaVu Sans Bold at 11 pixels, drawn without
// anti-aliasing. Its digits are 8 pixels wide and its cells 13 pixels tall (14 with the row of
// leading the canvas adds), the nearest match to the old system font that still fits the
// tightest layouts: "Data is INVALID and CAN'T be Saved" from x 65 ends at x 290 (limit 353),
// the widest skipping-table period label from x 240 at x 448 (limit 500), and the widest date
// centred in 50 characters from x 320 at x 605 (limit 632). At 12 pixels that date would end at
// x 631, too close to the panel's frame.
QFont PictureFont();

}  // namespace numerant
