/*
 * Tests the item state of the catalogue windows, first on its own and then inside the registry
 * that holds the window instances. Obtain and Show create an instance when the slot is empty,
 * Discard drops it, and Find only looks, answering null for an absent slot. Two numbers let the
 * tests follow an instance: its serial tells it from earlier ones, and its shown stamp grows with
 * a Show. Ticks and scores last as long as the serial stays the same, and a new serial comes with
 * default item state.
 */
#include "window_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "records_access.h"
#include "score.h"

namespace kvarcelot {
namespace {

// Calls `each` for the items that the window itself owns, with categories and rows numbered from
// 1. Equipment has 4 categories of 10 rows and so gives 40 calls; SystemUnit has 6 and gives 60.
template <typename Each>
void ForItemsOf(SecondaryWindow window, Each each) {
    for (int category : Catalogue::CategoriesOf(window)) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            each(ItemRef{category, row});
        }
    }
}

TEST(CatalogueWindowState, StartsAtItsDefaults) {
    for (SecondaryWindow window : kCatalogueWindows) {
        const CatalogueWindowState state(window);
        // The count guards the walk itself: if it yielded no items, the expectations inside would
        // never run and the test would still pass.
        int items = 0;
        ForItemsOf(window, [&](ItemRef item) {
            ++items;
            // Item 1/1 belongs to Equipment, so SystemUnit starts with no score at all. An item
            // without a score answers nullopt, which differs from a score of 0.
            const bool scored = item == ItemRef{1, 1};
            EXPECT_EQ(state.GetScore(item), scored ? std::optional<Score>(10) : std::nullopt);
            EXPECT_FALSE(state.IsTicked(item));
            EXPECT_TRUE(state.IsEnabled(item));
        });
        EXPECT_EQ(items, window == SecondaryWindow::Equipment ? 40 : 60);
    }
}

TEST(CatalogueWindowState, CoversOnlyItsOwnCategories) {
    const CatalogueWindowState equipment(SecondaryWindow::Equipment);
    const CatalogueWindowState systemUnit(SecondaryWindow::SystemUnit);
    for (int category = 1; category <= kCategoryCount; ++category) {
        // Row 5 is valid in every category, so the answer depends on the category alone: 4 is the
        // last of Equipment and 5 the first of SystemUnit.
        EXPECT_EQ(equipment.Covers({category, 5}), category <= 4);
        EXPECT_EQ(systemUnit.Covers({category, 5}), category >= 5);
    }
    // Rows 0 and 11 and category 11 lie one step outside the valid ranges; Covers must answer
    // false for them.
    EXPECT_FALSE(equipment.Covers({1, 0}));
    EXPECT_FALSE(equipment.Covers({1, 11}));
    EXPECT_FALSE(systemUnit.Covers({11, 1}));
}

TEST(CatalogueWindowState, LockingACategoryTouchesNoOther) {
    CatalogueWindowState state(SecondaryWindow::Equipment);
    ASSERT_TRUE(state.Tick({4, 3}));
    // The tick has already locked category 4. Category 2 is locked here without a tick, so both
    // end up disabled while 4/3 stays the only ticked item.
    RecordsAccess::LockCategory(state, 2);
    ForItemsOf(SecondaryWindow::Equipment, [&](ItemRef item) {
        EXPECT_EQ(state.IsEnabled(item), item.category != 4 && item.category != 2);
        EXPECT_EQ(state.IsTicked(item), (item == ItemRef{4, 3}));
    });
}

TEST(CatalogueWindowState, ScoresChangeWithoutUnlocking) {
    CatalogueWindowState state(SecondaryWindow::SystemUnit);
    ASSERT_TRUE(state.Tick({10, 6}));
    // The tick has locked category 10 by now. Both writes must still land, on the ticked row and
    // on an unticked one, without undoing the tick or the lock.
    state.SetScore({10, 6}, 70);
    state.SetScore({10, 7}, 20);
    EXPECT_EQ(state.GetScore({10, 6}), 70);
    EXPECT_EQ(state.GetScore({10, 7}), 20);
    EXPECT_TRUE(state.IsTicked({10, 6}));
    EXPECT_FALSE(state.IsEnabled({10, 6}));
    EXPECT_FALSE(state.IsEnabled({10, 7}));
    EXPECT_TRUE(state.IsEnabled({9, 6}));
}

