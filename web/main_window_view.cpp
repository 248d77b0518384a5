#include "main_window_view.h"

#include <iterator>
#include <utility>
#include <vector>

#include "control_builder.h"
#include "design_source.h"
#include "designs/assets.h"
#include "designs/main_window.h"
#include "designs/window_frame.h"
#include "level_table.h"

namespace kvarcelot::web {

namespace {

// What the live region says of the total while it is shown: the caption beside it ("Очки:"),
// then the total.
std::string TotalAnnouncement(const MainWindowState& state) {
    if (!state.IsVisible(MainControl::Total)) {
        return {};
    }
    return std::string(designs::CaptionIn(state, MainControl::ScoreCaption)) + " " + state.total;
}

}  // namespace

void SetDocumentTitle(std::string_view title) {
    Document().set("title", std::string(title));
}

MainWindowView::MainWindowView(const MainWindowState& state, val& desktop)
    : PageWindow(kMainWindowIndex, designs::kMainWindowName, designs::kMainFrame, MainIconFile(),
                 desktop),
      state_(state) {
    // Built from the lowest to the highest, so that where controls overlap, buttons lie above
    // labels and pictures; a level's "Начать" button stands on its picture.
    // Each control is written as the record shows it now, and knows its row by number; later
    // refreshes write only what changed.
    std::vector<ControlMarkup> markup;
    for (MainControl control : designs::kMainStacking) {
        designs::ControlDesign design = designs::MainRowOf(control).design;
        design.caption = designs::CaptionIn(state, control);
        const ControlFlags flags = state.controls[static_cast<std::size_t>(IndexOf(control))];
        markup.push_back(
            MarkupOf(design, FlagAttributes(design.kind, flags.visible, flags.enabled)));
    }
    shown_ = state.controls;
    for (std::size_t i = 0; i < std::size(designs::kQuizCaptions); ++i) {
        shownCaptions_[i] = designs::kQuizCaptions[i].text(state);
    }
    std::vector<val> built = AppendControls(Client(), markup);
    controls_.assign(kMainControlCount, val::null());
    for (std::size_t i = 0; i < built.size(); ++i) {
        const int index = IndexOf(designs::kMainStacking[i]);
        SetControlIndex(built[i], index);
        controls_[static_cast<std::size_t>(index)] = std::move(built[i]);
    }
    // The total is told to a screen reader whenever it changes, with the caption that says what
    // it is, from a live region that only a screen reader sees. It starts with what the window
    // shows, which is not told.
    totalAnnouncer_ = CreateElement("div");
    SetAttribute(totalAnnouncer_, "data-announcer", "");
    SetAttribute(totalAnnouncer_, "aria-live", "polite");
    SetAttribute(totalAnnouncer_, "aria-atomic", "true");
    shownAnnouncement_ = TotalAnnouncement(state);
    SetText(totalAnnouncer_, shownAnnouncement_);
    Append(Element(), totalAnnouncer_);
    std::vector<val> order;
    for (MainControl control : designs::kMainFocusOrder) {
        order.push_back(Control(control));
    }
    SetFocusOrder(std::move(order));
    Refresh();
    Show();
}

void MainWindowView::Refresh() {
    const val focused = FocusedControl();
    for (int i = 0; i < kMainControlCount; ++i) {
        const ControlFlags flags = state_.controls[static_cast<std::size_t>(i)];
        ControlFlags& shown = shown_[static_cast<std::size_t>(i)];
        val& control = controls_[static_cast<std::size_t>(i)];
        if (shown.visible != flags.visible) {
            SetVisible(control, flags.visible);
        }
        if (shown.enabled != flags.enabled) {
            SetEnabled(control, flags.enabled);
        }
        shown = flags;
    }
    // A pressed "Начать" or "Сделано!" hides itself; the focus goes on to the next control.
    PassFocusOn(focused);
    for (std::size_t i = 0; i < std::size(designs::kQuizCaptions); ++i) {
        const designs::QuizCaption& caption = designs::kQuizCaptions[i];
        const std::string_view text = caption.text(state_);
        if (shownCaptions_[i] != text) {
            shownCaptions_[i] = text;
            SetControlText(Control(caption.control), text);
        }
    }
    if (std::string announcement = TotalAnnouncement(state_); shownAnnouncement_ != announcement) {
        shownAnnouncement_ = std::move(announcement);
        SetText(totalAnnouncer_, shownAnnouncement_);
    }
    if (shownCaption_ != state_.windowCaption) {
        shownCaption_ = state_.windowCaption;
        SetCaption(state_.windowCaption);
        SetDocumentTitle(state_.windowCaption);
    }
    // A level's picture is fetched the first time it is shown, not with the page.
    for (int level = 1; level <= kLevelCount; ++level) {
        const MainControl picture = LevelTable::Level(level).picture;
        bool& requested = pictureRequested_[IndexOf(picture)];
        if (state_.IsVisible(picture) && !requested) {
            requested = true;
            SetAttribute(Control(picture), "src", designs::LevelPictureFile(level));
        }
    }
}

std::optional<Input> MainWindowView::InputOf(const val& target) const {
    const int index = IndexOfControl(Closest(target, "button[data-control]"));
    if (index < 0 || index >= kMainControlCount) {
        return std::nullopt;
    }
    return designs::InputOfPress(designs::kMainRows[static_cast<std::size_t>(index)].control);
}

}  // namespace kvarcelot::web
