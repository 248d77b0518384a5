#include "main_window_state.h"

namespace kvarcelot {
namespace {

struct InitialFlags {
    MainControl control;
    ControlFlags flags;
};

constexpr ControlFlags kShown{true, true};
constexpr ControlFlags kHidden{false, true};
constexpr ControlFlags kShownDisabled{true, false};

// At start only the top strip, the title and the five (disabled) level buttons are on screen.
// clang-format off
constexpr std::array<InitialFlags, kMainControlCount> kInitialFlags{{
    {MainControl::Command1, kShown},
    {MainControl::Command4, kShown},
    {MainControl::Command3, kShownDisabled},
    {MainControl::Command5, kShown},
    {MainControl::Command6, kShownDisabled},
    {MainControl::Label5, kShown},
    {MainControl::Label2, kHidden},
    {MainControl::Label3, kHidden},
    {MainControl::Label4, kHidden},
    {MainControl::Label1, kShown},
    {MainControl::Command29, kHidden},
    {MainControl::Command30, kHidden},
    {MainControl::Command2, kHidden},
    {MainControl::Command17, kHidden},
    {MainControl::Command21, kHidden},
    {MainControl::Command22, kHidden},
    {MainControl::Command27, kHidden},
    {MainControl::Command28, kHidden},
    {MainControl::Command7, kShownDisabled},
    {MainControl::Command9, kShownDisabled},
    {MainControl::Command10, kShownDisabled},
    {MainControl::Command13, kShownDisabled},
    {MainControl::Command16, kShownDisabled},
    {MainControl::Image1, kHidden},
    {MainControl::Image3, kHidden},
    {MainControl::Image4, kHidden},
    {MainControl::Image7, kHidden},
    {MainControl::Image8, kHidden},
}};
// clang-format on

constexpr bool ListedInOrder() {
    for (int i = 0; i < kMainControlCount; ++i) {
        if (IndexOf(kInitialFlags[i].control) != i) {
            return false;
        }
    }
    return true;
}
static_assert(ListedInOrder(), "one row per control, in the order of MainControl");

}  // namespace

MainWindowState::MainWindowState()
    : doneCaption(kDoneCaption), total("0"), windowCaption(kMainWindowTitle) {
    for (const auto& row : kInitialFlags) {
        controls[IndexOf(row.control)] = row.flags;
    }
}

}  // namespace kvarcelot
