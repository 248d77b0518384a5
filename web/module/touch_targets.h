#pragma once

namespace kvarcelot::web {

class PageWindow;

// Where a coarse pointer is used, the small parts of a window take touches over the room around
// them, up to the next control, without drawing anything differently: at least
// kTouchTargetSize of the page's pixels each way where the layout leaves that much. The tick
// boxes' and close boxes' targets are the style sheet's, and so is the grip in a window's
// corner; what the grip must leave free depends on where the window's controls lie, and is
// measured here; only where a coarse pointer is used.
void FitCornerGrip(PageWindow& window, double scale);

}  // namespace kvarcelot::web
