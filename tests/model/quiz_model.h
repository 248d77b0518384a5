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
#include <vector>

#include "item_ref.h"
#include "level_table.h"
#include "main_window_state.h"
#include "quiz_controller.h"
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
// Inputs

enum class InputKind { StartQuiz, SelectLevel, StartLevel, Done, Show, Tick, Close };
inline constexpr int kInputKindCount = 7;
inline constexpr std::array<std::string_view, kInputKindCount> kInputKindNames{
    "StartQuiz", "SelectLevel", "StartLevel", "Done", "Show", "Tick", "Close"};

constexpr int IndexOf(InputKind kind) {
    return static_cast<int>(kind);
}

// One press or tick that the player can make.
struct Input {
    InputKind kind = InputKind::StartQuiz;
    int level = 0;                                    // SelectLevel, StartLevel
    SecondaryWindow window = SecondaryWindow::Form2;  // Show, Tick, Close
    ItemRef item{};                                   // Tick

    friend bool operator==(const Input&, const Input&) = default;
};

inline constexpr std::array<std::string_view, 4> kSlotChangeNames{"Created", "Shown", "Raised",
                                                                  "Discarded"};

inline constexpr std::array<std::string_view, kMainControlCount> kMainControlNames{
    "Command1",  "Command4",  "Command3",  "Command5",  "Command6",  "Label5",   "Label2",
    "Label3",    "Label4",    "Label1",    "Command29", "Command30", "Command2", "Command17",
    "Command21", "Command22", "Command27", "Command28", "Command7",  "Command9", "Command10",
    "Command13", "Command16", "Image1",    "Image3",    "Image4",    "Image7",   "Image8"};

inline constexpr std::array<std::string_view, kSecondaryWindowCount> kWindowNames{"Form2", "Form3",
                                                                                  "Form4", "Form5"};

inline std::string Describe(const Input& input) {
    std::string text(kInputKindNames[IndexOf(input.kind)]);
    switch (input.kind) {
        case InputKind::SelectLevel:
        case InputKind::StartLevel:
            text += "(" + std::to_string(input.level) + ")";
            break;
        case InputKind::Show:
        case InputKind::Close:
            text += "(" + std::string(kWindowNames[IndexOf(input.window)]) + ")";
            break;
        case InputKind::Tick:
            text += "(" + std::string(kWindowNames[IndexOf(input.window)]) + ", " +
                    std::to_string(input.item.category) + "/" + std::to_string(input.item.row) +
                    ")";
            break;
        default:
            break;
    }
    return text;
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
    {MainControl::LevelButton1, MainControl::Picture1, MainControl::StartButton1, "Кварцелот для писателя"},
    {MainControl::LevelButton2, MainControl::Picture2, MainControl::StartButton2,
     "Кварцелот для офисного работника"},
    {MainControl::LevelButton3, MainControl::Picture3, MainControl::StartButton3,
     "Кварцелот для мультипликатора"},
    {MainControl::LevelButton4, MainControl::Picture4, MainControl::StartButton4, "Кварцелот для ДиДжея"},
    {MainControl::LevelButton5, MainControl::Picture5, MainControl::StartButton5,
     "Кварцелот для программиста"},
}};

struct ShowButton {
    MainControl button;
    SecondaryWindow window;
};

inline constexpr std::array<ShowButton, 4> kShowButtons{{
    {MainControl::EquipmentButton, SecondaryWindow::Form2},
    {MainControl::SystemUnitButton, SecondaryWindow::Form3},
    {MainControl::HelpButton, SecondaryWindow::Form4},
    {MainControl::AboutButton, SecondaryWindow::Form5},
}};

// "Начать" shows these and Done hides them; levels 2 to 5 hide them when selected.
inline constexpr std::array<MainControl, 5> kPlayControls{
    MainControl::SystemUnitButton, MainControl::EquipmentButton, MainControl::DoneButton, MainControl::ScoreCaption,
    MainControl::Total};

