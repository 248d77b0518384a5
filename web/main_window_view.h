#pragma once

#include <array>
#include <string>
#include <vector>

#include "designs/main_window.h"
#include "main_window_state.h"
#include "page_window.h"

namespace kvarcelot {
class QuizController;
}

namespace kvarcelot::web {

// Form1, the window the quiz is played in. It holds no state of its own: a press runs one
// verb of the quiz, then the window shows the controller's record again.
class MainWindowView : public PageWindow {
  public:
    MainWindowView(QuizController& controller, val& desktop);

    // Shows the controller's record: every control's visible and enabled flag, the captions
    // the quiz writes, the window caption (and with it the page's title).
    void Refresh();

    void OnClick(const val& target) override;

    val& Control(MainControl control) {
        return controls_[static_cast<std::size_t>(IndexOf(control))];
    }

  private:
    QuizController& controller_;
    std::vector<val> controls_;  // by MainControl
    // What the page shows now, so that a refresh touches only what changed.
    std::array<ControlFlags, kMainControlCount> shown_{};
    std::array<bool, kMainControlCount> pictureRequested_{};
    std::array<std::string, std::size(designs::kQuizCaptions)> shownCaptions_;
    std::string shownCaption_;          // the window's, as its markup wrote it at first
    val totalAnnouncer_ = val::null();  // the polite live region that tells the total
    std::string shownAnnouncement_;
};

void SetDocumentTitle(std::string_view title);

}  // namespace kvarcelot::web
