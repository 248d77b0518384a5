/*
 * Checks the steps a front end takes to bring its windows in line with the registry. Calls on a
 * WindowRegistry obtain, show or discard windows; WindowSync::TakeSteps then gives what has to be
 * done since that same sync last looked, and which window takes the front. Described turns the
 * answer into one line of text to compare. Registry and sync both carry over from one call to the
 * next, so the order of the calls decides each answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designs/secondary_windows.h"
#include "presentation/window_sync.h"
#include "window_registry.h"

namespace kvarcelot::presentation {
namespace {

using namespace designs;

using enum SecondaryWindow;

// The steps of every window that has any, as "Form2: build show; Form4: raise", and the window
// that takes the front after "->".
std::string Described(const SyncSteps& steps) {
    std::string text;
    for (const WindowSteps& step : steps.windows) {
        std::string taken;
        // The flags are written in this fixed order, so a window closed and opened again between
        // two looks reads "discard build show".
        const std::pair<bool, const char*> flags[] = {{step.discard, " discard"},
                                                      {step.build, " build"},
                                                      {step.refresh, " refresh"},
                                                      {step.show, " show"},
                                                      {step.raise, " raise"}};
        for (const auto& [set, name] : flags) {
            if (set) {
                taken += name;
            }
        }
        // A window with no flag set leaves no trace in the text, so an expected line also checks
        // that the windows it omits had no steps.
        if (!taken.empty()) {
            text += (text.empty() ? "" : "; ") +
                    std::string(SecondaryWindowDesignOf(step.window).name) + ":" + taken;
        }
    }
    if (steps.front) {
        text += " -> " + std::string(SecondaryWindowDesignOf(*steps.front).name);
    }
    return text;
}

// One game's registry as the quiz changes it, input by input; after each, the steps a front end
// takes. Form2 and Form3 are the catalogue windows, Form4 and Form5 Help and About.
TEST(WindowSync, GivesEachStepOnceForEveryTransitionOfTheRegistry) {
    using Change = std::function<void(WindowRegistry&)>;
    const struct {
        const char* input;
        Change change;
        std::string steps;
    } kInputs[] = {
        {"nothing exists yet", [](WindowRegistry&) {}, ""},
        {"a level is chosen: both catalogue instances, hidden",
         [](WindowRegistry& r) {
             // Obtain creates an instance without showing it, hence a build with no show.
             r.Obtain(Equipment);
             r.Obtain(SystemUnit);
         },
         "Form2: build; Form3: build"},
        {"the next input builds nothing again", [](WindowRegistry&) {}, ""},
        {"a hidden instance asked for", [](WindowRegistry& r) { r.Show(Equipment); },
         "Form2: refresh show -> Form2"},
        {"a window on screen shows its state after any input", [](WindowRegistry&) {},
         "Form2: refresh"},
        {"asked for again while on screen", [](WindowRegistry& r) { r.Show(Equipment); },
         "Form2: refresh raise -> Form2"},
        {"an absent window asked for", [](WindowRegistry& r) { r.Show(Help); },
         "Form2: refresh; Form4: build show -> Form4"},
        {"a window of text is never refreshed", [](WindowRegistry& r) { r.Show(Help); },
         "Form2: refresh; Form4: raise -> Form4"},
        {"two asked for in one step: the later takes the front",
         [](WindowRegistry& r) {
             // The steps come in window order, not in the order of the calls: Form3 is listed
             // before Form5 though About was asked for first.
             r.Show(About);
             r.Show(SystemUnit);
         },
         "Form2: refresh; Form3: refresh show; Form5: build show -> Form3"},
        {"a shown window closed", [](WindowRegistry& r) { r.Discard(Equipment); },
         "Form2: discard; Form3: refresh"},
        {"closed, then asked for before the layer looks: a new instance",
         [](WindowRegistry& r) {
             // Form3 is on screen before and after, but as another instance, so the old view has
             // to go and is not just refreshed and raised.
             r.Discard(SystemUnit);
             r.Show(SystemUnit);
         },
         "Form3: discard build show -> Form3"},
        {"the game ends: every view goes",
         [](WindowRegistry& r) {
             // Equipment is already gone by now, and discarding it once more gives Form2 no step.
             for (SecondaryWindow window : kSecondaryWindows) {
                 r.Discard(window);
             }
         },
         "Form3: discard; Form4: discard; Form5: discard"},
        {"nothing left to follow", [](WindowRegistry&) {}, ""},
    };
    WindowRegistry registry;
    WindowSync sync;
    for (const auto& input : kInputs) {
        input.change(registry);
        EXPECT_EQ(Described(sync.TakeSteps(registry)), input.steps) << input.input;
    }
}

// Two front ends that follow the same registry at different times each get every step once.
TEST(WindowSync, EachFrontEndFollowsOnItsOwn) {
    WindowRegistry registry;
    WindowSync early;
    WindowSync late;
    registry.Show(About);
    EXPECT_EQ(Described(early.TakeSteps(registry)), "Form5: build show -> Form5");
    registry.Show(About);
    EXPECT_EQ(Described(early.TakeSteps(registry)), "Form5: raise -> Form5");
    // Both calls to Show came before this sync's first look, so they add up to one build and show
    // with no raise, and the steps early took are still given to late.
    EXPECT_EQ(Described(late.TakeSteps(registry)), "Form5: build show -> Form5");
}

}  // namespace
}  // namespace kvarcelot::presentation
