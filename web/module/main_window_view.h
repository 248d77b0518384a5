#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "designs/main_window.h"
#include "main_window_state.h"
#include "page_window.h"
#include "presentation/main_window_sync.h"
#include "window_registry.h"

namespace kvarcelot::web {

// Form1, the window the quiz is played in. It holds no state of its own: a press on one of its
// buttons is an input, and after every input the window shows the quiz's record again.
class MainWindowView : public PageWindow {
  public:
    // The window names a box ticked in `registry` before the changes the tick brings: the page
    // moves the focus on from a ticked box at once, and a screen reader drops the box's new
    // state with it.
    MainWindowView(const MainWindowState& state, const WindowRegistry& registry, val& desktop);

    // Shows the record: every control's visible and enabled flag, the captions the quiz writes,
    // the window caption (and with it the page's title).
    void Refresh() override;

    // A button pressed: its press, which the quiz takes or refuses.
    std::optional<Input> InputOf(const val& target) const override;

    val& Control(MainControl control) {
        return controls_[static_cast<std::size_t>(IndexOf(control))];
    }

  private:
    const MainWindowState& state_;
    std::vector<val> controls_;  // by MainControl
    // What the window last wrote (at first, what its markup wrote), so that a refresh touches
    // only what changed; the browser changes none of it by itself.
    presentation::MainWindowSync sync_;
    val announcer_ = val::null();  // the polite live region that tells what changed
};

void SetDocumentTitle(std::string_view title);

}  // namespace kvarcelot::web
