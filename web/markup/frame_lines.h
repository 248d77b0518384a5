#pragma once

#include <vector>

#include "design_types.h"
#include "secondary_window.h"

namespace kvarcelot::web {

// The frame lines of a catalogue window as one-pixel rectangles in CSS pixels, each covering
// the pixels a desktop draws for the line, both ends included.
std::vector<PixelRect> FrameLineRects(SecondaryWindow window);

}  // namespace kvarcelot::web
