/*
 * Gives the main window's record its starting values. A constant table pairs each control with its
 * flags, a compile-time check holds the table to the order of MainControl, and the constructor
 * copies the flags into the record that QuizController then changes.
 */
#include "main_window_state.h"

namespace kvarcelot {
namespace {

struct InitialFlags {
    MainControl control;
    ControlFlags flags;
};

constexpr ControlFlags kShown{true, true};
// Hidden controls are already enabled, so SetVisible alone makes a start button pressable.
constexpr ControlFlags kHidden{false, true};
// The level buttons wait in this state until StartQuiz enables the first and Done each later one.
constexpr ControlFlags kShownDisabled{true, false};

// At start only the top strip, the title and the five (disabled) level buttons are on screen.
// clang-format off
constexpr std::array<InitialFlags, kMainControlCount> kInitialFlags{{
    {MainControl::StartGame, kShown},
    {MainControl::HelpButton, kShown},
    {MainControl::LeftBar, kShownDisabled},
    {MainControl::AboutButton, kShown},
    {MainControl::RightBar, kShownDisabled},
    {MainControl::MaxScoreNote, kShown},
    {MainControl::TaskLine, kHidden},
    {MainControl::ScoreCaption, kHidden},
    {MainControl::Total, kHidden},
    {MainControl::Title, kShown},
    {MainControl::SystemUnitButton, kHidden},
    {MainControl::EquipmentButton, kHidden},
    {MainControl::DoneButton, kHidden},
    {MainControl::StartButton1, kHidden},
    {MainControl::StartButton2, kHidden},
    {MainControl::StartButton3, kHidden},
    {MainControl::StartButton4, kHidden},
    {MainControl::StartButton5, kHidden},
    {MainControl::LevelButton1, kShownDisabled},
    {MainControl::LevelButton2, kShownDisabled},
    {MainControl::LevelButton3, kShownDisabled},
    {MainControl::LevelButton4, kShownDisabled},
    {MainControl::LevelButton5, kShownDisabled},
    {MainControl::Picture1, kHidden},
    {MainControl::Picture2, kHidden},
    {MainControl::Picture3, kHidden},
    {MainControl::Picture4, kHidden},
    {MainControl::Picture5, kHidden},
}};
// clang-format on

constexpr bool ListedInOrder() {
    for (int i = 0; i < kMainControlCount; ++i) {
        // A missing row would be zero-filled and so name StartGame; at any index but 0 that fails
        // here and stops the build.
        if (IndexOf(kInitialFlags[i].control) != i) {
            return false;
        }
    }
    return true;
}
static_assert(ListedInOrder(), "one row per control, in the order of MainControl");

}  // namespace

// The task line starts empty and the total and done count at 0, from their member initializers.
MainWindowState::MainWindowState() : doneCaption(kDoneCaption), windowCaption(kMainWindowTitle) {
    for (const auto& row : kInitialFlags) {
        controls[IndexOf(row.control)] = row.flags;
    }
}

}  // namespace kvarcelot
