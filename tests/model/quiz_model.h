#pragma once

// A small, separate statement of the quiz rules, for tests that play the quiz through many
// random inputs: which inputs the screen allows at a moment, what each input should do, and a
// check of the core against that expectation. It knows the rules on its own; from the core it
// borrows only the names of controls and windows and the level table's score figures.
//
// The same pieces serve three players: the randomized core test, the fuzzer (which picks the
// inputs from bytes) and a widget-level player that presses real buttons.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "designs/main_window.h"
#include "designs/secondary_windows.h"
#include "input.h"
#include "item_ref.h"
#include "level_table.h"
#include "main_window_state.h"
#include "quiz_controller.h"
#include "score.h"
#include "secondary_window.h"
#include "window_registry.h"

namespace kvarcelot::model {

// The seed that the random games start from, unless one is given to replay a failure.
inline constexpr std::uint64_t kDefaultSeed = 20261221;

// A whole number from the environment (KVARCELOT_SEED, KVARCELOT_STEPS, ...), or `fallback`.
inline std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return std::strtoull(text, nullptr, 0);
}

// ---------------------------------------------------------------------------------------------
// Inputs: the core's own (core/input.h), sorted here by what the model expects of each

// What an input does by the model's rules, for weighting the random choice and counting what
// was played. Refused: an input the screen never makes but the core must take without a change
// (a press on a hidden or disabled control, a tick on a locked box or in a window that is not
// shown, a close of a window that is not shown).
enum class InputKind { StartQuiz, SelectLevel, StartLevel, Done, Show, Tick, Close, Refused };
inline constexpr int kInputKindCount = 8;
inline constexpr std::array<std::string_view, kInputKindCount> kInputKindNames{
    "StartQuiz", "SelectLevel", "StartLevel", "Done", "Show", "Tick", "Close", "Refused"};

constexpr int IndexOf(InputKind kind) {
    return static_cast<int>(kind);
}

inline std::string_view NameOf(MainControl control) {
    return designs::MainRowOf(control).design.name;
}
inline std::string_view NameOf(SecondaryWindow window) {
    return designs::SecondaryWindowDesignOf(window).name;
}

// An overload set of lambdas, for std::visit over an input.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
// Spelled out for the WebAssembly build's compiler, which deduces no aggregate's arguments.
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// What an input names, for rules that already know its kind.
inline MainControl ControlOf(const Input& input) {
    return std::get<PressInput>(input).control;
}
inline ItemRef ItemOf(const Input& input) {
    return std::get<TickInput>(input).item;
}

inline std::string Describe(const Input& input) {
    return std::visit(
        Overloaded{
            [](PressInput press) { return "Press(" + std::string(NameOf(press.control)) + ")"; },
            [](TickInput tick) {
                return "Tick(" + std::to_string(tick.item.category) + "/" +
                       std::to_string(tick.item.row) + ")";
            },
            [](CloseInput close) { return "Close(" + std::string(NameOf(close.window)) + ")"; },
        },
        input);
}

// ---------------------------------------------------------------------------------------------
// The rules, restated

struct ModelLevel {
    MainControl levelButton;
    MainControl picture;
    MainControl startButton;
    std::string_view prompt;
};

inline constexpr std::array<ModelLevel, 5> kModelLevels{{
    {MainControl::LevelButton1, MainControl::Picture1, MainControl::StartButton1,
     "Кварцелот для писателя"},
    {MainControl::LevelButton2, MainControl::Picture2, MainControl::StartButton2,
     "Кварцелот для офисного работника"},
    {MainControl::LevelButton3, MainControl::Picture3, MainControl::StartButton3,
     "Кварцелот для мультипликатора"},
    {MainControl::LevelButton4, MainControl::Picture4, MainControl::StartButton4,
     "Кварцелот для ДиДжея"},
    {MainControl::LevelButton5, MainControl::Picture5, MainControl::StartButton5,
     "Кварцелот для программиста"},
}};

// The main window's button that opens each secondary window.
struct ModelOpener {
    MainControl button;
    SecondaryWindow window;
};
inline constexpr std::array<ModelOpener, 4> kModelOpeners{{
    {MainControl::EquipmentButton, SecondaryWindow::Equipment},
    {MainControl::SystemUnitButton, SecondaryWindow::SystemUnit},
    {MainControl::HelpButton, SecondaryWindow::Help},
    {MainControl::AboutButton, SecondaryWindow::About},
}};

