#pragma once

#include <string_view>

#include "dom.h"

namespace kvarcelot::web {

// Tells a screen reader each category band of a catalogue window's client area as a group
// named by its heading, holding the heading and the band's boxes and fields in their rows'
// order. The group gathers them by reference (aria-owns): the controls keep their places in
// the window's markup, and with them their looks and stacking. Ids are made from
// `windowName`, so that two windows' controls never share one.
void GroupCategoryBands(const val& client, std::string_view windowName);

}  // namespace kvarcelot::web
