#pragma once

#include <QRect>

#include "design_types.h"

namespace kvarcelot::ui {

// The designs' pixels as Qt's rectangles.
inline QRect ToQRect(const designs::PixelRect& pixels) {
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}
inline QRect ToPixels(TwipRect rect) {
    return ToQRect(designs::InPixels(rect));
}

}  // namespace kvarcelot::ui
