#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "designs/main_window.h"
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

    // A button pressed: the press as the quiz takes it (designs::InputOfPress).
    std::optional<Input> InputOf(const val& target) const override;

    val& Control(MainControl control) {
        return controls_[static_cast<std::size_t>(IndexOf(control))];
    }

  private:
    const MainWindowState& state_;
    std::vector<val> controls_;  // by MainControl
    // What the window last wrote, so that a refresh touches only what changed; the browser
    // changes none of it by itself.
    std::array<ControlFlags, kMainControlCount> shown_{};
    std::array<bool, kMainControlCount> pictureRequested_{};
    std::array<std::string, std::size(designs::kQuizCaptions)> shownCaptions_;
    std::string shownCaption_;          // the window's, as its markup wrote it at first
    val totalAnnouncer_ = val::null();  // the polite live region that tells the total
    std::string shownAnnouncement_;
};

void SetDocumentTitle(std::string_view title);

}  // namespace kvarcelot::web
