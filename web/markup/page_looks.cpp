#include "page_looks.h"

#include <vector>

#include "bundled_fonts.h"
#include "designs/catalogue_windows.h"
#include "designs/contrast.h"

namespace kvarcelot::web {

namespace {

// The looks of what the desktop leaves to its style and window manager, read by the style
// sheet; the window frame's sizes are also where the windows are placed from.
struct LookProperty {
    std::string_view name;
    std::string value;
};
std::vector<LookProperty> LookProperties() {
    return {
        {"--desktop", CssColour(kDesktopColour)},
        {"--desktop-text", CssColour(kDesktopText)},
        // Behind the page's own lines on the desktop, which its blue leaves short of 4.5:1.
        {"--line-backing",
         CssColour(designs::ContrastBacking(kDesktopColour, kDesktopText, kPageTextContrast))},
        {"--frame-width", Pixels(kFrameWidth)},
        {"--frame", CssColour(0xC9D3E2)},
        {"--frame-edge", CssColour(0x6F7F99)},
        {"--titlebar-height", Pixels(kTitleBarHeight)},
        {"--title-active", "linear-gradient(" + CssColour(kActiveTitleTop) + ", " +
                               CssColour(kActiveTitleBottom) + ")"},
        {"--title-inactive", "linear-gradient(#F0F0F0, #D6D6D6)"},
        {"--title-text-active", CssColour(0xFFFFFF)},
        {"--title-text-inactive", CssColour(0x707070)},
        {"--title-font", FontCss(designs::Bold(8.25))},
        {"--window-text", CssColour(designs::SystemColourRgb(designs::kWindowTextIndex))},
        {"--button-face", CssColour(designs::StandardRgb(StandardRole::ButtonFace))},
        {"--button-shade", "linear-gradient(#F7F7F7, #E4E4E4)"},
        {"--button-text", CssColour(designs::StandardRgb(StandardRole::ButtonText))},
        {"--button-outline", CssColour(0xA0A0A0)},
        {"--disabled-outline", CssColour(0xD0D0D0)},
        {"--button-rim", "rgba(255, 255, 255, 0.55)"},
        {"--pressed-shade", "rgba(0, 0, 0, 0.13)"},
        {"--disabled-text", CssColour(designs::StandardRgb(StandardRole::DisabledButtonText))},
        {"--focus", CssColour(0x308CC6)},
        {"--box-outline", CssColour(0xB4B4B4)},
        {"--box-base", CssColour(0xFFFFFF)},
        {"--box-disabled-base", CssColour(0xEFEFEF)},
        {"--box-mark", CssColour(0x1E1E1E)},
        {"--box-disabled-mark", CssColour(0x8A8A8A)},
        {"--box-square", Pixels(kBoxSquare)},
        {"--label-border", CssColour(designs::StandardRgb(StandardRole::LabelBorder))},
        {"--field-base", CssColour(designs::StandardRgb(StandardRole::FieldBase))},
        {"--field-text", CssColour(designs::StandardRgb(StandardRole::FieldText))},
        {"--field-outline", CssColour(0xA8A8A8)},
        {"--field-arrow", CssColour(0x6A6A6A)},
        {"--field-button", Pixels(kFieldButtonWidth)},
        {"--field-indent", Pixels(kFieldIndent)},
        {"--list-highlight", CssColour(0x308CC6)},
        {"--list-highlight-text", CssColour(0xFFFFFF)},
        {"--window-font", FontCss(kWindowFont)},
        // The page's own lines in the face it ships, which is as wide in every browser.
        {"--page-face", FontFamilyCss()},
        {"--touch-target", Pixels(kTouchTargetSize)},
        {"--grip-mark", CssColour(0x666666)},
        // What a tick box's touch target may fill: its row's share of the pitch, from a box of
        // the usual size, and from its field leftwards past the gap to the column before
        // (page.css).
        {"--row-pitch", Pixels(designs::Px(designs::kRowPitch))},
        {"--box-size", Pixels(designs::Px(designs::kBoxSize))},
        {"--box-to-field", Pixels(designs::Px(designs::kCatalogueColumns[0].fieldLeft -
                                              designs::kCatalogueColumns[0].boxLeft))},
        {"--column-gap",
         Pixels(designs::Px(designs::kCatalogueColumns[1].boxLeft -
                            designs::kCatalogueColumns[0].fieldLeft - designs::kFieldWidth))},
    };
}

}  // namespace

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

std::string LooksCss() {
    std::string css = ":root{";
    for (const LookProperty& property : LookProperties()) {
        css += std::string(property.name) + ":" + property.value + ";";
    }
    css += "}\n";
    // A face that cannot be had leaves the text in the browser's own sans-serif face.
    for (const BundledFace& face : kBundledFaces) {
        css += "@font-face{font-family:\"" + std::string(kDesignFontFamily) + "\";src:url(\"" +
               std::string(face.file) +
               "\") format(\"woff2\");font-weight:" + std::string(face.weight) + ";}\n";
    }
    return css;
}

}  // namespace kvarcelot::web
