#pragma once

namespace kvarcelot::designs {

// Layouts are designed in twips, 15 to the pixel at 96 dpi; each front end's own scaling (Qt's
// high-dpi scaling, the browser's zoom) takes the logical pixels from there.
inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded down, as every front end places its controls.
constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(TwipRect, TwipRect) = default;
};

// A rectangle in logical pixels (CSS pixels in a page).
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

constexpr PixelRect InPixels(TwipRect rect) {
    return {Px(rect.left), Px(rect.top), Px(rect.width), Px(rect.height)};
}

}  // namespace kvarcelot::designs
