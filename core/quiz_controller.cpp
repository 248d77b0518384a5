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
constexpr std::array kLevelControls{MainControl::Command29, MainControl::Command30,
                                    MainControl::Command2, MainControl::Label3,
                                    MainControl::Label4};

void SetLevelControlsVisible(MainWindowState& state, bool visible) {
    for (MainControl control : kLevelControls) {
        state.SetVisible(control, visible);
    }
}

// Done counts its presses, one case per level: each but the last opens the next level, the
// last clears the total, and the press after it starts the count again.
constexpr std::int16_t kLastDoneCase = kLevelCount;

}  // namespace

void QuizController::StartQuiz() {
    state_.SetEnabled(MainControl::Command7, true);
}

void QuizController::SelectLevel(int level) {
    const LevelDefinition& chosen = LevelTable::Level(level);
    if (level == 1) {
        state_.SetVisible(MainControl::Label1, false);
        state_.SetVisible(chosen.picture, true);
        state_.SetVisible(chosen.startButton, true);
        state_.SetVisible(MainControl::Label2, true);
        state_.taskLine = chosen.prompt;
    } else {
        const LevelDefinition& previous = LevelTable::Level(level - 1);
        if (level == kLevelCount) {
            state_.doneCaption = kPlayAgainCaption;
        }
        SetLevelControlsVisible(state_, false);
        state_.SetVisible(MainControl::Label2, true);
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
    state_.SetVisible(MainControl::Label2, false);
    state_.windowCaption = started.prompt;
}

void QuizController::Pick(CatalogueWindowState& state, int category, int row) {
    if (!state.Covers({category, row})) {
        RefuseMisuse("QuizController::Pick", "the item (category %d, row %d) is not in this window",
                     category, row);
    }
    state.LockCategory(category);
    const Score added = ScoreValue(state.GetScoreText({category, row}));
    const Score before = ScoreValue(state_.total);
    // Scores are never negative; the sum stops at the top of the range rather than wrap.
    constexpr Score kMost = std::numeric_limits<Score>::max();
    char digits[kScoreTextCapacity];
    state_.total = WriteScoreText(before > kMost - added ? kMost : before + added, digits);
}

bool QuizController::TickBox(CatalogueWindowState& state, ItemRef item) {
    if (!state.IsEnabled(item) || state.IsTicked(item)) {
        return false;
    }
    state.MarkTicked(item);
    Pick(state, item.category, item.row);
    return true;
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
