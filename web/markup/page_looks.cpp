#include "page_looks.h"

namespace kvarcelot::web {

std::string ColourOf(DesignColour colour, StandardRole standard) {
    return CssColour(designs::ResolveRgb(colour, standard));
}

std::string FontFamilyCss() {
    return "\"" + std::string(kDesignFontFamily) + "\", sans-serif";
}

int LinePitch(DesignFont font) {
    // The face's ascender, descender and line gap, in its 2048 units to the em, together: the
    // desktop's text layout steps lines by their sum, rounded up to the pixel, where the
    // browser's "normal" would round each part on its own.
    constexpr int kLineUnits = 1854 + 434 + 67;
    constexpr int kUnitsPerEm = 2048;
    return (designs::PixelSizeOf(font) * kLineUnits + kUnitsPerEm - 1) / kUnitsPerEm;
}

std::string FontCss(DesignFont font) {
    return std::string(font.bold ? "bold " : "") + Pixels(designs::PixelSizeOf(font)) + "/" +
           Pixels(LinePitch(font)) + " " + FontFamilyCss();
}

}  // namespace kvarcelot::web
