#pragma once

#include <QPoint>
#include <QRect>

#include "designs/twips.h"

namespace kvarcelot::ui {

using designs::kTwipsPerPixel;
using designs::Px;
using designs::TwipRect;

// The designs' pixels as Qt's rectangles and points.
inline QRect ToPixels(TwipRect rect) {
    const designs::PixelRect pixels = designs::InPixels(rect);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}
inline QPoint ToPixels(int left, int top) {
    return {Px(left), Px(top)};
}

}  // namespace kvarcelot::ui
