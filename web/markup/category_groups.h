#pragma once

#include <string>
#include <string_view>

#include "control_markup.h"
#include "item_ref.h"

namespace kvarcelot::web {

// A screen reader is told each category band of a catalogue window as a group named by its
// heading, holding the heading and the band's boxes and fields in their rows' order. The group
// gathers them by reference (aria-owns): the controls keep their places in the window's markup,
// and with them their looks and stacking. Ids are made from the window's name, so that two
// windows' controls never share one.

// The id attribute of a band's heading, and of a product's box or field ("box", "field").
std::string HeadingIdAttribute(std::string_view windowName, int category);
std::string RowIdAttribute(std::string_view windowName, std::string_view part, ItemRef item);

// The group of the band of `category`, which draws nothing.
ControlMarkup CategoryGroupMarkup(std::string_view windowName, int category);

}  // namespace kvarcelot::web