// The window a press on a window's button opens or a Close closes.
inline SecondaryWindow WindowOf(const Input& input) {
    if (const auto* press = std::get_if<PressInput>(&input)) {
        for (const ModelOpener& opener : kModelOpeners) {
            if (opener.button == press->control) {
                return opener.window;
            }
        }
        std::abort();  // no window's button
    }
    return std::get<CloseInput>(input).window;
}

// "Начать" shows these and Done hides them; levels 2 to 5 hide them when selected.
inline constexpr std::array<MainControl, 5> kPlayControls{
    MainControl::SystemUnitButton, MainControl::EquipmentButton, MainControl::DoneButton,
    MainControl::ScoreCaption, MainControl::Total};

inline constexpr bool ShowsTheCatalogue(SecondaryWindow window) {
    return window == SecondaryWindow::Equipment || window == SecondaryWindow::SystemUnit;
}

// The equipment window holds categories 1 to 4, the system unit categories 5 to 10.
inline constexpr SecondaryWindow WindowOfCategory(int category) {
    return category <= 4 ? SecondaryWindow::Equipment : SecondaryWindow::SystemUnit;
}

inline constexpr int ItemIndex(ItemRef item) {
    return (item.category - 1) * kRowsPerCategory + (item.row - 1);
}

// The value a score text adds: the empty text adds nothing; the texts that occur are digits.
inline std::int64_t ModelValue(const std::string& text) {
    std::int64_t value = 0;
    for (char digit : text) {
        value = value * 10 + (digit - '0');
    }
    return value;
}

// Events worth seeing in a long run, beside the plain count of each kind of input.
enum class Path {
    LevelFiveSelected,
    PlayAgain,          // Done case 5: the total cleared
    DoneWrapped,        // Done case 0: nothing happens
    CatalogueReopened,  // Show of a catalogue window closed earlier
    TickWhileHidden,    // a tick while the total is not on screen
    TickDefaultScores,  // a tick in an instance that no level selection has written
    StartQuizMidGame,   // "НАЧТЬ ИГРУ" after the game has begun
    SelectWhileShown,   // a level selection while a catalogue window is on screen
    InfoReopened,       // Help or About opened again after being closed
};
inline constexpr int kPathCount = 9;
inline constexpr std::array<std::string_view, kPathCount> kPathNames{
    "level 5 selected",        "Играть снова (Done case 5)",
    "Done wrapped (case 0)",   "catalogue reopened",
    "tick while total hidden", "tick on default scores",
    "НАЧТЬ ИГРУ mid-game",     "level selected over shown catalogue",
    "help/about reopened"};

struct Coverage {
    std::array<std::uint64_t, kInputKindCount> inputs{};
    std::array<std::uint64_t, kPathCount> paths{};

    void Count(Path path) { ++paths[static_cast<int>(path)]; }
    std::uint64_t Of(Path path) const { return paths[static_cast<int>(path)]; }
    std::uint64_t Of(InputKind kind) const { return inputs[IndexOf(kind)]; }
};

class QuizModel {
  public:
    struct Flags {
        bool visible = false;
        bool enabled = true;
    };

    struct Window {
        SlotState slot = SlotState::Absent;
        std::uint64_t generation = 0;  // how many instances this slot has had
        bool everDiscarded = false;
        bool levelWritten = false;  // a level selection wrote into this instance
        std::array<std::string, kCategoryCount * kRowsPerCategory> scores{};
        std::array<bool, kCategoryCount * kRowsPerCategory> ticked{};
        std::array<bool, kCategoryCount> locked{};
    };

    QuizModel() {
        for (MainControl control :
             {MainControl::StartGame, MainControl::HelpButton, MainControl::LeftBar,
              MainControl::AboutButton, MainControl::RightBar, MainControl::MaxScoreNote,
              MainControl::Title}) {
            At(control).visible = true;
        }
        At(MainControl::LeftBar).enabled = false;
        At(MainControl::RightBar).enabled = false;
        for (const ModelLevel& level : kModelLevels) {
            At(level.levelButton) = {true, false};
        }
    }

    bool Pressable(MainControl control) const { return At(control).visible && At(control).enabled; }

