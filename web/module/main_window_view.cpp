#include "main_window_view.h"

#include <iterator>
#include <utility>
#include <vector>

#include "control_builder.h"
#include "design_types.h"
#include "designs/assets.h"
#include "designs/main_window.h"
#include "designs/window_frame.h"
#include "input.h"
#include "level_table.h"
#include "page_markup.h"

namespace kvarcelot::web {

namespace {

// The main window's frame. The site's index.html holds the window as the quiz's first record
// shows it, written by the build from the same markup, so that the page is drawn before the
// module has started: the module takes that over. A later game builds its window anew.
val MainWindowElement(const MainWindowState& state, const val& desktop) {
    val drawn =
        desktop.call<val>("querySelector", ":scope > [data-window=\"" +
                                               std::string(designs::kMainWindowName) + "\"]");
    if (!IsNull(drawn)) {
        return drawn;
    }
    return PageWindow::AppendWindow(desktop, MainWindowMarkup(state));
}

}  // namespace

void SetDocumentTitle(std::string_view title) {
    Document().set("title", std::string(title));
}

MainWindowView::MainWindowView(const MainWindowState& state, const WindowRegistry& registry,
                               val& desktop)
    : PageWindow(kMainWindowIndex, MainWindowElement(state, desktop)),
      state_(state),
      sync_(state, registry) {
    // The client area holds the controls in their stacking order; the live region that tells
    // the total follows it.
    const val children = Client()["children"];
    controls_.assign(kMainControlCount, val::null());
    // Each control knows its row by number.
    for (std::size_t i = 0; i < designs::kMainStacking.size(); ++i) {
        const int index = IndexOf(designs::kMainStacking[i]);
        val control = children[static_cast<int>(i)];
        SetControlIndex(control, index);
        controls_[static_cast<std::size_t>(index)] = std::move(control);
    }
    announcer_ = Element().call<val>("querySelector", std::string(":scope > [data-announcer]"));
    std::vector<val> order;
    for (MainControl control : designs::kMainFocusOrder) {
        order.push_back(Control(control));
    }
    SetFocusOrder(std::move(order));
    // A control that the player gave the focus before the module started keeps it.
    if (const val focused = FocusedControl(); TakesFocus(focused)) {
        RememberFocus(focused);
    }
    Refresh();
    Show();
}

void MainWindowView::Refresh() {
    const val focused = FocusedControl();
    const presentation::MainWindowWrites writes = sync_.TakeWrites(state_);
    for (const presentation::MainWindowWrites::Flags& flags : writes.flags) {
        if (flags.visibleChanged) {
            SetVisible(Control(flags.control), flags.now.visible);
        }
        if (flags.enabledChanged) {
            SetEnabled(Control(flags.control), designs::MainRowOf(flags.control).design.kind,
                       flags.now.enabled);
        }
    }
    // A pressed "Начать" or "Сделано!" hides itself; the focus goes on to the next control.
    PassFocusOn(focused);
    // Only the text is written: in the page a screen reader reads these labels by their text,
    // the total after the score's caption that stands before it, the task line inside the group
    // its design names (control_markup.cpp); the names the sync works out are for the desktop's
    // labels, whose accessible name is set apart from their text.
    for (const presentation::MainWindowWrites::Caption& caption : writes.captions) {
        if (caption.text) {
            SetControlText(Control(caption.control), *caption.text);
        }
    }
    // What a sighted player sees change, in the game's words, for a screen reader to tell.
    if (!writes.changesSeen.empty()) {
        SetText(announcer_, writes.changesSeen);
    }
    if (writes.windowCaption) {
        SetCaption(*writes.windowCaption);
        SetDocumentTitle(*writes.windowCaption);
    }
    // A level's picture is fetched the first time it is shown, not with the page.
    for (int level : writes.picturesShown) {
        SetAttribute(Control(LevelTable::Level(level).picture), "src",
                     designs::LevelPictureFile(level));
    }
}

std::optional<Input> MainWindowView::InputOf(const val& target) const {
    const int index = IndexOfControl(Closest(target, "button[data-control]"));
    if (index < 0 || index >= kMainControlCount) {
        return std::nullopt;
    }
    // The number is the control's own (IndexOf), which its element carries.
    return PressInput(static_cast<MainControl>(index));
}

}  // namespace kvarcelot::web