class WindowRegistryTest : public ::testing::Test {
  protected:
    WindowRegistry registry;
};

TEST_F(WindowRegistryTest, FollowsTheSlotStateTable) {
    using enum SlotState;
    constexpr auto W = SecondaryWindow::Help;
    enum class Event { Obtain, Show, Discard };
    // `stamped`: the event moves the window's shown stamp past every stamp before, which is how
    // a window layer learns to bring it to the front.
    const struct {
        SlotState from;
        Event event;
        SlotState to;
        bool stamped;
    } cases[] = {
        {Absent, Event::Obtain, Hidden, false}, {Absent, Event::Show, Shown, true},
        {Hidden, Event::Obtain, Hidden, false}, {Hidden, Event::Show, Shown, true},
        {Shown, Event::Obtain, Shown, false},   {Shown, Event::Show, Shown, true},
        {Shown, Event::Discard, Absent, false}, {Absent, Event::Discard, Absent, false},
    };
    for (const auto& c : cases) {
        // A new registry for each row keeps the serials and stamps of one case out of the next.
        WindowRegistry fresh;
        // Another window shown first, so that a stamp must pass one that is not its own.
        fresh.Show(SecondaryWindow::About);
        const std::uint64_t otherStamp = fresh.Find(SecondaryWindow::About)->shownStamp;
        // The starting state is reached by ordinary calls: Hidden needs Obtain, Shown needs Obtain
        // and then Show, and Absent needs neither.
        if (c.from != Absent) {
            fresh.Obtain(W);
        }
        if (c.from == Shown) {
            fresh.Show(W);
        }
        const WindowInstance* before = fresh.Find(W);
        // Serial and stamp are copied out before the event, because Discard ends the instance that
        // `before` points to; after the switch the pointer is only compared with null.
        const std::uint64_t serialBefore = before ? before->serial : 0;
        const std::uint64_t stampBefore = before ? before->shownStamp : 0;
        switch (c.event) {
            case Event::Obtain:
                fresh.Obtain(W);
                break;
            case Event::Show:
                fresh.Show(W);
                break;
            case Event::Discard:
                fresh.Discard(W);
                break;
        }
        EXPECT_EQ(fresh.StateOf(W), c.to);
        if (before != nullptr && c.to != Absent) {
            EXPECT_EQ(fresh.Find(W)->serial, serialBefore) << "the same instance is kept";
        }
        if (c.to == Absent) {
            EXPECT_EQ(fresh.Find(W), nullptr);
            continue;
        }
        const std::uint64_t stamp = fresh.Find(W)->shownStamp;
        if (c.stamped) {
            // Showing a window that is already shown must move its stamp too, so the new stamp has
            // to pass the window's own earlier one as well as that of About.
            EXPECT_GT(stamp, std::max(stampBefore, otherStamp));
        } else {
            // For an Obtain on an absent slot `stampBefore` is 0, so this also requires that a
            // window created but not yet shown has the stamp 0.
            EXPECT_EQ(stamp, stampBefore);
        }
        EXPECT_EQ(fresh.Find(SecondaryWindow::About)->shownStamp, otherStamp)
            << "another window's stamp stays";
    }
}

TEST_F(WindowRegistryTest, OnlyCatalogueWindowsCarryItemState) {
    EXPECT_EQ(registry.Obtain(SecondaryWindow::Equipment).catalogue->Window(),
              SecondaryWindow::Equipment);
    EXPECT_EQ(registry.Obtain(SecondaryWindow::SystemUnit).catalogue->Window(),
              SecondaryWindow::SystemUnit);
    EXPECT_FALSE(registry.Obtain(SecondaryWindow::Help).catalogue.has_value());
    EXPECT_FALSE(registry.Obtain(SecondaryWindow::About).catalogue.has_value());
}

