#include "quiz_controller.h"

#include <array>
#include <cstdint>
#include <limits>
#include <variant>

#include "catalogue.h"
#include "level_table.h"
#include "misuse.h"

namespace kvarcelot {
namespace {

// The controls that "Начать" shows and Done hides: the two catalogue buttons, Done, and the
// total with its label.
constexpr std::array kLevelControls{MainControl::SystemUnitButton, MainControl::EquipmentButton,
                                    MainControl::DoneButton, MainControl::ScoreCaption,
                                    MainControl::Total};

void SetLevelControlsVisible(MainWindowState& state, bool visible) {
    for (MainControl control : kLevelControls) {
        state.SetVisible(control, visible);
    }
}

// Done counts its presses, one case per level: each but the last opens the next level, the
// last clears the total, and the press after it starts the count again.
constexpr std::int16_t kLastDoneCase = kLevelCount;

// What a press on each control does: the verb and, for a level's two buttons, the level, for a
// window's button, the window. Made once from the level table and the window openers, so that a
// press looks its rule up instead of searching for it.
struct PressRule {
    enum class Verb : std::uint8_t { None, StartQuiz, SelectLevel, StartLevel, Done, Open };
    Verb verb = Verb::None;
    std::uint8_t level = 0;
    SecondaryWindow window{};
};

const std::array<PressRule, kMainControlCount>& PressRules() {
    static const auto rules = [] {
        std::array<PressRule, kMainControlCount> made{};
        made[IndexOf(MainControl::StartGame)] = {PressRule::Verb::StartQuiz};
        made[IndexOf(MainControl::DoneButton)] = {PressRule::Verb::Done};
        for (int level = 1; level <= kLevelCount; ++level) {
            const auto number = static_cast<std::uint8_t>(level);
            made[IndexOf(LevelTable::Level(level).levelButton)] = {PressRule::Verb::SelectLevel,
                                                                   number};
            made[IndexOf(LevelTable::Level(level).startButton)] = {PressRule::Verb::StartLevel,
                                                                   number};
        }
        for (const WindowOpener& opener : kWindowOpeners) {
            made[IndexOf(opener.button)] = {PressRule::Verb::Open, 0, opener.window};
        }
        return made;
    }();
    return rules;
}

}  // namespace

void QuizController::Apply(Input input) {
    // Kind by kind rather than through std::visit, whose table of calls costs an input more than
    // most rules take.
    if (const auto* press = std::get_if<PressInput>(&input)) {
        Take(*press);
    } else if (const auto* tick = std::get_if<TickInput>(&input)) {
        Take(*tick);
    } else if (const auto* close = std::get_if<CloseInput>(&input)) {
        Take(*close);
    }
}

void QuizController::Take(CloseInput close) {
    if (registry_.StateOf(close.window) == SlotState::Shown) {
        registry_.Discard(close.window);
    }
}

void QuizController::Take(PressInput press) {
    const MainControl control = press.control;
    if (IndexOf(control) < 0 || IndexOf(control) >= kMainControlCount) {
        RefuseMisuse("QuizController::Apply", "no control of the main window has the number ",
                     IndexOf(control));
    }
    if (!state_.IsVisible(control) || !state_.IsEnabled(control)) {
        return;
    }
    const PressRule rule = PressRules()[IndexOf(control)];
    switch (rule.verb) {
        case PressRule::Verb::StartQuiz:
            StartQuiz();
            break;
        case PressRule::Verb::SelectLevel:
            SelectLevel(rule.level);
            break;
        case PressRule::Verb::StartLevel:
            StartLevel(rule.level);
            break;
        case PressRule::Verb::Done:
            Done();
            break;
        case PressRule::Verb::Open:
            Open(rule.window);
            break;
        case PressRule::Verb::None:
            // Labels, pictures and the bars do nothing.
            break;
    }
}

void QuizController::Take(TickInput tick) {
    const ItemRef item = tick.item;
    if (!IsItem(item)) {
        RefuseMisuse("QuizController::Apply", "no product is in category ", item.category, ", row ",
                     item.row);
    }
    WindowInstance* shown = registry_.FindShown(Catalogue::WindowOf(item.category));
    if (shown != nullptr && shown->catalogue->Tick(item)) {
        AddScore(shown->catalogue->GetScore(item).value_or(0));
    }
}

void QuizController::AddScore(Score score) {
    // Scores are never negative; the sum stops at the top of the range rather than wrap.
    constexpr Score kMost = std::numeric_limits<Score>::max();
    state_.total = state_.total > kMost - score ? kMost : state_.total + score;
}

void QuizController::StartQuiz() {
    state_.SetEnabled(MainControl::LevelButton1, true);
}

void QuizController::SelectLevel(int level) {
    const LevelDefinition& chosen = LevelTable::Level(level);
    if (level == 1) {
        state_.SetVisible(MainControl::Title, false);
        state_.SetVisible(chosen.picture, true);
        state_.SetVisible(chosen.startButton, true);
        state_.SetVisible(MainControl::TaskLine, true);
        state_.taskLine = chosen.prompt;
    } else {
        const LevelDefinition& previous = LevelTable::Level(level - 1);
        if (level == kLevelCount) {
            state_.doneCaption = kPlayAgainCaption;
        }
        SetLevelControlsVisible(state_, false);
        state_.SetVisible(MainControl::TaskLine, true);
        state_.taskLine = chosen.prompt;
        state_.SetVisible(previous.picture, false);
        state_.SetVisible(previous.startButton, false);
        state_.SetVisible(chosen.picture, true);
        state_.SetVisible(chosen.startButton, true);
    }

    for (SecondaryWindow window : kCatalogueWindows) {
        CatalogueWindowState& items = *registry_.Obtain(window).catalogue;
        for (int category : Catalogue::CategoriesOf(window)) {
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const ItemRef item{category, row};
                items.SetScore(item, LevelTable::ScoreOf(level, item));
            }
        }
    }
}

void QuizController::StartLevel(int level) {
    const LevelDefinition& started = LevelTable::Level(level);
    // This brings Done into view, and a press on Done is what moves the game to the next level.
    SetLevelControlsVisible(state_, true);
    state_.SetVisible(started.picture, false);
    state_.SetVisible(started.startButton, false);
    state_.SetVisible(MainControl::TaskLine, false);
    state_.windowCaption = started.prompt;
}

void QuizController::Done() {
    ++state_.doneCount;
    if (state_.doneCount > kLastDoneCase) {
        state_.doneCount = 0;
    }
    const int doneCase = state_.doneCount;
    if (doneCase == 0) {
        return;
    }
    if (doneCase < kLastDoneCase) {
        state_.SetEnabled(LevelTable::Level(doneCase + 1).levelButton, true);
        state_.SetEnabled(LevelTable::Level(doneCase).levelButton, false);
        SetLevelControlsVisible(state_, false);
        return;
    }
    state_.total = 0;
    SetLevelControlsVisible(state_, false);
    state_.SetEnabled(LevelTable::Level(kLevelCount).levelButton, false);
    state_.doneCaption = kDoneCaption;
}

void QuizController::Open(SecondaryWindow window) {
    registry_.Show(window);
}

}  // namespace kvarcelot
