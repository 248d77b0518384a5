#pragma once

#include <QRect>

#include "designs/twips.h"

namespace kvarcelot::ui {

using designs::Px;
using designs::TwipRect;

// The designs' pixels as Qt's rectangles.
inline QRect ToPixels(TwipRect rect) {
    const designs::PixelRect pixels = designs::InPixels(rect);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

}  // namespace kvarcelot::ui
