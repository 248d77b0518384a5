#include "page.h"

#include <string>
#include <variant>

#include "game.h"
#include "page_texts.h"
#include "page_window.h"

namespace kvarcelot::web {

namespace {

// The faces behind the design's font family come from the style sheet; one that cannot be had
// leaves the text in the browser's own sans-serif face, and is told.
void ReportFacesThatFail() {
    const val faces = val::global("Array").call<val>("from", Document()["fonts"]);
    const val report = val::module_property("reportMissingFont");
    const int count = faces["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        faces[i]["loaded"].call<val>("catch", report);
    }
}

}  // namespace

Page::Page()
    : desktop_(Document().call<val>("querySelector", std::string("[data-desktop]"))),
      fit_(desktop_),
      list_(desktop_),
      router_(stack_, list_, gesture_, fit_) {
    fit_.Update();
    router_.Listen();
    StartGame();
    // Once the page is ready for input: the faces are not needed for that.
    ReportFacesThatFail();
}

Page::~Page() = default;

void Page::OnEvent(const val& event) {
    const GameRequest request = router_.Route(event);
    if (const Input* input = std::get_if<Input>(&request)) {
        Apply(*input);
    } else if (std::holds_alternative<EndGameRequest>(request)) {
        EndGame();
    } else if (std::holds_alternative<NewGameRequest>(request)) {
        StartGame();
    }
}

void Page::StartGame() {
    if (!IsNull(ended_)) {
        Remove(ended_);
        ended_ = val::null();
    }
    game_ = std::make_unique<Game>(desktop_);
    PlaceInView(game_->Main(), fit_);
    stack_.Activate(game_->Main());
    game_->Main().Focus();
    SetAttribute(Document()["documentElement"], "data-ready", "true");
}

void Page::EndGame() {
    list_.Close();
    gesture_.End();
    // Forgotten first, so that no closing window hands the front and the focus to another; the
    // windows leave the page with the game.
    stack_.Clear();
    game_.reset();
    SetDocumentTitle(kMainWindowTitle);
    // What stays on the desktop: the line that says so and the button that starts a new game,
    // which takes the focus.
    ended_ = CreateElement("div");
    SetAttribute(ended_, "data-ended", "");
    val line = CreateElement("p");
    SetText(line, kGameOverLine);
    Append(ended_, line);
    val restart = CreateElement("button");
    SetAttribute(restart, "type", "button");
    SetAttribute(restart, "data-restart", "");
    SetText(restart, kRestartCaption);
    Append(ended_, restart);
    Append(desktop_, ended_);
    restart.call<void>("focus");
}

void Page::Apply(const Input& input) {
    const WindowChanges changes = game_->Apply(input);
    for (const std::unique_ptr<PageWindow>& window : changes.leaving) {
        Leaving(*window);
    }
    if (changes.opened != nullptr) {
        Opened(*changes.opened);
    }
}

void Page::Opened(PageWindow& window) {
    if (!window.IsPlaced()) {
        PlaceInView(window, fit_);
    }
    stack_.Activate(window);
    window.Focus();
}

void Page::Leaving(PageWindow& window) {
    if (list_.IsOpen() && window.Contains(list_.Field())) {
        list_.Close();
    }
    if (gesture_.Holds(window)) {
        gesture_.End();
    }
    stack_.Remove(window);
}

}  // namespace kvarcelot::web
