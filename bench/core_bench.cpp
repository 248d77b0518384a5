// The quiz core's verbs: time per call, and heap allocations per call counted by replacing the
// global allocation functions for this program.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "catalogue.h"
#include "level_table.h"
#include "quiz_controller.h"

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

// Runs `verb` once per iteration and reports the allocations it made per call.
template <typename Verb>
void Measure(benchmark::State& run, Verb verb) {
    const std::size_t before = allocations;
    for (auto _ : run) {
        verb();
    }
    run.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                         benchmark::Counter::kAvgIterations);
}

// A program that has started and played a level, so that every record has reached its size.
struct Started {
    Started() {
        quiz.StartQuiz();
        quiz.SelectLevel(2);
        quiz.StartLevel(2);
        registry.Show(SecondaryWindow::Form2);
        registry.Show(SecondaryWindow::Form3);
    }
    WindowRegistry registry;
    QuizController quiz{registry};
};

void SelectLevel(benchmark::State& run) {
    Started program;
    int level = 0;
    Measure(run, [&] { program.quiz.SelectLevel(level++ % kLevelCount + 1); });
}
BENCHMARK(SelectLevel);

void Pick(benchmark::State& run) {
    Started program;
    CatalogueWindowState& items = *program.registry.Obtain(SecondaryWindow::Form3).catalogue;
    int row = 0;
    Measure(run, [&] {
        const ItemRef item{5 + row % 6, row % kRowsPerCategory + 1};
        ++row;
        items.MarkTicked(item);
        program.quiz.Pick(items, item.category, item.row);
    });
}
BENCHMARK(Pick);

void Done(benchmark::State& run) {
    Started program;
    Measure(run, [&] { program.quiz.Done(); });
}
BENCHMARK(Done);

void ShowShownWindow(benchmark::State& run) {
    Started program;
    Measure(run, [&] { program.registry.Show(SecondaryWindow::Form3); });
}
BENCHMARK(ShowShownWindow);

void ShowNewWindowThenClose(benchmark::State& run) {
    Started program;
    Measure(run, [&] {
        program.registry.Show(SecondaryWindow::Form3);
        program.registry.Discard(SecondaryWindow::Form3);
    });
}
BENCHMARK(ShowNewWindowThenClose);

void WholeLevel(benchmark::State& run) {
    Started program;
    int level = 0;
    Measure(run, [&] {
        const int number = level++ % kLevelCount + 1;
        QuizController& quiz = program.quiz;
        WindowRegistry& registry = program.registry;
        quiz.StartQuiz();
        quiz.SelectLevel(number);
        quiz.StartLevel(number);
        registry.Show(SecondaryWindow::Form2);
        registry.Show(SecondaryWindow::Form3);
        for (int category = 1; category <= kCategoryCount; ++category) {
            CatalogueWindowState& items = *registry.Obtain(Catalogue::WindowOf(category)).catalogue;
            items.MarkTicked({category, 1});
            quiz.Pick(items, category, 1);
        }
        registry.Discard(SecondaryWindow::Form2);
        registry.Discard(SecondaryWindow::Form3);
        quiz.Done();
    });
}
BENCHMARK(WholeLevel);

}  // namespace
}  // namespace kvarcelot

BENCHMARK_MAIN();