    // What the input does now, by the model's rules.
    InputKind KindOf(const Input& input) const {
        return std::visit(Overloaded{
                              [this](PressInput press) { return KindOfPress(press.control); },
                              [this](TickInput tick) {
                                  const Window& window = Of(WindowOfCategory(tick.item.category));
                                  return window.slot == SlotState::Shown &&
                                                 !window.locked[tick.item.category - 1] &&
                                                 !window.ticked[ItemIndex(tick.item)]
                                             ? InputKind::Tick
                                             : InputKind::Refused;
                              },
                              [this](CloseInput close) {
                                  return Of(close.window).slot == SlotState::Shown
                                             ? InputKind::Close
                                             : InputKind::Refused;
                              },
                          },
                          input);
    }

    InputKind KindOfPress(MainControl control) const {
        if (!Pressable(control)) {
            return InputKind::Refused;
        }
        if (control == MainControl::StartGame) {
            return InputKind::StartQuiz;
        }
        if (control == MainControl::DoneButton) {
            return InputKind::Done;
        }
        for (const ModelLevel& level : kModelLevels) {
            if (control == level.levelButton) {
                return InputKind::SelectLevel;
            }
            if (control == level.startButton) {
                return InputKind::StartLevel;
            }
        }
        for (const ModelOpener& opener : kModelOpeners) {
            if (control == opener.button) {
                return InputKind::Show;
            }
        }
        // A label, a picture or a bar does nothing.
        return InputKind::Refused;
    }

