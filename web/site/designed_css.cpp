#include "designed_css.h"

#include <algorithm>
#include <vector>

#include "bundled_fonts.h"
#include "control_markup.h"
#include "css_text.h"
#include "designs/catalogue_windows.h"
#include "designs/contrast.h"
#include "designs/main_window.h"
#include "designs/windows.h"
#include "page_looks.h"
#include "page_markup.h"

namespace kvarcelot::web {

namespace {

// The page's desktop, with all its windows, is drawn at one scale: 1 where the windows fit the
// page's view, else just small enough that the main window and either catalogue window fit it
// both ways. Below this many hundredths (a phone held upright) a line above the desktop asks to
// turn the device, and the desktop fits what the line leaves; the game goes on at that scale.
constexpr int kTurnHintPercent = 75;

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
        {"--row-pitch", Pixels(Px(designs::kRowPitch))},
        {"--box-size", Pixels(Px(designs::kBoxSize))},
        {"--box-to-field", Pixels(Px(designs::kCatalogueColumns[0].fieldLeft -
                                     designs::kCatalogueColumns[0].boxLeft))},
        {"--column-gap",
         Pixels(Px(designs::kCatalogueColumns[1].boxLeft - designs::kCatalogueColumns[0].fieldLeft -
                   designs::kFieldWidth))},
    };
}

// The page's looks as style sheet rules, written into the site's page.css when it is built: the
// bundled faces behind the design's font family, and the looks of the window frames and
// controls as custom properties that the rest of the style sheet reads.
std::string LooksCss();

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

std::string WindowSelector(std::string_view name) {
    return "[data-window=\"" + Escaped(name) + "\"]";
}

// The client keeps the designed size at least: an enlarged window shows more of its
// background, a smaller one cuts it off.
std::string FrameCss(std::string_view name, const WindowFrame& frame) {
    const PixelRect client = designs::InPixels(frame.client);
    const PixelRect place = WindowRectOf(frame);
    const std::string window = WindowSelector(name);
    return window + "{left:" + Pixels(place.left) + ";top:" + Pixels(place.top) +
           ";width:" + Pixels(place.width) + ";height:" + Pixels(place.height) + ";}\n" + window +
           ">[data-client]{width:max(" + Pixels(client.width) + ", 100%);height:max(" +
           Pixels(client.height) + ", calc(100% - " + Pixels(kTitleBarHeight) +
           "));background-color:" + ColourOf(frame.background, StandardRole::WindowFace) +
           ";font:" + FontCss(kWindowFont) + ";}\n";
}

// The scale is worked out by the style sheet from the size of the page's view, so that the first
// frame is drawn at it before any script has run, and follows a turned screen by itself. The
// page's main landmark is as large as the view and is the container whose size the desktop's
// rules read. A ratio of two lengths is their quotient where the browser divides lengths; where
// it cannot, it is tan(atan2(a, b)), which only such a browser reads: another that divides
// lengths may take the angle of lengths known only at layout in the wrong unit. Every window
// that must fit is measured frame included; Help and About may reach past the view, and are
// moved and scrolled to as on any small screen.
std::string ScreenFitCss() {
    const PixelRect main = WindowRectOf(designs::kMainFrame);
    int widest = main.width;
    int tallest = main.height;
    for (SecondaryWindow catalogue : kCatalogueWindows) {
        const PixelRect window = WindowRectOf(designs::CatalogueFrameOf(catalogue));
        widest = std::max(widest, window.width);
        tallest = std::max(tallest, window.height);
    }
    const std::string width = Pixels(widest);
    const std::string height = Pixels(tallest);
    const std::string room = "calc(100cqh - var(--turn-hint-space))";
    const auto scale = [&](const auto& ratio) {
        return "[data-desktop],[data-loading-line]{--scale:min(1," + ratio("100cqw", width) + "," +
               ratio(room, height) + ");}";
    };
    const auto quotient = [](const std::string& length, const std::string& by) {
        return "calc(" + length + " / " + by + ")";
    };
    const auto tangent = [](const std::string& length, const std::string& by) {
        return "tan(atan2(" + length + "," + by + "))";
    };
    const auto below = [](const std::string& length, int percent) {
        return "calc(" + length + "*" + std::to_string(percent) + "/100)";
    };
    // The minifier (clean-css 5.3) knows no @container rule and would break it up, so it is
    // told to pass these as they are.
    return "/* clean-css ignore:start */\n"
           "@supports (scale:calc(1px / 1px)){" +
           scale(quotient) + "}\n@supports not (scale:calc(1px / 1px)){" + scale(tangent) +
           "}\n"
           // Scaled only where it must be, so that a desktop that fits is drawn as it always was.
           "@container (width<" +
           width + ") or (height<" + height +
           "){[data-desktop]{transform:scale(var(--scale));}}\n"
           "@container (width<" +
           below(width, kTurnHintPercent) + ") or (height<" + below(height, kTurnHintPercent) +
           "){[data-turn-hint]{display:block;}[data-desktop],[data-loading-line]{--turn-hint-space:"
           "var(--turn-hint-height);}}\n"
           "/* clean-css ignore:end */\n";
}

}  // namespace

std::string DesignedCss() {
    std::string css = LooksCss();
    for (const designs::WindowDesign& window : designs::AllWindowDesigns()) {
        css += FrameCss(window.name, window.frame);
    }
    // The main window's controls are drawn before the module starts, so their places and looks
    // are rules here, not set on the elements as the other windows' are. After the rest of the
    // style sheet and more specific than any of its rules, they win as a style set on the
    // element would.
    const std::string client = WindowSelector(designs::kMainWindowName) + ">[data-client]>";
    for (const designs::MainRow& row : designs::kMainRows) {
        const ControlMarkup markup = MarkupOf(row.design);
        css +=
            client + "[data-control=\"" + Escaped(row.design.name) + "\"]{" + markup.style + "}\n";
    }
    // The line that tells the game is loading lies under the main window's first frame, at the
    // desktop's scale.
    const PixelRect main = WindowRectOf(designs::kMainFrame);
    css += "[data-loading-line]{top:calc(var(--turn-hint-space) + " +
           Pixels(main.top + main.height) + " * var(--scale));}\n";
    return css + ScreenFitCss();
}

}  // namespace kvarcelot::web
