#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/window_order.h"

namespace kvarcelot::presentation {
namespace {

// Windows named by a letter; the order written front first ("hem": h in front, m at the back).
std::string Written(const WindowOrder<char>& order) {
    return {order.FrontToBack().begin(), order.FrontToBack().end()};
}

WindowOrder<char> OrderOf(const std::string& frontToBack) {
    WindowOrder<char> order;
    for (auto each = frontToBack.rbegin(); each != frontToBack.rend(); ++each) {
        order.Activate(*each);
    }
    return order;
}

// F6 and Shift+F6 from an order, among the windows shown (upper case letters are hidden): the
// window that comes to the front and the order after.
TEST(WindowOrder, CycleBringsForwardTheNextShownWindow) {
    const auto shown = [](char window) { return window >= 'a' && window <= 'z'; };
    const struct {
        std::string before;
        bool backwards;
        std::optional<char> front;
        std::string after;
    } cases[] =
        {
            {"hem", false, 'e', "emh"},  // the front goes to the back
            {"emh", false, 'm', "mhe"},
            {"hem", true, 'm', "mhe"},  // the back comes to the front
            {"mhe", true, 'e', "emh"},
            {"he", false, 'e', "eh"},
            {"he", true, 'e', "eh"},
            {"h", false, std::nullopt, "h"},  // one window: nothing to go to
            {"", true, std::nullopt, ""},
            {"hSem", false, 'e', "eSmh"},  // a hidden window keeps its place
            {"hemS", true, 'm', "mheS"},
            {"hS", false, std::nullopt, "hS"},  // one shown among hidden ones
        };
    for (const auto& each : cases) {
        WindowOrder<char> order = OrderOf(each.before);
        EXPECT_EQ(order.Cycle(each.backwards, shown), each.front) << each.before;
        EXPECT_EQ(Written(order), each.after) << each.before << (each.backwards ? " back" : "");
    }
}

// Activation brings a window to the front, a window that joins waits at the back, and a window
// that goes leaves no gap; F6 over every window counts them all.
TEST(WindowOrder, ActivationJoiningAndRemovalKeepTheOrder) {
    WindowOrder<char> order = OrderOf("hem");
    order.Activate('m');
    EXPECT_EQ(Written(order), "mhe");
    order.Join('s');
    order.Join('h');
    EXPECT_EQ(Written(order), "mhes");
    order.Remove('h');
    EXPECT_EQ(Written(order), "mes");
    EXPECT_EQ(order.Cycle(false), 'e');
    EXPECT_EQ(Written(order), "esm");
    order.Clear();
    EXPECT_EQ(order.Cycle(true), std::nullopt);
}

}  // namespace
}  // namespace kvarcelot::presentation
