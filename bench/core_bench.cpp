// The quiz core's verbs, each reached as a player reaches it, through QuizController::Apply:
// time per call, and heap allocations per call counted by replacing the global allocation
// functions for this program.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <new>

#include "catalogue.h"
#include "input.h"
#include "level_table.h"
#include "quiz_controller.h"
#include "records_access.h"

namespace {
std::size_t allocations = 0;
}  // namespace

// GCC sees malloc behind operator new inlined into callers and then warns of free behind
// operator delete; the two are replaced as a pair here, so the pairing is right.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace kvarcelot {
namespace {

// Runs `verb` once per iteration and reports the allocations it made per call; an iteration of
// a benchmark that times several calls at once counts them all.
template <typename Verb>
void Measure(benchmark::State& run, Verb verb, int callsPerIteration = 1) {
    const std::size_t before = allocations;
    for (auto _ : run) {
        verb();
    }
    run.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations - before) / callsPerIteration,
                           benchmark::Counter::kAvgIterations);
}

Input Press(MainControl control) {
    return PressInput(control);
}

// Plays a level from its selection to "Сделано!" without a tick.
void PlayThrough(QuizController& quiz, int level) {
    quiz.Apply(Press(LevelTable::Level(level).levelButton));
    quiz.Apply(Press(LevelTable::Level(level).startButton));
    quiz.Apply(Press(MainControl::DoneButton));
}

// A game that has got to `level` as a player gets there, each level before it played through,
// with the level started and both catalogue windows open, so that every record has reached its
// size.
QuizController StartedAt(int level) {
    QuizController quiz;
    quiz.Apply(Press(MainControl::StartGame));
    for (int before = 1; before < level; ++before) {
        PlayThrough(quiz, before);
    }
    quiz.Apply(Press(LevelTable::Level(level).levelButton));
    quiz.Apply(Press(LevelTable::Level(level).startButton));
    quiz.Apply(Press(OpenerOf(SecondaryWindow::Equipment)));
    quiz.Apply(Press(OpenerOf(SecondaryWindow::SystemUnit)));
    return quiz;
}

// The level buttons, each pressed in a game of its own, since a game only lets its current
// level be selected again.
void SelectLevel(benchmark::State& run) {
    std::array<QuizController, kLevelCount> games;
    for (int level = 1; level <= kLevelCount; ++level) {
        games[level - 1] = StartedAt(level);
    }
    int level = 0;
    Measure(run, [&] {
        const int number = level++ % kLevelCount + 1;
        games[number - 1].Apply(Press(LevelTable::Level(number).levelButton));
    });
}
BENCHMARK(SelectLevel);

// A tick that the game takes: one box in each category of the two catalogue windows, in each of
// several games, whose windows are closed and opened afresh between the rounds, outside the time.
// Each round is timed as a whole (Google Benchmark's manual time) and its time divided among its
// ticks, so that the clock's own cost is spread thin.
void Pick(benchmark::State& run) {
    constexpr int kGames = 8;
    constexpr int kTicksPerRound = kGames * kCategoryCount;
    std::array<QuizController, kGames> games;
    for (QuizController& game : games) {
        game = StartedAt(2);
    }
    int round = 0;
    Measure(
        run,
        [&] {
            for (QuizController& game : games) {
                for (SecondaryWindow window : kCatalogueWindows) {
                    game.Apply(CloseInput(window));
                    game.Apply(Press(OpenerOf(window)));
                }
            }
            const int row = round++ % kRowsPerCategory + 1;
            const auto start = std::chrono::steady_clock::now();
            for (QuizController& game : games) {
                for (int category = 1; category <= kCategoryCount; ++category) {
                    game.Apply(TickInput({category, row}));
                }
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            run.SetIterationTime(took.count() / kTicksPerRound);
        },
        kTicksPerRound);
}
// A round costs far more than the ticks it times (the windows' reset), so the count of rounds
// is fixed rather than grown until the timed part adds up to Google Benchmark's minimum.
BENCHMARK(Pick)->UseManualTime()->Iterations(20000);

// "Сделано!" pressed again and again, its count going round all its cases. Each case hides the
// button; it is put back on screen behind the game's back, as "Начать" would, so that every
// press is one that the game takes.
void Done(benchmark::State& run) {
    QuizController quiz = StartedAt(2);
    MainWindowState& records = RecordsAccess::Main(quiz);
    Measure(run, [&] {
        records.SetVisible(MainControl::DoneButton, true);
        quiz.Apply(Press(MainControl::DoneButton));
    });
}
BENCHMARK(Done);

void ShowShownWindow(benchmark::State& run) {
    QuizController quiz = StartedAt(2);
    Measure(run, [&] { quiz.Apply(Press(OpenerOf(SecondaryWindow::SystemUnit))); });
}
BENCHMARK(ShowShownWindow);

void ShowNewWindowThenClose(benchmark::State& run) {
    QuizController quiz = StartedAt(2);
    Measure(run, [&] {
        quiz.Apply(CloseInput(SecondaryWindow::SystemUnit));
        quiz.Apply(Press(OpenerOf(SecondaryWindow::SystemUnit)));
    });
}
BENCHMARK(ShowNewWindowThenClose);

// One level after another, each as the rules play it: "НАЧТЬ ИГРУ", the level selected and
// started, both catalogue windows opened, a tick in every category, both closed, "Сделано!".
// After level 5 the game starts again at level 1, where the first "Сделано!" only turns the
// count over and a second one is pressed.
void WholeLevel(benchmark::State& run) {
    QuizController quiz = StartedAt(2);
    quiz.Apply(CloseInput(SecondaryWindow::Equipment));
    quiz.Apply(CloseInput(SecondaryWindow::SystemUnit));
    quiz.Apply(Press(MainControl::DoneButton));
    int level = 2;
    Measure(run, [&] {
        const LevelDefinition& played = LevelTable::Level(level % kLevelCount + 1);
        ++level;
        quiz.Apply(Press(MainControl::StartGame));
        quiz.Apply(Press(played.levelButton));
        quiz.Apply(Press(played.startButton));
        quiz.Apply(Press(OpenerOf(SecondaryWindow::Equipment)));
        quiz.Apply(Press(OpenerOf(SecondaryWindow::SystemUnit)));
        for (int category = 1; category <= kCategoryCount; ++category) {
            quiz.Apply(TickInput({category, 1}));
        }
        quiz.Apply(CloseInput(SecondaryWindow::Equipment));
        quiz.Apply(CloseInput(SecondaryWindow::SystemUnit));
        quiz.Apply(Press(MainControl::DoneButton));
        if (quiz.State().IsVisible(MainControl::DoneButton)) {
            quiz.Apply(Press(MainControl::DoneButton));
        }
    });
}
BENCHMARK(WholeLevel);

}  // namespace
}  // namespace kvarcelot

BENCHMARK_MAIN();
