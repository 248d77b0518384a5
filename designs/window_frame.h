#pragma once

#include <array>
#include <string_view>

#include "designs/colours.h"
#include "designs/twips.h"
#include "item_ref.h"

namespace kvarcelot::designs {

// The design-time frame that every window shares. The layout is fixed: resizing the window
// moves and scales nothing, and the client area cuts off what lies past its edge.
struct WindowFrame {
    std::string_view caption;  // UTF-8, the title bar's text
    // The client area on the screen, from the screen's top-left corner, in twips; the title bar
    // and the frame lie outside it.
    TwipRect client;
    DesignColour background;
};

}  // namespace kvarcelot::designs