    // Every input the screen allows now, grouped by kind in the order of InputKind.
    std::vector<Input> Allowed() const {
        std::vector<Input> allowed;
        allowed.reserve(32);
        if (Pressable(MainControl::StartGame)) {
            allowed.push_back(PressInput(MainControl::StartGame));
        }
        for (const ModelLevel& level : kModelLevels) {
            if (Pressable(level.levelButton)) {
                allowed.push_back(PressInput(level.levelButton));
            }
        }
        for (const ModelLevel& level : kModelLevels) {
            if (Pressable(level.startButton)) {
                allowed.push_back(PressInput(level.startButton));
            }
        }
        if (Pressable(MainControl::DoneButton)) {
            allowed.push_back(PressInput(MainControl::DoneButton));
        }
        for (const ModelOpener& opener : kModelOpeners) {
            if (Pressable(opener.button)) {
                allowed.push_back(PressInput(opener.button));
            }
        }
        for (int category = 1; category <= kCategoryCount; ++category) {
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const Input tick = TickInput({category, row});
                if (KindOf(tick) == InputKind::Tick) {
                    allowed.push_back(tick);
                }
            }
        }
        for (SecondaryWindow window : kSecondaryWindows) {
            if (Of(window).slot == SlotState::Shown) {
                allowed.push_back(CloseInput(window));
            }
        }
        return allowed;
    }

    // Inputs that must change nothing now: presses that do nothing, ticks the rules refuse,
    // closes of windows not on screen.
    std::vector<Input> Refused() const {
        std::vector<Input> refused;
        for (int c = 0; c < kMainControlCount; ++c) {
            const Input press = PressInput(static_cast<MainControl>(c));
            if (KindOf(press) == InputKind::Refused) {
                refused.push_back(press);
            }
        }
        for (int category = 1; category <= kCategoryCount; ++category) {
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const Input tick = TickInput({category, row});
                if (KindOf(tick) == InputKind::Refused) {
                    refused.push_back(tick);
                }
            }
        }
        for (SecondaryWindow window : kSecondaryWindows) {
            if (KindOf(CloseInput(window)) == InputKind::Refused) {
                refused.push_back(CloseInput(window));
            }
        }
        return refused;
    }

    // What a player could do, and what the core must refuse: the random games through the core
    // choose among both.
    std::vector<Input> Offered() const {
        std::vector<Input> offered = Allowed();
        const std::vector<Input> refused = Refused();
        offered.insert(offered.end(), refused.begin(), refused.end());
        return offered;
    }

    // The window the last input opened, and whether it was on screen already (then it only comes
    // to the front).
    struct Opened {
        SecondaryWindow window;
        bool wasShown;
    };

    void Apply(const Input& input) {
        const InputKind kind = KindOf(input);
        ++coverage_.inputs[IndexOf(kind)];
        lastOpened_.reset();
        switch (kind) {
            case InputKind::StartQuiz:
                if (doneCount_ != 0 || !At(MainControl::Title).visible) {
                    coverage_.Count(Path::StartQuizMidGame);
                }
                At(MainControl::LevelButton1).enabled = true;
                break;
            case InputKind::SelectLevel:
                SelectLevel(LevelOfButton(ControlOf(input), &ModelLevel::levelButton));
                break;
            case InputKind::StartLevel: {
                const ModelLevel& level =
                    kModelLevels[LevelOfButton(ControlOf(input), &ModelLevel::startButton) - 1];
                for (MainControl control : kPlayControls) {
                    At(control).visible = true;
                }
                At(level.picture).visible = false;
                At(level.startButton).visible = false;
                At(MainControl::TaskLine).visible = false;
                windowCaption_ = level.prompt;
                break;
            }
            case InputKind::Done:
                Done();
                break;
            case InputKind::Show: {
                const SecondaryWindow opened = WindowOf(input);
                Window& window = Of(opened);
                if (window.slot == SlotState::Absent) {
                    if (window.everDiscarded) {
                        coverage_.Count(ShowsTheCatalogue(opened) ? Path::CatalogueReopened
                                                                  : Path::InfoReopened);
                    }
                    Create(window);
                }
                lastOpened_ = Opened{opened, window.slot == SlotState::Shown};
                window.slot = SlotState::Shown;
                break;
            }
            case InputKind::Tick: {
                const ItemRef item = ItemOf(input);
                Window& window = Of(WindowOfCategory(item.category));
                const int index = ItemIndex(item);
                window.ticked[index] = true;
                window.locked[item.category - 1] = true;
                total_ += ModelValue(window.scores[index]);
                if (!At(MainControl::Total).visible) {
                    coverage_.Count(Path::TickWhileHidden);
                }
                if (!window.levelWritten) {
                    coverage_.Count(Path::TickDefaultScores);
                }
                break;
            }
            case InputKind::Close: {
                Window& window = Of(WindowOf(input));
                window.slot = SlotState::Absent;
                window.everDiscarded = true;
                break;
            }
            case InputKind::Refused:
                break;
        }
    }

    const Flags& At(MainControl control) const { return controls_[IndexOf(control)]; }
    const Window& Of(SecondaryWindow window) const { return windows_[IndexOf(window)]; }
    std::int64_t Total() const { return total_; }
    int DoneCount() const { return doneCount_; }
    const std::string& DoneCaption() const { return doneCaption_; }
    const std::string& TaskLine() const { return taskLine_; }
    const std::string& WindowCaption() const { return windowCaption_; }
    const Coverage& Counts() const { return coverage_; }
    const std::optional<Opened>& LastOpened() const { return lastOpened_; }

  private:
    Flags& At(MainControl control) { return controls_[IndexOf(control)]; }
    Window& Of(SecondaryWindow window) { return windows_[IndexOf(window)]; }

    static int LevelOfButton(MainControl control, MainControl ModelLevel::*button) {
        for (int level = 1; level <= 5; ++level) {
            if (kModelLevels[level - 1].*button == control) {
                return level;
            }
        }
        return 0;
    }

    void Create(Window& window) {
        window.slot = SlotState::Hidden;
        ++window.generation;
        window.levelWritten = false;
        window.scores.fill("");
        window.ticked.fill(false);
        window.locked.fill(false);
        if (&window == &Of(SecondaryWindow::Equipment)) {
            window.scores[ItemIndex({1, 1})] = "10";
        }
    }

    void SelectLevel(int number) {
        const ModelLevel& level = kModelLevels[number - 1];
        if (number == 5) {
            coverage_.Count(Path::LevelFiveSelected);
        }
        if (Of(SecondaryWindow::Equipment).slot == SlotState::Shown ||
            Of(SecondaryWindow::SystemUnit).slot == SlotState::Shown) {
            coverage_.Count(Path::SelectWhileShown);
        }
        if (number == 1) {
            At(MainControl::Title).visible = false;
        } else {
            const ModelLevel& previous = kModelLevels[number - 2];
            if (number == 5) {
                doneCaption_ = kPlayAgainCaption;
            }
            for (MainControl control : kPlayControls) {
                At(control).visible = false;
            }
            At(previous.picture).visible = false;
            At(previous.startButton).visible = false;
        }
        At(level.picture).visible = true;
        At(level.startButton).visible = true;
        At(MainControl::TaskLine).visible = true;
        taskLine_ = level.prompt;

        for (SecondaryWindow which : {SecondaryWindow::Equipment, SecondaryWindow::SystemUnit}) {
            Window& window = Of(which);
            if (window.slot == SlotState::Absent) {
                Create(window);
            }
            window.levelWritten = true;
        }
        for (int category = 1; category <= kCategoryCount; ++category) {
            Window& window = Of(WindowOfCategory(category));
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const ItemRef item{category, row};
                window.scores[ItemIndex(item)] = std::to_string(LevelTable::ScoreOf(number, item));
            }
        }
    }

    void Done() {
        doneCount_ = doneCount_ == 5 ? 0 : doneCount_ + 1;
        if (doneCount_ == 0) {
            coverage_.Count(Path::DoneWrapped);
            return;
        }
        for (MainControl control : kPlayControls) {
            At(control).visible = false;
        }
        if (doneCount_ < 5) {
            At(kModelLevels[doneCount_].levelButton).enabled = true;
            At(kModelLevels[doneCount_ - 1].levelButton).enabled = false;
            return;
        }
        coverage_.Count(Path::PlayAgain);
        total_ = 0;
        At(MainControl::LevelButton5).enabled = false;
        doneCaption_ = kDoneCaption;
    }

    std::array<Flags, kMainControlCount> controls_{};
    std::array<Window, kSecondaryWindowCount> windows_{};
    std::int64_t total_ = 0;
    int doneCount_ = 0;
    std::string doneCaption_{kDoneCaption};
    std::string taskLine_;
    std::string windowCaption_{kMainWindowTitle};
    Coverage coverage_;
    std::optional<Opened> lastOpened_;
};

