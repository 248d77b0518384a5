#include "page_markup.h"

#include <algorithm>

#include "control_markup.h"
#include "designs/accessible_names.h"
#include "designs/main_window.h"
#include "page_looks.h"
#include "page_texts.h"
#include "title_icon.h"

namespace kvarcelot::web {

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
        ControlDesign design = designs::MainRowOf(control).design;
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
                         .iconFile = MainWindowIconFile(),
                         .dialog = false,
                         .opened = true,
                         .client = std::move(client),
                         .after = announcer});
}

std::string FirstFrameMarkup(const MainWindowState& state) {
    return DropDownListMarkup() + MainWindowMarkup(state);
}

}  // namespace kvarcelot::web
