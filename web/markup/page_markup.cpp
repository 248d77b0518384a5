#include "page_markup.h"

#include <algorithm>

#include "control_markup.h"
#include "design_source.h"
#include "designs/catalogue_windows.h"
#include "designs/main_window.h"
#include "designs/speech.h"
#include "designs/windows.h"
#include "page_looks.h"
#include "page_texts.h"

namespace kvarcelot::web {

namespace {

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
    for (CatalogueForm form : kCatalogueForms) {
        const PixelRect window = WindowRectOf(designs::CatalogueFrameOf(form));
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

PixelRect WindowRectOf(const WindowFrame& frame) {
    // The client area stands at its designed place; the frame and title bar lie around it.
    const PixelRect client = designs::InPixels(frame.client);
    return {client.left - kFrameWidth, client.top - kFrameWidth - kTitleBarHeight,
            client.width + 2 * kFrameWidth, client.height + kTitleBarHeight + 2 * kFrameWidth};
}

std::string WindowMarkup(const WindowParts& parts) {
    const std::string caption = Escaped(parts.caption);
    const std::string closeName = Escaped(kCloseBoxName);
    const std::string iconSize = std::to_string(kTitleIconSize);
    const std::string iconSet = IconSourceSet(parts.iconFile);
    const std::string sourceSet = iconSet.empty() ? "" : " srcset=\"" + Escaped(iconSet) + "\"";
    // The icon keeps its place even when its file cannot be had. The close box's and the
    // corner grip's touch targets are drawn as nothing (touch_targets.h); a finger resizes the
    // window by the grip.
    return std::string("<section") + (parts.opened ? "" : " hidden") +
           " tabindex=\"-1\" data-window=\"" + Escaped(parts.name) + "\" role=\"" +
           (parts.dialog ? "dialog" : "region") + "\" aria-label=\"" + caption + "\"" +
           (parts.opened ? " data-active" : "") +
           "><div data-titlebar><img data-icon alt=\"\" draggable=\"false\" width=\"" + iconSize +
           "\" height=\"" + iconSize + "\" src=\"" + Escaped(parts.iconFile) + "\"" + sourceSet +
           "><span data-caption>" + caption +
           "</span><button type=\"button\" data-close tabindex=\"-1\" aria-label=\"" + closeName +
           "\" title=\"" + closeName +
           "\"><span data-touch-target></span></button></div><div data-client>" + parts.client +
           "</div>" + parts.after + "<div data-grip aria-hidden=\"true\"></div></section>";
}

std::string DropDownListMarkup() {
    return "<div data-list role=\"listbox\" id=\"" + std::string(kDropDownListId) +
           "\" hidden></div>";
}

std::string TotalAnnouncement(const MainWindowState& state) {
    if (!state.IsVisible(MainControl::Total)) {
        return {};
    }
    return designs::TotalSpeech(state);
}

std::string MainWindowMarkup(const MainWindowState& state) {
    // The control the window's focus starts on: the first of the order that can take it.
    const auto* focused =
        std::find_if(std::begin(designs::kMainFocusOrder), std::end(designs::kMainFocusOrder),
                     [&state](MainControl control) {
                         return state.IsVisible(control) && state.IsEnabled(control);
                     });
    // From the lowest to the highest, so that where controls overlap, buttons lie above labels
    // and pictures; a level's "Начать" button stands on its picture.
    std::string client;
    for (MainControl control : designs::kMainStacking) {
        // The main window's design of `control` with the caption `state` gives it.
        const std::string caption = designs::CaptionIn(state, control);
        designs::ControlDesign design = designs::MainRowOf(control).design;
        design.caption = caption;
        const ControlFlags flags = state.controls[static_cast<std::size_t>(IndexOf(control))];
        std::string attributes = FlagAttributes(design.kind, flags.visible, flags.enabled);
        if (focused != std::end(designs::kMainFocusOrder) && *focused == control) {
            attributes += " autofocus";
        }
        client += MarkupOf(design, attributes).html;
    }
    // The total is told to a screen reader whenever it changes, with the caption that says what
    // it is, from a live region that only a screen reader sees.
    const std::string announcer = "<div data-announcer aria-live=\"polite\" aria-atomic=\"true\">" +
                                  Escaped(TotalAnnouncement(state)) + "</div>";
    return WindowMarkup({.name = designs::kMainWindowName,
                         .caption = state.windowCaption,
                         .iconFile = MainIconFile(),
                         .dialog = false,
                         .opened = true,
                         .client = std::move(client),
                         .after = announcer});
}

std::string FirstFrameMarkup(const MainWindowState& state) {
    return DropDownListMarkup() + MainWindowMarkup(state);
}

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
