#include <gtest/gtest.h>

#include <optional>

#include "presentation/window_keys.h"

namespace kvarcelot::presentation {
namespace {

// Each key with every way of holding the modifiers, as a front end reports them: only Escape
// alone, F6 alone and Shift+F6 act on the windows.
TEST(WindowKeys, OnlyTheNamedChordsActOnTheWindows) {
    const struct {
        WindowKey key;
        bool shift;
        bool other;
        std::optional<WindowAction> action;
    } cases[] = {
        {WindowKey::Escape, false, false, WindowAction::CloseSecondaryWindow},
        {WindowKey::Escape, true, false, std::nullopt},
        {WindowKey::Escape, false, true, std::nullopt},
        {WindowKey::Escape, true, true, std::nullopt},
        {WindowKey::F6, false, false, WindowAction::NextWindow},
        {WindowKey::F6, true, false, WindowAction::PreviousWindow},
        {WindowKey::F6, false, true, std::nullopt},  // Ctrl+F6, Alt+F6
        {WindowKey::F6, true, true, std::nullopt},   // Ctrl+Shift+F6 is not Shift+F6
    };
    for (const auto& each : cases) {
        EXPECT_EQ(WindowActionOf(each.key, HeldWith(each.shift, each.other)), each.action)
            << (each.key == WindowKey::Escape ? "Escape" : "F6") << " shift " << each.shift
            << " other " << each.other;
    }
}

}  // namespace
}  // namespace kvarcelot::presentation
