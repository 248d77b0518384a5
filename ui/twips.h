#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kvarcelot::ui {

// Layouts are designed in twips, 15 to the pixel at 96 dpi; Qt's high-dpi scaling takes the
// logical pixels from there.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect ToPixels(TwipRect rect) {
    return {Px(rect.left), Px(rect.top), Px(rect.width), Px(rect.height)};
}
inline QPoint ToPixels(int left, int top) {
    return {Px(left), Px(top)};
}

}  // namespace kvarcelot::ui
