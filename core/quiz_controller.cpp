#include "quiz_controller.h"

#include <limits>

#include "catalogue.h"
#include "level_table.h"
#include "misuse.h"
#include "score_text.h"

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

// The level whose button, or whose "Начать" button, this is; 0 for any other control.
int LevelOf(MainControl control, MainControl LevelDefinition::*button) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (LevelTable::Level(level).*button == control) {
            return level;
        }
    }
    return 0;
}

}  // namespace

void QuizController::Apply(Input input) {
    switch (input.kind) {
        case Input::Kind::Press:
            Press(input.control);
            return;
        case Input::Kind::Tick:
            Tick(input.item);
            return;
        case Input::Kind::Open:
            registry_.Show(input.window);
            return;
        case Input::Kind::Close:
            if (registry_.StateOf(input.window) == SlotState::Shown) {
                registry_.Discard(input.window);
            }
            return;
    }
    RefuseMisuse("QuizController::Apply", "no input is of kind %d", static_cast<int>(input.kind));
}

void QuizController::Press(MainControl control) {
    if (IndexOf(control) < 0 || IndexOf(control) >= kMainControlCount) {
        RefuseMisuse("QuizController::Apply", "no control of the main window has the number %d",
                     IndexOf(control));
    }
    if (!state_.IsVisible(control) || !state_.IsEnabled(control)) {
        return;
    }
    if (control == MainControl::StartGame) {
        StartQuiz();
    } else if (control == MainControl::DoneButton) {
        Done();
    } else if (const int level = LevelOf(control, &LevelDefinition::levelButton); level != 0) {
        SelectLevel(level);
    } else if (const int level = LevelOf(control, &LevelDefinition::startButton); level != 0) {
        StartLevel(level);
    }
    // The other buttons open windows (Input::Open); labels and pictures do nothing.
}

void QuizController::Tick(ItemRef item) {
    if (!IsItem(item)) {
        RefuseMisuse("QuizController::Apply", "no product is in category %d, row %d", item.category,
                     item.row);
    }
    const SecondaryWindow window = Catalogue::WindowOf(item.category);
    if (registry_.StateOf(window) != SlotState::Shown) {
        return;
    }
    CatalogueWindowState& items = *registry_.Find(window)->catalogue;
    if (!items.IsEnabled(item) || items.IsTicked(item)) {
        return;
    }
    items.MarkTicked(item);
    Pick(items, item);
}

void QuizController::Pick(CatalogueWindowState& window, ItemRef item) {
    window.LockCategory(item.category);
    const Score added = ScoreValue(window.GetScoreText(item));
    const Score before = ScoreValue(state_.total);
    // Scores are never negative; the sum stops at the top of the range rather than wrap.
    constexpr Score kMost = std::numeric_limits<Score>::max();
    char digits[kScoreTextCapacity];
    state_.total = WriteScoreText(before > kMost - added ? kMost : before + added, digits);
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

    // Form2 holds categories 1 to 4 and so is obtained before Form3.
    for (CatalogueForm form : kCatalogueForms) {
        const SecondaryWindow window = AsSecondaryWindow(form);
        CatalogueWindowState& items = *registry_.Obtain(window).catalogue;
        for (int category : Catalogue::CategoriesOf(window)) {
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const ItemRef item{category, row};
                items.SetScoreText(item, LevelTable::ScoreText(level, item));
            }
        }
    }
}

void QuizController::StartLevel(int level) {
    const LevelDefinition& started = LevelTable::Level(level);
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
    state_.total = "0";
    SetLevelControlsVisible(state_, false);
    state_.SetEnabled(LevelTable::Level(kLevelCount).levelButton, false);
    state_.doneCaption = kDoneCaption;
}

}  // namespace kvarcelot
