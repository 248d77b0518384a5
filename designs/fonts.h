#pragma once

#include <string_view>

namespace kvarcelot::designs {

// Every text is designed in "MS Sans Serif"; where it is missing, these stand in, in this
// order: Liberation Sans has the same widths and fits every designed box.
inline constexpr std::string_view kDesignFontFamily = "MS Sans Serif";
inline constexpr std::string_view kFontSubstitutes[] = {"Liberation Sans", "DejaVu Sans"};

// The design family at a size in points, bold or regular.
struct DesignFont {
    double points = 8.25;
    bool bold = false;

    friend constexpr bool operator==(DesignFont, DesignFont) = default;
};

inline constexpr DesignFont kWindowFont{8.25, false};
constexpr DesignFont Bold(double points) {
    return {points, true};
}
constexpr DesignFont Regular(double points) {
    return {points, false};
}

// The size in logical pixels: points at 96 dpi, to the nearest pixel (8.25 pt is 11 px), so
// that text fits its designed boxes whatever dpi the screen reports.
constexpr int PixelSizeOf(DesignFont font) {
    return static_cast<int>(font.points * 96.0 / 72.0 + 0.5);
}

}  // namespace kvarcelot::designs