inline constexpr bool IsCatalogueWindow(SecondaryWindow window) {
    return window == SecondaryWindow::Form2 || window == SecondaryWindow::Form3;
}

// Form2 holds categories 1 to 4, Form3 categories 5 to 10.
inline constexpr SecondaryWindow WindowOfCategory(int category) {
    return category <= 4 ? SecondaryWindow::Form2 : SecondaryWindow::Form3;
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

    // Every input the screen allows now, grouped by kind in the order of InputKind.
    std::vector<Input> Allowed() const {
        std::vector<Input> allowed;
        allowed.reserve(32);
        if (Pressable(MainControl::StartGame)) {
            allowed.push_back({InputKind::StartQuiz});
        }
        for (int level = 1; level <= 5; ++level) {
            if (Pressable(kModelLevels[level - 1].levelButton)) {
                allowed.push_back({InputKind::SelectLevel, level});
            }
        }
        for (int level = 1; level <= 5; ++level) {
            if (Pressable(kModelLevels[level - 1].startButton)) {
                allowed.push_back({InputKind::StartLevel, level});
            }
        }
        if (Pressable(MainControl::DoneButton)) {
            allowed.push_back({InputKind::Done});
        }
        for (const ShowButton& show : kShowButtons) {
            if (Pressable(show.button)) {
                allowed.push_back({InputKind::Show, 0, show.window});
            }
        }
        for (int category = 1; category <= kCategoryCount; ++category) {
            const SecondaryWindow window = WindowOfCategory(category);
            const Window& shown = Of(window);
            if (shown.slot != SlotState::Shown || shown.locked[category - 1]) {
                continue;
            }
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                if (!shown.ticked[ItemIndex({category, row})]) {
                    allowed.push_back({InputKind::Tick, 0, window, {category, row}});
                }
            }
        }
        for (int w = 0; w < kSecondaryWindowCount; ++w) {
            if (windows_[w].slot == SlotState::Shown) {
                allowed.push_back({InputKind::Close, 0, static_cast<SecondaryWindow>(w)});
            }
        }
        return allowed;
    }

    // What a slot change that the registry reports looks like.
    struct Change {
        SecondaryWindow window;
        SlotChange change;
        friend bool operator==(const Change&, const Change&) = default;
    };

    void Apply(const Input& input) {
        ++coverage_.inputs[IndexOf(input.kind)];
        changes_.clear();
        switch (input.kind) {
            case InputKind::StartQuiz:
                if (doneCount_ != 0 || !At(MainControl::Title).visible) {
                    coverage_.Count(Path::StartQuizMidGame);
                }
                At(MainControl::LevelButton1).enabled = true;
                break;
            case InputKind::SelectLevel:
                SelectLevel(input.level);
                break;
            case InputKind::StartLevel: {
                const ModelLevel& level = kModelLevels[input.level - 1];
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
                Window& window = Of(input.window);
                if (window.slot == SlotState::Absent) {
                    if (window.everDiscarded) {
                        coverage_.Count(IsCatalogueWindow(input.window) ? Path::CatalogueReopened
                                                                        : Path::InfoReopened);
                    }
                    Create(window, input.window);
                }
                changes_.push_back({input.window, window.slot == SlotState::Shown
                                                      ? SlotChange::Raised
                                                      : SlotChange::Shown});
                window.slot = SlotState::Shown;
                break;
            }
            case InputKind::Tick: {
                Window& window = Of(input.window);
                const int index = ItemIndex(input.item);
                window.ticked[index] = true;
                window.locked[input.item.category - 1] = true;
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
                Window& window = Of(input.window);
                window.slot = SlotState::Absent;
                window.everDiscarded = true;
                changes_.push_back({input.window, SlotChange::Discarded});
                break;
            }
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
    // The slot changes that the last input brings, in the order the registry reports them.
    const std::vector<Change>& Changes() const { return changes_; }

  private:
    Flags& At(MainControl control) { return controls_[IndexOf(control)]; }
    Window& Of(SecondaryWindow window) { return windows_[IndexOf(window)]; }

    void Create(Window& window, SecondaryWindow which) {
        changes_.push_back({which, SlotChange::Created});
        window.slot = SlotState::Hidden;
        ++window.generation;
        window.levelWritten = false;
        window.scores.fill("");
        window.ticked.fill(false);
        window.locked.fill(false);
        if (which == SecondaryWindow::Form2) {
            window.scores[ItemIndex({1, 1})] = "10";
        }
    }

    void SelectLevel(int number) {
        const ModelLevel& level = kModelLevels[number - 1];
        if (number == 5) {
            coverage_.Count(Path::LevelFiveSelected);
        }
        if (Of(SecondaryWindow::Form2).slot == SlotState::Shown ||
            Of(SecondaryWindow::Form3).slot == SlotState::Shown) {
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

        for (SecondaryWindow which : {SecondaryWindow::Form2, SecondaryWindow::Form3}) {
            Window& window = Of(which);
            if (window.slot == SlotState::Absent) {
                Create(window, which);
            }
            window.levelWritten = true;
        }
        for (int category = 1; category <= kCategoryCount; ++category) {
            Window& window = Of(WindowOfCategory(category));
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const ItemRef item{category, row};
                window.scores[ItemIndex(item)] = std::to_string(LevelTable::Score(number, item));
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
    std::vector<Change> changes_;
};

// ---------------------------------------------------------------------------------------------
// Driving the core

// The input as the screen passes it on: a button press calls its verb; a tick marks the box in
// the window's own state and then calls Pick with that state; a close discards the window.
inline void ApplyToCore(const Input& input, QuizController& quiz) {
    WindowRegistry& registry = quiz.Registry();
    switch (input.kind) {
        case InputKind::StartQuiz:
            quiz.StartQuiz();
            break;
        case InputKind::SelectLevel:
            quiz.SelectLevel(input.level);
            break;
        case InputKind::StartLevel:
            quiz.StartLevel(input.level);
            break;
        case InputKind::Done:
            quiz.Done();
            break;
        case InputKind::Show:
            registry.Show(input.window);
            break;
        case InputKind::Tick: {
            CatalogueWindowState& state = *registry.Find(input.window)->catalogue;
            state.MarkTicked(input.item);
            quiz.Pick(state, input.item.category, input.item.row);
            break;
        }
        case InputKind::Close:
            registry.Discard(input.window);
            break;
    }
}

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
        const std::string expectedTotal = std::to_string(model.Total());
        if (state.total != expectedTotal) {
            return "total \"" + state.total + "\", expected \"" + expectedTotal + "\"";
        }
        for (int c = 0; c < kMainControlCount; ++c) {
            const auto control = static_cast<MainControl>(c);
            const QuizModel::Flags& expected = model.At(control);
            if (state.IsVisible(control) != expected.visible ||
                state.IsEnabled(control) != expected.enabled) {
                return std::string(kMainControlNames[c]) + " visible/enabled " +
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
            if (auto failure = CheckWindow(static_cast<SecondaryWindow>(w), model, registry)) {
                return std::string(kWindowNames[w]) + ": " + *failure;
            }
        }
        return std::nullopt;
    }

  private:
    struct Seen {
        std::uint64_t generation = 0;
        std::uint64_t serial = 0;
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
            seen = {expected.generation, instance->serial};
        } else if (instance->serial != seen.serial) {
            return "instance changed from serial " + std::to_string(seen.serial) + " to " +
                   std::to_string(instance->serial) + " without being closed";
        }
        if (!IsCatalogueWindow(which)) {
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
                if (items.GetScoreText(item) != expected.scores[index]) {
                    return where(row) + " score text \"" + std::string(items.GetScoreText(item)) +
                           "\", expected \"" + expected.scores[index] + "\"";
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
};

// ---------------------------------------------------------------------------------------------
// Choosing inputs

// How often each kind of input is chosen when it is on offer, relative to the others. Ticks
// come often so that windows fill up; closes seldom, so that a window collects several ticks;
// "НАЧТЬ ИГРУ" rarely, as it matters mostly in the middle of a game.
using KindWeights = std::array<unsigned, kInputKindCount>;
inline constexpr KindWeights kDefaultWeights{1, 3, 6, 3, 3, 14, 2};

// A kind first, by weight among the kinds on offer, then one of its inputs, evenly.
template <typename Random>
Input PickWeighted(std::span<const Input> allowed, Random& random,
                   const KindWeights& weights = kDefaultWeights) {
    std::array<std::size_t, kInputKindCount> count{};
    for (const Input& input : allowed) {
        ++count[IndexOf(input.kind)];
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
        if (IndexOf(input.kind) == kind && which-- == 0) {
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

    std::optional<Input> Pick(std::span<const Input> allowed) {
        std::array<std::size_t, kInputKindCount> count{};
        int kinds = 0;
        for (const Input& input : allowed) {
            kinds += count[IndexOf(input.kind)]++ == 0 ? 1 : 0;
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
            if (IndexOf(input.kind) == kind && which-- == 0) {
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

// A fresh program: empty registry, new controller, model and checker, played step by step.
class Game final : private RegistryObserver {
  public:
    Game() : quiz_(registry_) { registry_.SetObserver(this); }
    ~Game() { registry_.SetObserver(nullptr); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::vector<Input> Allowed() const { return model_.Allowed(); }

    // Plays one input on both sides; the first disagreement, if any.
    std::optional<std::string> Play(const Input& input) {
        model_.Apply(input);
        changes_.clear();
        ApplyToCore(input, quiz_);
        if (!observed_) {
            observed_ = CheckChanges();
        }
        if (observed_) {
            return observed_;
        }
        return CheckNow();
    }

    std::optional<std::string> CheckNow() {
        return checker_.Check(model_, quiz_.State(), registry_);
    }

    const QuizModel& Model() const { return model_; }
    QuizController& Quiz() { return quiz_; }
    WindowRegistry& Registry() { return registry_; }

  private:
    // The window layer acts on each change as it is told, so the slot must already, or still,
    // hold the instance the change is about.
    void SlotChanged(SecondaryWindow window, SlotChange change) override {
        changes_.push_back({window, change});
        const SlotState slot = registry_.StateOf(window);
        const bool present = registry_.Find(window) != nullptr;
        const bool fits = change == SlotChange::Created ? slot == SlotState::Hidden && present
                                                        : slot == SlotState::Shown && present;
        if (!fits && !observed_) {
            observed_ = std::string(kWindowNames[IndexOf(window)]) + ": " +
                        std::string(kSlotChangeNames[static_cast<int>(change)]) +
                        " reported in slot state #" + std::to_string(static_cast<int>(slot)) +
                        (present ? "" : " without an instance");
        }
    }

    std::optional<std::string> CheckChanges() const {
        if (changes_ == model_.Changes()) {
            return std::nullopt;
        }
        const auto list = [](const std::vector<QuizModel::Change>& changes) {
            std::string text;
            for (const QuizModel::Change& change : changes) {
                text += " " + std::string(kWindowNames[IndexOf(change.window)]) + ":" +
                        std::string(kSlotChangeNames[static_cast<int>(change.change)]);
            }
            return text.empty() ? std::string(" none") : text;
        };
        return "slot changes reported:" + list(changes_) + "; expected:" + list(model_.Changes());
    }

    WindowRegistry registry_;
    QuizController quiz_;
    QuizModel model_;
    CoreChecker checker_;
    std::vector<QuizModel::Change> changes_;
    std::optional<std::string> observed_;
};

// Plays the inputs that the bytes choose from a fresh start; the first disagreement, with the
// step and the input it came after.
inline std::optional<std::string> ReplayBytes(std::span<const std::uint8_t> bytes,
                                              Coverage* coverage = nullptr) {
    Game game;
    std::optional<std::string> failure = game.CheckNow();
    BytePicker picker(bytes);
    for (std::size_t step = 1; !failure; ++step) {
        const std::vector<Input> allowed = game.Allowed();
        const std::optional<Input> input = picker.Pick(allowed);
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