// ---------------------------------------------------------------------------------------------
// Driving the core

// Compares the core with the model after each input. It remembers the serial of every live
// instance, so that an instance replaced behind the model's back, or a serial handed out
// twice, shows up.
class CoreChecker {
  public:
    // The first disagreement found, or nothing when the core agrees with the model.
    std::optional<std::string> Check(const QuizModel& model, const MainWindowState& state,
                                     const WindowRegistry& registry) {
        if (state.doneCount < 0 || state.doneCount > 5) {
            return "done counter out of 0..5: " + std::to_string(state.doneCount);
        }
        if (state.doneCount != model.DoneCount()) {
            return "done counter " + std::to_string(state.doneCount) + ", expected " +
                   std::to_string(model.DoneCount());
        }
        if (state.total != model.Total()) {
            return "total " + std::to_string(state.total) + ", expected " +
                   std::to_string(model.Total());
        }
        for (int c = 0; c < kMainControlCount; ++c) {
            const auto control = static_cast<MainControl>(c);
            const QuizModel::Flags& expected = model.At(control);
            if (state.IsVisible(control) != expected.visible ||
                state.IsEnabled(control) != expected.enabled) {
                return std::string(NameOf(control)) + " visible/enabled " +
                       std::to_string(state.IsVisible(control)) + "/" +
                       std::to_string(state.IsEnabled(control)) + ", expected " +
                       std::to_string(expected.visible) + "/" + std::to_string(expected.enabled);
            }
        }
        if (state.doneCaption != model.DoneCaption()) {
            return "Done caption \"" + std::string(state.doneCaption) + "\", expected \"" +
                   model.DoneCaption() + "\"";
        }
        if (state.taskLine != model.TaskLine()) {
            return "task line \"" + std::string(state.taskLine) + "\", expected \"" +
                   model.TaskLine() + "\"";
        }
        if (state.windowCaption != model.WindowCaption()) {
            return "window caption \"" + std::string(state.windowCaption) + "\", expected \"" +
                   model.WindowCaption() + "\"";
        }
        // Only const calls: checking never creates a window.
        for (int w = 0; w < kSecondaryWindowCount; ++w) {
            const auto window = static_cast<SecondaryWindow>(w);
            if (auto failure = CheckWindow(window, model, registry)) {
                return std::string(NameOf(window)) + ": " + *failure;
            }
        }
        return std::nullopt;
    }

  private:
    struct Seen {
        std::uint64_t generation = 0;
        std::uint64_t serial = 0;
        std::uint64_t shownStamp = 0;
    };

