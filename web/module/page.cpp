#include "page.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game.h"
#include "page_looks.h"
#include "page_texts.h"
#include "page_window.h"
#include "touch_targets.h"

namespace kvarcelot::web {

namespace {

// The listeners the page puts on the document, all calling OnEvent; capture, so that a window
// comes to the front before the control that was hit reacts. The window tells of its resizes.
constexpr std::string_view kListenedEvents[] = {
    "pointerdown", "pointermove", "pointerup", "pointercancel",
    "click",       "keydown",     "focusin",   "error",
};
constexpr std::string_view kWindowEvents[] = {"resize"};

// The keys the page answers, by the place on the keyboard that a browser names when it cannot
// say which key was meant (one reports Shift+Tab as an "Unidentified" key on the Tab key).
struct KeyAtPlace {
    std::string_view code;
    std::string_view key;
};
constexpr KeyAtPlace kKeysAtPlaces[] = {
    {"Tab", "Tab"}, {"Escape", "Escape"}, {"Enter", "Enter"},         {"NumpadEnter", "Enter"},
    {"F4", "F4"},   {"F6", "F6"},         {"ArrowDown", "ArrowDown"}, {"ArrowUp", "ArrowUp"},
    {"Space", " "},
};

std::string Key(const val& event) {
    std::string key = event["key"].as<std::string>();
    if (key != "Unidentified" && !key.empty()) {
        return key;
    }
    const std::string code = event["code"].as<std::string>();
    const auto* known =
        std::find_if(std::begin(kKeysAtPlaces), std::end(kKeysAtPlaces),
                     [&code](const KeyAtPlace& place) { return place.code == code; });
    return known == std::end(kKeysAtPlaces) ? key : std::string(known->key);
}

void Prevent(const val& event) {
    event.call<void>("preventDefault");
}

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
      list_(desktop_) {
    fit_.Update();
    val document = Document();
    const val listener = val::module_property("onPageEvent");
    for (std::string_view type : kListenedEvents) {
        document.call<void>("addEventListener", std::string(type), listener, true);
    }
    for (std::string_view type : kWindowEvents) {
        val::global("window").call<void>("addEventListener", std::string(type), listener);
    }
    StartGame();
    // Once the page is ready for input: the faces are not needed for that.
    ReportFacesThatFail();
}

Page::~Page() = default;

void Page::StartGame() {
    if (!IsNull(ended_)) {
        Remove(ended_);
        ended_ = val::null();
    }
    game_ = std::make_unique<Game>(*this);
    Place(game_->Main());
    Activate(game_->Main());
    game_->Main().Focus();
    SetAttribute(Document()["documentElement"], "data-ready", "true");
}

void Page::EndGame() {
    list_.Close();
    gesture_.End();
    // Forgotten first, so that no closing window hands the front and the focus to another; the
    // windows leave the page with the game.
    stack_.clear();
    active_ = nullptr;
    game_.reset();
    SetDocumentTitle(kMainWindowTitle);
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

void Page::Close(PageWindow& window) {
    if (const std::optional<SecondaryWindow> secondary = SecondaryWindowAt(window.Index())) {
        game_->Apply(CloseInput(*secondary));
    } else {
        EndGame();
    }
}

void Page::Opened(PageWindow& window) {
    if (!window.IsPlaced()) {
        Place(window);
    }
    Activate(window);
    window.Focus();
}

void Page::Place(PageWindow& window) {
    MoveIntoView(window, fit_.View());
    FitCornerGrip(window, fit_.Scale());
    window.MarkPlaced();
}

void Page::OnScreenChange() {
    if (!fit_.Update() && stack_.empty()) {
        return;
    }
    // A list stays where its field was.
    list_.Close();
    for (PageWindow* window : stack_) {
        Place(*window);
    }
}

void Page::Leaving(PageWindow& window) {
    if (list_.IsOpen() && window.Contains(list_.Field())) {
        list_.Close();
    }
    if (gesture_.Holds(window)) {
        gesture_.End();
    }
    const bool wasActive = active_ == &window;
    if (wasActive) {
        active_ = nullptr;
    }
    std::erase(stack_, &window);
    if (wasActive && !stack_.empty()) {
        Activate(*stack_.back());
        stack_.back()->Focus();
    }
}

void Page::Activate(PageWindow& window) {
    if (active_ == &window) {
        return;
    }
    if (active_ != nullptr) {
        active_->SetActive(false);
    }
    // A window alone on the page needs no stacking level: the main window stays as its markup
    // wrote it until another window comes.
    const bool alone = stack_.empty() || (stack_.size() == 1 && stack_.front() == &window);
    std::erase(stack_, &window);
    stack_.push_back(&window);
    if (!alone) {
        window.Raise(++stackLevel_);
    }
    window.SetActive(true);
    active_ = &window;
}

void Page::CycleWindows(bool backwards) {
    if (stack_.size() < 2) {
        return;
    }
    if (backwards) {
        std::rotate(stack_.begin(), stack_.begin() + 1, stack_.end());
    } else {
        std::rotate(stack_.begin(), stack_.end() - 1, stack_.end());
    }
    for (PageWindow* window : stack_) {
        window->Raise(++stackLevel_);
    }
    PageWindow& front = *stack_.back();
    Activate(front);
    front.Focus();
}

PageWindow* Page::WindowAt(const val& node) const {
    if (!game_) {
        return nullptr;
    }
    return game_->WindowAt(WindowIndexAt(node));
}

void Page::OnEvent(const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "pointerdown") {
        OnPointerDown(event);
    } else if (type == "pointermove") {
        OnPointerMove(event);
    } else if (type == "pointerup" || type == "pointercancel") {
        OnPointerUp(event);
    } else if (type == "click") {
        OnClick(event);
    } else if (type == "keydown") {
        OnKeyDown(event);
    } else if (type == "focusin") {
        OnFocusIn(event);
    } else if (type == "error") {
        OnLoadError(event);
    } else if (type == "resize") {
        OnScreenChange();
    }
}

void Page::OnPointerDown(const val& event) {
    const val target = event["target"];
    const bool mainButton = event["button"].as<int>() == 0;
    if (list_.IsOpen()) {
        if (list_.Contains(target)) {
            // Choosing a line only closes the list; the field keeps its text.
            Prevent(event);
            if (mainButton && !IsNull(Closest(target, "[role=option]"))) {
                list_.Close();
            }
            return;
        }
        const val field = Closest(target, "[data-kind=field]");
        const bool sameField = !IsNull(field) && list_.IsOpenFor(field);
        list_.Close();
        if (sameField) {
            Prevent(event);
            return;
        }
    }
    PageWindow* window = WindowAt(target);
    if (window == nullptr) {
        return;
    }
    Activate(*window);
    // A press on what takes no focus leaves it where it was, as on the desktop; in a window that
    // did not have it, it goes to the control that had it last. A press on the frame keeps its
    // default, which resizes from the corner: the frame passes the focus on when it gets it.
    if (!window->TakesFocus(target) && !target.strictlyEquals(window->Element())) {
        Prevent(event);
        if (!window->HasFocus()) {
            window->Focus();
        }
    }
    if (!mainButton) {
        return;
    }
    const val titleBar = Closest(target, "[data-titlebar]");
    if (!IsNull(titleBar) && IsNull(Closest(target, "[data-close]"))) {
        gesture_.StartMove(*window, event);
        return;
    }
    if (!IsNull(Closest(target, "[data-grip]")) ||
        PressedInResizeCorner(*window, event, fit_.Scale())) {
        Prevent(event);
        gesture_.StartResize(*window, event);
        return;
    }
    val field = Closest(target, "[data-kind=field]");
    if (!IsNull(field)) {
        Prevent(event);
        field.call<void>("focus");
        list_.Open(field, window->ListLinesOf(field), stackLevel_ + 1);
    }
}

void Page::OnPointerMove(const val& event) {
    if (gesture_.IsActive()) {
        gesture_.Follow(event, fit_.View(), fit_.Scale());
    }
}

void Page::OnPointerUp(const val&) {
    if (!gesture_.IsActive()) {
        return;
    }
    // What the grip must leave free has changed with the corner's place.
    if (gesture_.Resizes()) {
        FitCornerGrip(*gesture_.Window(), fit_.Scale());
    }
    gesture_.End();
}

void Page::OnClick(const val& event) {
    const val target = event["target"];
    if (!IsNull(Closest(target, "[data-restart]"))) {
        StartGame();
        return;
    }
    PageWindow* window = WindowAt(target);
    if (window == nullptr) {
        return;
    }
    if (!IsNull(Closest(target, "[data-close]"))) {
        Close(*window);
        return;
    }
    // The window may be gone once the input is applied.
    if (const std::optional<Input> input = window->InputOf(target)) {
        game_->Apply(*input);
    }
}

void Page::OnKeyDown(const val& event) {
    const std::string key = Key(event);
    const bool alt = event["altKey"].isTrue();
    const bool vertical = key == "ArrowDown" || key == "ArrowUp";
    if (list_.IsOpen()) {
        if (key == "Escape" || key == "Enter" || key == "F4" || (alt && vertical)) {
            Prevent(event);
            event.call<void>("stopPropagation");
            list_.Close();
            return;
        }
        if (vertical) {
            Prevent(event);
            list_.MoveMark(key == "ArrowDown" ? 1 : -1);
            return;
        }
        list_.Close();
    }
    if (key == "F6" && !alt && !event["ctrlKey"].isTrue()) {
        // Tab stays inside a window; F6 goes from window to window.
        Prevent(event);
        CycleWindows(event["shiftKey"].isTrue());
        return;
    }
    const val focused = Document()["activeElement"];
    PageWindow* window = WindowAt(focused);
    if (window == nullptr) {
        window = stack_.empty() ? nullptr : stack_.back();
    }
    if (window == nullptr) {
        return;
    }
    if (key == "Tab" && !event["ctrlKey"].isTrue() && !alt) {
        Prevent(event);
        window->MoveFocus(focused, event["shiftKey"].isTrue());
        return;
    }
    val field = Closest(focused, "[data-kind=field]");
    if (!IsNull(field) && ((alt && vertical) || key == "F4")) {
        Prevent(event);
        list_.Open(field, window->ListLinesOf(field), stackLevel_ + 1);
        return;
    }
    if (key == "Escape" && window->Index() != kMainWindowIndex) {
        Prevent(event);
        Close(*window);
    }
}

void Page::OnFocusIn(const val& event) {
    const val target = event["target"];
    PageWindow* window = WindowAt(target);
    if (window == nullptr) {
        return;
    }
    Activate(*window);
    if (target.strictlyEquals(window->Element())) {
        // The frame keeps the focus only while no control of the window can take it.
        window->Focus();
        return;
    }
    if (!IsNull(Closest(target, "[data-client]"))) {
        window->RememberFocus(target);
    }
}

void Page::OnLoadError(const val& event) {
    val target = event["target"];
    if (IsNull(target) || target["tagName"].isUndefined() ||
        target["tagName"].as<std::string>() != "IMG") {
        return;
    }
    // The game goes on without the picture or icon; its box stays empty.
    SetStyle(target, "visibility", "hidden");
    val::global("console").call<void>("error",
                                      "kvarcelot: cannot load " + Attribute(target, "src"));
}

}  // namespace kvarcelot::web
