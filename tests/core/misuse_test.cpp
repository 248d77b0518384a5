// Calls the screen never makes, as a second front end might make them by mistake: the types
// refuse what they can, and the rest ends the program with a message in every build instead
// of reading outside a table.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "catalogue.h"
#include "level_table.h"
#include "misuse.h"
#include "quiz_controller.h"
#include "records_access.h"
#include "window_registry.h"

namespace kvarcelot {
namespace {

// A catalogue state is built for a window, never from a bare number.
template <typename Window>
concept BuildsACatalogueState = requires(Window window) {
    // The expression depends on the template parameter, so a type that does not fit makes the
    // concept false instead of stopping the build. That is what lets the refusal of int be
    // asserted below.
    CatalogueWindowState{window};
};
static_assert(BuildsACatalogueState<SecondaryWindow>);
static_assert(!BuildsACatalogueState<int>);

// An input names what it acts on: there is none of no kind, nor one that names nothing.
static_assert(!std::is_default_constructible_v<Input>);
// A press must be given its control when it is built, so there is no empty press for Apply to deal
// with.
static_assert(!std::is_constructible_v<PressInput>);

// A misuse message is made of texts and ints only, so that no value is written as another type.
static_assert(std::is_constructible_v<MisusePart, int>);
static_assert(std::is_constructible_v<MisusePart, const char*>);
// is_constructible also accepts implicit conversions, so a part that merely took an int would let
// a long in and could cut it short. This line and the next two fail to compile if such a
// conversion becomes possible.
static_assert(!std::is_constructible_v<MisusePart, long>);
static_assert(!std::is_constructible_v<MisusePart, double>);
static_assert(!std::is_constructible_v<MisusePart, SecondaryWindow>);

// One row of the table below. `name` is shown when the case fails, `call` takes no arguments and
// so has to set up all it needs, and `message` goes without the prefix that the loop adds.
struct Misuse {
    const char* name;
    std::function<void()> call;
    // The message's operation and problem, as an extended regular expression.
    const char* message;
};

// Each call runs on a core of its own, so that no case leans on what another left behind.
void OnEquipmentState(const std::function<void(CatalogueWindowState&)>& call) {
    // This window holds categories 1 to 4, so the cases that pass 5 or 10 name real categories
    // that belong to the other window.
    CatalogueWindowState equipment(SecondaryWindow::Equipment);
    call(equipment);
}

void OnQuiz(const std::function<void(QuizController&)>& call) {
    QuizController quiz;
    call(quiz);
}

void OnRegistry(const std::function<void(WindowRegistry&)>& call) {
    WindowRegistry registry;
    call(registry);
}

// Windows are numbered from 0, so their count is the first number that is none. It is the 4 in the
// messages below, which change with it if a window is added.
constexpr auto kNoWindow = static_cast<SecondaryWindow>(kSecondaryWindowCount);

// The expected message names the operation that notices the mistake, which need not be the one
// called: opening a bad window is reported by WindowRegistry::Obtain, and closing one through the
// quiz by WindowRegistry::StateOf. Moving a check from one layer to another therefore changes the
// text expected here.
TEST(Misuse, EndsTheProgramWithAMessage) {
    const std::vector<Misuse> misuses{
        {"a tick on a row past the last",
         [] { OnQuiz([](QuizController& quiz) {
                  // Category 7 exists and has ten rows, so the row alone is at fault, by one.
                  quiz.Apply(TickInput({7, 11}));
              }); },
         "QuizController::Apply: no product is in category 7, row 11"},
        {"a tick on row 0",
         [] { OnQuiz([](QuizController& quiz) {
                  // Rows count from 1. Row 0 tests the lower bound, where a lookup that subtracts
                  // 1 would reach in front of the table.
                  quiz.Apply(TickInput({1, 0}));
              }); },
         "QuizController::Apply: no product is in category 1, row 0"},
        {"a tick in a category past the last",
         [] { OnQuiz([](QuizController& quiz) {
                  quiz.Apply(TickInput({11, 1}));
              }); },
         "QuizController::Apply: no product is in category 11, row 1"},
        {"a press on a control past the last",
         [] {
             OnQuiz([](QuizController& quiz) {
                 // The controls are numbered from 0, so the count itself is the first bad number.
                 // The 28 in the message is that count and must follow it when a control is added.
                 quiz.Apply(PressInput(static_cast<MainControl>(kMainControlCount)));
             });
         },
         "QuizController::Apply: no control of the main window has the number 28"},
        {"opening a number that is no window",
         [] { OnQuiz([](QuizController& quiz) { RecordsAccess::Open(quiz, kNoWindow); }); },
         "WindowRegistry::Obtain: no secondary window has the number 4"},
        {"closing a number that is no window",
         [] { OnQuiz([](QuizController& quiz) { quiz.Apply(CloseInput(kNoWindow)); }); },
         "WindowRegistry::StateOf: no secondary window has the number 4"},
        {"LockCategory with a category of the other window",
         [] {
             // Category 5 exists in the catalogue but belongs to the system unit's window, so a
             // check against the catalogue's bounds alone would let it pass.
             OnEquipmentState(
                 [](CatalogueWindowState& state) { RecordsAccess::LockCategory(state, 5); });
         },
         "CatalogueWindowState::LockCategory: category 5 is not in this window"},
        {"LockCategory with category 0",
         [] {
             OnEquipmentState(
                 [](CatalogueWindowState& state) { RecordsAccess::LockCategory(state, 0); });
         },
         "CatalogueWindowState::LockCategory: category 0 is not in this window"},
        {"GetScore with an item of the other window",
         [] { OnEquipmentState([](CatalogueWindowState& state) {
                  // Item {10, 10} is real, but stands in the other window. The message is matched
                  // as a regular expression, so its brackets are escaped; unescaped they would
                  // form a group and not match the brackets printed.
                  state.GetScore({10, 10});
              }); },
         "CatalogueWindowState::GetScore: the item \\(category 10, row 10\\) is not in "
         "this window"},
        {"SetScore with a category past the last",
         [] { OnEquipmentState([](CatalogueWindowState& state) {
                  state.SetScore({11, 1}, 10);
              }); },
         "CatalogueWindowState::SetScore: the item \\(category 11, row 1\\) is not in "
         "this window"},
        {"IsTicked with a negative row",
         [] { OnEquipmentState([](CatalogueWindowState& state) {
                  // Category 2 is in this window, so the row alone is wrong. The message is the
                  // same as for an item of the other window, and must print the minus sign.
                  state.IsTicked({2, -1});
              }); },
         "CatalogueWindowState::IsTicked: the item \\(category 2, row -1\\) is not in this "
         "window"},
        {"IsEnabled with an item of the other window",
         [] { OnEquipmentState([](CatalogueWindowState& state) {
                  state.IsEnabled({5, 1});
              }); },
         "CatalogueWindowState::IsEnabled: the item \\(category 5, row 1\\) is not in this "
         "window"},
        {"a catalogue state for a window that shows no catalogue",
         [] { CatalogueWindowState state(SecondaryWindow::Help); },
         "CatalogueWindowState: window 2 shows no catalogue"},
        {"a catalogue state for a number that is no window",
         [] { CatalogueWindowState state(kNoWindow); },
         "CatalogueWindowState: window 4 shows no catalogue"},
        {"a level past the last", [] { LevelTable::Level(6); },
         "LevelTable::Level: there is no level 6"},
        {"level 0", [] { LevelTable::Level(0); }, "LevelTable::Level: there is no level 0"},
        {"a score of an item that does not exist",
         [] {
             // Level 1 exists, so the refusal comes from the item and not from the level.
             LevelTable::ScoreOf(1, {1, 11});
         },
         "LevelTable::ScoreOf: there is no item \\(category 1, row 11\\)"},
        {"a category that does not exist", [] { Catalogue::Category(0); },
         "Catalogue::Category: there is no category 0"},
        {"the window of a category that does not exist", [] { Catalogue::WindowOf(11); },
         "Catalogue::WindowOf: there is no category 11"},
        {"an item that does not exist",
         [] {
             // Row 1 is valid, which leaves category 0 as the one thing to refuse.
             Catalogue::Item({0, 1});
         },
         "Catalogue::Item: there is no item \\(category 0, row 1\\)"},
        {"Show with a number that is no window",
         [] { OnRegistry([](WindowRegistry& registry) { registry.Show(kNoWindow); }); },
         "WindowRegistry::Obtain: no secondary window has the number 4"},
        {"Discard with a number that is no window",
         [] { OnRegistry([](WindowRegistry& registry) { registry.Discard(kNoWindow); }); },
         "WindowRegistry::Discard: no secondary window has the number 4"},
        {"StateOf with a negative number",
         [] {
             OnRegistry([](WindowRegistry& registry) {
                 // Tests the range from below. The message must say -1, so the number has to be
                 // printed as signed and not as a huge unsigned value.
                 registry.StateOf(static_cast<SecondaryWindow>(-1));
             });
         },
         "WindowRegistry::StateOf: no secondary window has the number -1"},
        {"Find with a number that is no window",
         [] { OnRegistry([](WindowRegistry& registry) { registry.Find(kNoWindow); }); },
         "WindowRegistry::Find: no secondary window has the number 4"},
    };
    for (const Misuse& misuse : misuses) {
        // All cases share one test and the loop goes on after a failure, so this adds the case's
        // name to tell which one failed.
        SCOPED_TRACE(misuse.name);
        // The call runs in a child process, so its end does not stop the test, and what it writes
        // to stderr is matched. The "^" ties the message to the start of that output, so anything
        // printed before it fails the case. Where death tests are not supported, the calls are not
        // run.
        EXPECT_DEATH_IF_SUPPORTED(misuse.call(), std::string("^kvarcelot core: ") + misuse.message);
    }
}

}  // namespace
}  // namespace kvarcelot