    std::optional<std::string> CheckWindow(SecondaryWindow which, const QuizModel& model,
                                           const WindowRegistry& registry) {
        const QuizModel::Window& expected = model.Of(which);
        const SlotState slot = registry.StateOf(which);
        if (slot != expected.slot) {
            return "slot state " + std::to_string(static_cast<int>(slot)) + ", expected " +
                   std::to_string(static_cast<int>(expected.slot));
        }
        const WindowInstance* instance = registry.Find(which);
        if (slot == SlotState::Absent) {
            if (instance != nullptr) {
                return std::string("an instance is found in an absent slot");
            }
            return std::nullopt;
        }
        if (instance == nullptr) {
            return std::string("no instance in a present slot");
        }
        Seen& seen = seen_[IndexOf(which)];
        if (seen.generation != expected.generation) {
            if (instance->serial <= highestSerial_) {
                return "new instance has serial " + std::to_string(instance->serial) +
                       ", not above the " + std::to_string(highestSerial_) + " handed out before";
            }
            highestSerial_ = instance->serial;
            seen = {expected.generation, instance->serial, 0};
        } else if (instance->serial != seen.serial) {
            return "instance changed from serial " + std::to_string(seen.serial) + " to " +
                   std::to_string(instance->serial) + " without being closed";
        }
        // The stamp moves on exactly when the player opens the window, past every stamp before.
        const bool opened = model.LastOpened() && model.LastOpened()->window == which;
        if (opened) {
            if (instance->shownStamp <= highestStamp_) {
                return "opened with the stamp " + std::to_string(instance->shownStamp) +
                       ", not above the " + std::to_string(highestStamp_) + " before";
            }
            highestStamp_ = instance->shownStamp;
            seen.shownStamp = instance->shownStamp;
        } else if (instance->shownStamp != seen.shownStamp) {
            return "shown stamp changed from " + std::to_string(seen.shownStamp) + " to " +
                   std::to_string(instance->shownStamp) + " without being opened";
        }
        if (!ShowsTheCatalogue(which)) {
            if (instance->catalogue) {
                return std::string("an information window holds item state");
            }
            return std::nullopt;
        }
        if (!instance->catalogue || instance->catalogue->Window() != which) {
            return std::string("a catalogue window without its own item state");
        }
        return CheckItems(*instance->catalogue, expected);
    }

    static std::optional<std::string> CheckItems(const CatalogueWindowState& items,
                                                 const QuizModel::Window& expected) {
        for (int category = 1; category <= kCategoryCount; ++category) {
            if (WindowOfCategory(category) != items.Window()) {
                continue;
            }
            const auto where = [category](int row) {
                return "category " + std::to_string(category) +
                       (row != 0 ? " row " + std::to_string(row) : std::string());
            };
            int enabled = 0;
            int ticked = 0;
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const ItemRef item{category, row};
                const int index = ItemIndex(item);
                enabled += items.IsEnabled(item) ? 1 : 0;
                ticked += items.IsTicked(item) ? 1 : 0;
                if (items.IsTicked(item) != expected.ticked[index]) {
                    return where(row) + " ticked " + std::to_string(items.IsTicked(item)) +
                           ", expected " + std::to_string(expected.ticked[index]);
                }
                const std::optional<Score> score = items.GetScore(item);
                const std::string scoreText = score ? std::to_string(*score) : "";
                if (scoreText != expected.scores[index]) {
                    return where(row) + " score \"" + scoreText + "\", expected \"" +
                           expected.scores[index] + "\"";
                }
            }
            if (enabled != 0 && enabled != kRowsPerCategory) {
                return where(0) + " has " + std::to_string(enabled) + " of its items enabled";
            }
            if (ticked > 1) {
                return where(0) + " holds " + std::to_string(ticked) + " ticks";
            }
            if (ticked == 1 && enabled != 0) {
                return where(0) + " is ticked but still open";
            }
            if ((enabled == 0) != expected.locked[category - 1]) {
                return where(0) + (enabled == 0 ? " is locked" : " is open") + ", expected " +
                       (expected.locked[category - 1] ? "locked" : "open");
            }
        }
        return std::nullopt;
    }

    std::array<Seen, kSecondaryWindowCount> seen_{};
    std::uint64_t highestSerial_ = 0;
    std::uint64_t highestStamp_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Choosing inputs

// How often each kind of input is chosen when it is on offer, relative to the others. Ticks
// come often so that windows fill up; closes seldom, so that a window collects several ticks;
// "НАЧТЬ ИГРУ" rarely, as it matters mostly in the middle of a game; refused inputs now and then,
// enough to reach each way of refusing.
using KindWeights = std::array<unsigned, kInputKindCount>;
inline constexpr KindWeights kDefaultWeights{1, 3, 6, 3, 3, 14, 2, 2};

