// Calls the screen never makes, as a second front end might make them by mistake: the types
// refuse what they can, and the rest ends the program with a message in every build instead
// of reading outside a table.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "catalogue.h"
#include "level_table.h"
#include "quiz_controller.h"
#include "window_registry.h"

namespace kvarcelot {
namespace {

// Only a catalogue window can have a catalogue state: the constructor takes nothing else.
template <typename Window>
concept BuildsACatalogueState = requires(Window window) {
    CatalogueWindowState{window};
};
static_assert(BuildsACatalogueState<CatalogueForm>);
static_assert(!BuildsACatalogueState<SecondaryWindow>);
static_assert(!BuildsACatalogueState<int>);
static_assert(!std::is_convertible_v<SecondaryWindow, CatalogueForm>);

struct Misuse {
    const char* name;
    std::function<void()> call;
    // The message's operation and problem, as an extended regular expression.
    const char* message;
};

// Each call runs on a core of its own, so that no case leans on what another left behind.
void OnEquipmentState(const std::function<void(CatalogueWindowState&)>& call) {
    CatalogueWindowState equipment(CatalogueForm::Form2);
    call(equipment);
}

void OnQuiz(const std::function<void(QuizController&, WindowRegistry&)>& call) {
    WindowRegistry registry;
    QuizController quiz(registry);
    call(quiz, registry);
}

constexpr auto kNoWindow = static_cast<SecondaryWindow>(kSecondaryWindowCount);
constexpr auto kNoCatalogueForm = static_cast<CatalogueForm>(IndexOf(SecondaryWindow::Form4));

TEST(Misuse, EndsTheProgramWithAMessage) {
    const std::vector<Misuse> misuses{
        {"Pick with an item of the other window",
         [] {
             OnQuiz([](QuizController& quiz, WindowRegistry& registry) {
                 quiz.Pick(*registry.Obtain(SecondaryWindow::Form2).catalogue, 5, 1);
             });
         },
         "QuizController::Pick: the item \\(category 5, row 1\\) is not in this window"},
        {"Pick with a row past the last",
         [] {
             OnQuiz([](QuizController& quiz, WindowRegistry& registry) {
                 quiz.Pick(*registry.Obtain(SecondaryWindow::Form3).catalogue, 7, 11);
             });
         },
         "QuizController::Pick: the item \\(category 7, row 11\\) is not in this window"},
        {"Pick with row 0",
         [] {
             OnQuiz([](QuizController& quiz, WindowRegistry& registry) {
                 quiz.Pick(*registry.Obtain(SecondaryWindow::Form2).catalogue, 1, 0);
             });
         },
         "QuizController::Pick: the item \\(category 1, row 0\\) is not in this window"},
        {"LockCategory with a category of the other window",
         [] { OnEquipmentState([](CatalogueWindowState& state) { state.LockCategory(5); }); },
         "CatalogueWindowState::LockCategory: category 5 is not in this window"},
        {"LockCategory with category 0",
         [] { OnEquipmentState([](CatalogueWindowState& state) { state.LockCategory(0); }); },
         "CatalogueWindowState::LockCategory: category 0 is not in this window"},
        {"GetScoreText with an item of the other window",
         [] {
             OnEquipmentState([](CatalogueWindowState& state) { state.GetScoreText({10, 10}); });
         },
         "CatalogueWindowState::GetScoreText: the item \\(category 10, row 10\\) is not in "
         "this window"},
        {"SetScoreText with a category past the last",
         [] {
             OnEquipmentState([](CatalogueWindowState& state) {
                 state.SetScoreText({11, 1}, "10");
             });
         },
         "CatalogueWindowState::SetScoreText: the item \\(category 11, row 1\\) is not in "
         "this window"},
        {"MarkTicked with an item of the other window",
         [] { OnEquipmentState([](CatalogueWindowState& state) {
                  state.MarkTicked({6, 2});
              }); },
         "CatalogueWindowState::MarkTicked: the item \\(category 6, row 2\\) is not in this "
         "window"},
        {"IsTicked with a negative row",
         [] { OnEquipmentState([](CatalogueWindowState& state) {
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
        {"a catalogue state for a number that is no catalogue window",
         [] { CatalogueWindowState state(kNoCatalogueForm); },
         "CatalogueWindowState: no catalogue window has the number 2"},
        {"SelectLevel with a level past the last",
         [] { OnQuiz([](QuizController& quiz, WindowRegistry&) { quiz.SelectLevel(6); }); },
         "LevelTable::Level: there is no level 6"},
        {"StartLevel with level 0",
         [] { OnQuiz([](QuizController& quiz, WindowRegistry&) { quiz.StartLevel(0); }); },
         "LevelTable::Level: there is no level 0"},
        {"a score of an item that does not exist",
         [] {
             LevelTable::ScoreText(1, {1, 11});
         },
         "LevelTable::Score: there is no item \\(category 1, row 11\\)"},
        {"a category that does not exist", [] { Catalogue::Category(0); },
         "Catalogue::Category: there is no category 0"},
        {"the window of a category that does not exist", [] { Catalogue::WindowOf(11); },
         "Catalogue::WindowOf: there is no category 11"},
        {"an item that does not exist",
         [] {
             Catalogue::Item({0, 1});
         },
         "Catalogue::Item: there is no item \\(category 0, row 1\\)"},
        {"Show with a number that is no window",
         [] {
             OnQuiz([](QuizController&, WindowRegistry& registry) { registry.Show(kNoWindow); });
         },
         "WindowRegistry::Obtain: no secondary window has the number 4"},
        {"Discard with a number that is no window",
         [] {
             OnQuiz([](QuizController&, WindowRegistry& registry) { registry.Discard(kNoWindow); });
         },
         "WindowRegistry::Discard: no secondary window has the number 4"},
        {"StateOf with a negative number",
         [] {
             OnQuiz([](QuizController&, WindowRegistry& registry) {
                 registry.StateOf(static_cast<SecondaryWindow>(-1));
             });
         },
         "WindowRegistry::StateOf: no secondary window has the number -1"},
        {"Find with a number that is no window",
         [] {
             OnQuiz([](QuizController&, WindowRegistry& registry) { registry.Find(kNoWindow); });
         },
         "WindowRegistry::Find: no secondary window has the number 4"},
    };
    for (const Misuse& misuse : misuses) {
        SCOPED_TRACE(misuse.name);
        EXPECT_DEATH_IF_SUPPORTED(misuse.call(), std::string("^kvarcelot core: ") + misuse.message);
    }
}

}  // namespace
}  // namespace kvarcelot
