// Long random games through the core, each step checked against the separate model of the
// rules in tests/model. KVARCELOT_SEED replays the game of a given seed; KVARCELOT_STEPS
// changes its length.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "fuzz/replay_cases.h"
#include "model/quiz_model.h"
#include "model/state_pokes.h"
#include "records_access.h"

namespace kvarcelot::model {
namespace {

constexpr std::uint64_t kDefaultSteps = 100'000;
// Limits the trail printed on failure: from step 41 on, the oldest input drops out.
constexpr std::size_t kRecentInputs = 40;

void PrintCoverage(const Coverage& coverage) {
    std::cout << "inputs played:\n";
    for (int k = 0; k < kInputKindCount; ++k) {
        std::cout << "  " << kInputKindNames[k] << ": " << coverage.inputs[k] << "\n";
    }
    std::cout << "paths taken:\n";
    for (int p = 0; p < kPathCount; ++p) {
        std::cout << "  " << kPathNames[p] << ": " << coverage.paths[p] << "\n";
    }
}

TEST(RandomPlay, CoreFollowsTheRulesThroughALongGame) {
    const std::uint64_t seed = FromEnvironment("KVARCELOT_SEED", kDefaultSeed);
    const std::uint64_t steps = FromEnvironment("KVARCELOT_STEPS", kDefaultSteps);
    std::cout << "random play: seed " << seed << " (replay with KVARCELOT_SEED=" << seed << "), "
              << steps << " steps\n";

    // One engine serves the whole game. An extra draw before or between the picks would shift the
    // sequence, and a seed printed earlier would no longer replay the same game.
    std::mt19937_64 random(seed);
    Game game;
    // Compares core and model before any input, so that a difference at start-up is not blamed on
    // the first step.
    ASSERT_EQ(game.CheckNow(), std::nullopt) << "at start-up";
    std::deque<std::string> recent;
    for (std::uint64_t step = 1; step <= steps; ++step) {
        const std::vector<Input> offered = game.Offered();
        ASSERT_FALSE(offered.empty()) << "nothing to press at step " << step;
        const Input input = PickWeighted(game.Model(), offered, random);
        // Recorded before it is played, so the input that fails is the last one in the trail.
        recent.push_back(Describe(input));
        if (recent.size() > kRecentInputs) {
            recent.pop_front();
        }
        if (const auto failure = game.Play(input)) {
            std::string trail;
            for (const std::string& text : recent) {
                trail += "\n  " + text;
            }
            FAIL() << "seed " << seed << ", step " << step << ": " << *failure
                   << "\nlast inputs:" << trail;
        }
    }

    const Coverage& coverage = game.Model().Counts();
    PrintCoverage(coverage);
    // A run that never reaches a path checks nothing about it: the weights must reach them all.
    for (int k = 0; k < kInputKindCount; ++k) {
        // This needs a long enough run: with a small KVARCELOT_STEPS a kind can stay at zero
        // although no rule was broken.
        EXPECT_GT(coverage.inputs[k], 0u) << kInputKindNames[k];
    }
    for (int p = 0; p < kPathCount; ++p) {
        EXPECT_GT(coverage.paths[p], 0u) << kPathNames[p];
    }
}

// The byte-driven path that the fuzzer takes, here without the fuzzer: the inputs it once
// failed on, and long byte strings from a fixed generator.
TEST(RandomPlay, ByteChosenGamesFollowTheRules) {
    for (const ReplayCase& replay : kReplayCases) {
        EXPECT_EQ(ReplayBytes(replay.bytes), std::nullopt) << replay.name;
        EXPECT_EQ(PokeStates(replay.bytes), std::nullopt) << replay.name;
    }

    // The seed is fixed and the C++ standard defines this engine's output, so each run gets the
    // same bytes. The cast below keeps the low 8 bits of each number.
    std::mt19937 random(7);
    // Sums the counts of the four games, so it is enough if one of them reaches each path checked
    // at the end.
    Coverage total;
    for (int game = 0; game < 4; ++game) {
        std::vector<std::uint8_t> bytes(10'000);
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(random());
        }
        Coverage coverage;
        ASSERT_EQ(ReplayBytes(bytes, &coverage), std::nullopt) << "generated game " << game;
        ASSERT_EQ(PokeStates(bytes), std::nullopt) << "generated pokes " << game;
        for (int k = 0; k < kInputKindCount; ++k) {
            total.inputs[k] += coverage.inputs[k];
        }
        for (int p = 0; p < kPathCount; ++p) {
            total.paths[p] += coverage.paths[p];
        }
    }
    EXPECT_GT(total.Of(Path::PlayAgain), 0u);
    EXPECT_GT(total.Of(Path::CatalogueReopened), 0u);
}

// The check itself must see a core that strays from the rules. A short game is played, then
// the core is changed behind the model's back in one way each.
struct Tampering {
    const char* name;
    // Alters the core directly and not through Play, so the model does not follow and the two must
    // disagree.
    std::function<void(Game&)> change;
    const char* reported;  // part of the message the check must give
};

MainWindowState& Records(Game& game) {
    return RecordsAccess::Main(game.Quiz());
}
WindowRegistry& Windows(Game& game) {
    return RecordsAccess::Windows(game.Quiz());
}
CatalogueWindowState& Items(Game& game, SecondaryWindow window) {
    return RecordsAccess::Items(game.Quiz(), window);
}

TEST(RandomPlay, CheckSeesACoreThatStrays) {
    // Each change must differ from what the prelude leaves, or there is nothing to find: 35 must
    // not be the total after its tick, nor 55 the score of {7, 2}.
    const std::vector<Tampering> tamperings{
        {"an extra Done", [](Game& game) { ++Records(game).doneCount; }, "done counter"},
        {"an extra pick", [](Game& game) { Records(game).total = 35; }, "total"},
        {"a tick in a window that is not shown",
         [](Game& game) {
             // Selecting level 1 created this window hidden, and the prelude never opens it.
             // Ticking the item state directly goes past the rule that ignores such a tick.
             Items(game, SecondaryWindow::SystemUnit).Tick({9, 1});
         },
         "category 9 row 1 ticked"},
        {"a score rewritten",
         [](Game& game) {
             Items(game, SecondaryWindow::SystemUnit).SetScore({7, 2}, 55);
         },
         "category 7 row 2 score"},
        {"a window closed unseen",
         [](Game& game) { Windows(game).Discard(SecondaryWindow::Equipment); }, "slot state"},
        {"a window replaced by a fresh one",
         [](Game& game) {
             // Afterwards the slot reads shown again, so its state gives nothing away; the check
             // has to notice that the window is a different one.
             Windows(game).Discard(SecondaryWindow::About);
             Windows(game).Show(SecondaryWindow::About);
         },
         "without being closed"},
        {"a window brought forward unasked",
         [](Game& game) { Windows(game).Show(SecondaryWindow::Equipment); },
         "without being opened"},
        {"a level button enabled",
         [](Game& game) { Records(game).SetEnabled(MainControl::LevelButton1, true); }, "Command7"},
    };
    // Each step opens the way for later ones: StartGame enables level 1, its selection shows its
    // Start button, and that brings up the Equipment and Done buttons. Equipment is opened before
    // About, so bringing it forward later is a real change. Done disables level 1's button, which
    // the last tampering enables again.
    const std::vector<Input> prelude{
        PressInput(MainControl::StartGame),    PressInput(MainControl::LevelButton1),
        PressInput(MainControl::StartButton1), PressInput(MainControl::EquipmentButton),
        PressInput(MainControl::AboutButton),  TickInput({2, 3}),
        PressInput(MainControl::DoneButton),
    };
    for (const Tampering& tampering : tamperings) {
        SCOPED_TRACE(tampering.name);
        // A new game for each tampering keeps one change from being reported in place of another.
        Game game;
        for (const Input& input : prelude) {
            // Core and model must agree through the whole prelude; only then does the later
            // failure come from the tampering.
            ASSERT_EQ(game.Play(input), std::nullopt) << Describe(input);
        }
        tampering.change(game);
        const auto failure = game.CheckNow();
        ASSERT_TRUE(failure.has_value());
        // Only part of the message has to match, so the rest of its wording can change. The ASSERT
        // above makes the dereference valid.
        EXPECT_NE(failure->find(tampering.reported), std::string::npos) << *failure;
    }
}

}  // namespace
}  // namespace kvarcelot::model