// A kind first, by weight among the kinds on offer, then one of its inputs, evenly.
template <typename Random>
Input PickWeighted(const QuizModel& model, std::span<const Input> allowed, Random& random,
                   const KindWeights& weights = kDefaultWeights) {
    std::array<std::size_t, kInputKindCount> count{};
    for (const Input& input : allowed) {
        ++count[IndexOf(model.KindOf(input))];
    }
    unsigned sum = 0;
    for (int k = 0; k < kInputKindCount; ++k) {
        sum += count[k] != 0 ? weights[k] : 0;
    }
    unsigned draw = std::uniform_int_distribution<unsigned>(0, sum - 1)(random);
    int kind = 0;
    for (;; ++kind) {
        const unsigned weight = count[kind] != 0 ? weights[kind] : 0;
        if (draw < weight) {
            break;
        }
        draw -= weight;
    }
    std::size_t which = std::uniform_int_distribution<std::size_t>(0, count[kind] - 1)(random);
    for (const Input& input : allowed) {
        if (IndexOf(model.KindOf(input)) == kind && which-- == 0) {
            return input;
        }
    }
    return allowed.front();  // not reached: the chosen kind is on offer
}

// From bytes: one byte chooses the kind among those on offer, and where the kind offers more
// than one input, the next byte chooses among them. Returns nothing once the bytes run out.
class BytePicker {
  public:
    explicit BytePicker(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<Input> Pick(const QuizModel& model, std::span<const Input> allowed) {
        std::array<std::size_t, kInputKindCount> count{};
        int kinds = 0;
        for (const Input& input : allowed) {
            kinds += count[IndexOf(model.KindOf(input))]++ == 0 ? 1 : 0;
        }
        if (at_ >= bytes_.size() || kinds == 0) {
            return std::nullopt;
        }
        int nth = bytes_[at_++] % kinds;
        int kind = 0;
        for (;; ++kind) {
            if (count[kind] != 0 && nth-- == 0) {
                break;
            }
        }
        std::size_t which = 0;
        if (count[kind] > 1) {
            if (at_ >= bytes_.size()) {
                return std::nullopt;
            }
            which = bytes_[at_++] % count[kind];
        }
        for (const Input& input : allowed) {
            if (IndexOf(model.KindOf(input)) == kind && which-- == 0) {
                return input;
            }
        }
        return std::nullopt;  // not reached
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// ---------------------------------------------------------------------------------------------
// A whole game

// A fresh program: a new controller, model and checker, played step by step.
class Game {
  public:
    // What a player could do now, and what the core must refuse.
    std::vector<Input> Offered() const { return model_.Offered(); }

    // Plays one input on both sides; the first disagreement, if any.
    std::optional<std::string> Play(const Input& input) {
        model_.Apply(input);
        quiz_.Apply(input);
        return CheckNow();
    }

    std::optional<std::string> CheckNow() {
        return checker_.Check(model_, quiz_.State(), quiz_.Registry());
    }

    const QuizModel& Model() const { return model_; }
    const QuizController& Quiz() const { return quiz_; }
    // The core itself, for tests that change it behind the model's back.
    QuizController& Quiz() { return quiz_; }

  private:
    QuizController quiz_;
    QuizModel model_;
    CoreChecker checker_;
};

// Plays the inputs that the bytes choose from a fresh start; the first disagreement, with the
// step and the input it came after.
inline std::optional<std::string> ReplayBytes(std::span<const std::uint8_t> bytes,
                                              Coverage* coverage = nullptr) {
    Game game;
    std::optional<std::string> failure = game.CheckNow();
    BytePicker picker(bytes);
    for (std::size_t step = 1; !failure; ++step) {
        const std::vector<Input> offered = game.Offered();
        const std::optional<Input> input = picker.Pick(game.Model(), offered);
        if (!input) {
            break;
        }
        if (auto found = game.Play(*input)) {
            failure =
                "step " + std::to_string(step) + ", after " + Describe(*input) + ": " + *found;
        }
    }
    if (coverage != nullptr) {
        *coverage = game.Model().Counts();
    }
    return failure;
}

}  // namespace kvarcelot::model