TEST_F(WindowRegistryTest, ShowingTwiceKeepsTheInstanceAndItsState) {
    registry.Show(SecondaryWindow::Equipment);
    // Obtain hands back the instance that Show created, so the tick and score below are written
    // into the window on screen.
    CatalogueWindowState& state = *registry.Obtain(SecondaryWindow::Equipment).catalogue;
    ASSERT_TRUE(state.Tick({2, 5}));
    state.SetScore({2, 5}, 90);
    const auto serial = registry.Find(SecondaryWindow::Equipment)->serial;

    registry.Show(SecondaryWindow::Equipment);
    const WindowInstance* again = registry.Find(SecondaryWindow::Equipment);
    EXPECT_EQ(again->serial, serial);
    EXPECT_TRUE(again->catalogue->IsTicked({2, 5}));
    // Row 1 was never touched; it is disabled because the tick on row 5 locked the whole of
    // category 2.
    EXPECT_FALSE(again->catalogue->IsEnabled({2, 1}));
    EXPECT_EQ(again->catalogue->GetScore({2, 5}), 90);
}

TEST_F(WindowRegistryTest, AReopenedWindowIsANewInstanceAtItsDefaults) {
    registry.Show(SecondaryWindow::SystemUnit);
    CatalogueWindowState& first = *registry.Obtain(SecondaryWindow::SystemUnit).catalogue;
    // The items come from two categories because a tick locks its category, and a second tick in
    // the same one would be refused.
    for (ItemRef item : {ItemRef{5, 2}, ItemRef{9, 7}}) {
        first.SetScore(item, 80);
        ASSERT_TRUE(first.Tick(item));
    }
    // The serial is read before Discard; after that call neither the instance nor `first` may be
    // used.
    const auto firstSerial = registry.Find(SecondaryWindow::SystemUnit)->serial;
    registry.Discard(SecondaryWindow::SystemUnit);
    EXPECT_EQ(registry.Find(SecondaryWindow::SystemUnit), nullptr);

    registry.Show(SecondaryWindow::SystemUnit);
    const WindowInstance* second = registry.Find(SecondaryWindow::SystemUnit);
    EXPECT_GT(second->serial, firstSerial);
    ForItemsOf(SecondaryWindow::SystemUnit, [&](ItemRef item) {
        EXPECT_FALSE(second->catalogue->IsTicked(item));
        EXPECT_TRUE(second->catalogue->IsEnabled(item));
        EXPECT_EQ(second->catalogue->GetScore(item), std::nullopt);
    });
}

TEST_F(WindowRegistryTest, SlotsAreIndependentAndSerialsNeverRepeat) {
    std::vector<std::uint64_t> serials;
    for (int round = 0; round < 3; ++round) {
        for (SecondaryWindow window : kSecondaryWindows) {
            registry.Show(window);
            serials.push_back(registry.Find(window)->serial);
        }
        // SystemUnit goes first, while the other windows are still shown, so that a Discard
        // reaching into another slot would show up in Equipment.
        registry.Discard(SecondaryWindow::SystemUnit);
        EXPECT_EQ(registry.StateOf(SecondaryWindow::Equipment), SlotState::Shown);
        EXPECT_EQ(registry.StateOf(SecondaryWindow::SystemUnit), SlotState::Absent);
        // Emptying the other slots makes the next round build new instances. A slot left open
        // would keep its serial, and the duplicate check at the end would fail.
        registry.Discard(SecondaryWindow::Equipment);
        registry.Discard(SecondaryWindow::Help);
        registry.Discard(SecondaryWindow::About);
    }
    EXPECT_TRUE(std::is_sorted(serials.begin(), serials.end()));
    // is_sorted accepts equal neighbours, so this second check is needed; together they show that
    // the serials strictly increase and hence never repeat.
    EXPECT_EQ(std::adjacent_find(serials.begin(), serials.end()), serials.end());
}

}  // namespace
}  // namespace kvarcelot
