#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "designs/main_window.h"
#include "designs/main_window_sync.h"
#include "main_window_state.h"
#include "page_window.h"

namespace kvarcelot::web {

// Form1, the window the quiz is played in. It holds no state of its own: a press on one of its
// buttons is an input, and after every input the window shows the quiz's record again.
class MainWindowView : public PageWindow {
  public:
    MainWindowView(const MainWindowState& state, val& desktop);

    // Shows the record: every control's visible and enabled flag, the captions the quiz writes,
    // the window caption (and with it the page's title).
    void Refresh() override;

    // What the next refresh tells a screen reader before the changes it sees: the box the player
    // ticked. The page moves the focus on from a ticked box at once, and a screen reader drops
    // the box's new state with it; the box's name, then the new total, confirm the tick.
    void TellFirst(std::string lead) { lead_ = std::move(lead); }

    // A button pressed: the press as the quiz takes it (designs::InputOfPress).
    std::optional<Input> InputOf(const val& target) const override;

    val& Control(MainControl control) {
        return controls_[static_cast<std::size_t>(IndexOf(control))];
    }

  private:
    const MainWindowState& state_;
    std::vector<val> controls_;  // by MainControl
    // What the window last wrote (at first, what its markup wrote), so that a refresh touches
    // only what changed; the browser changes none of it by itself.
    designs::MainWindowSync sync_;
    val announcer_ = val::null();  // the polite live region that tells what changed
    std::string lead_;
};

void SetDocumentTitle(std::string_view title);

}  // namespace kvarcelot::web
