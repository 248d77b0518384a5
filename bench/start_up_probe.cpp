// The real program's start-up, run by the benchmark harness: the very same RunProgram as the
// shipped binary, with a hook at the main window's first frame.
//
//   start_up_probe start-up       prints the time of the first frame and the peak resident
//                                 size, then closes the main window
//   start_up_probe windows RUNS   the same, then opens every secondary window once and keeps
//                                 them all open (peak resident size), then RUNS times selects
//                                 the level again, which builds the catalogue windows hidden,
//                                 and shows each of them, then RUNS times opens each window anew
//                                 by its button, each followed by an empty top-level widget of
//                                 the same size and place
//   start_up_probe cycles RUNS    the same start-up, then RUNS times opens each catalogue
//                                 window by its button, waits for its first frame and closes
//                                 it; the resident size (VmRSS) before the first cycle, after
//                                 it and after the last
//   ... no-copies                 after any of them: with the drawings' copies off
//                                 (SetDrawingCopiesEnabled), to measure what they save, at any
//                                 scale (QT_SCALE_FACTOR)
//
// Every time is CLOCK_MONOTONIC in nanoseconds (probe_support.h); the harness does the sums.
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "designs/secondary_windows.h"
#include "looks.h"
#include "main_window_state.h"
#include "probe_support.h"
#include "start_up.h"
#include "window_registry.h"

namespace kvarcelot::bench {
namespace {

using designs::kSecondaryWindowDesigns;
using designs::SecondaryWindowDesign;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "start_up_probe: %s\n", what);
    std::exit(2);
}

void Press(ui::Program& program, MainControl control) {
    auto* button = static_cast<QPushButton*>(program.Window().Control(control));
    if (!button->isVisible() || !button->isEnabled()) {
        Fail("a button to be pressed is hidden or disabled");
    }
    button->click();
}

// Presses the window's button, as the player would, and returns the time from the press to the
// window's first frame. The slot must be absent or hidden: the press builds a new instance, or
// shows the hidden one.
std::int64_t OpenByButton(ui::Program& program, const SecondaryWindowDesign& opened) {
    const std::int64_t pressNs = MonotonicNs();
    Press(program, opened.opener);
    QWidget* window = program.Layer().WindowOf(opened.window);
    if (window == nullptr || !window->isVisible()) {
        Fail("a button press showed no window");
    }
    const std::int64_t frameNs = WaitForFirstFrame(*window);
    if (frameNs < 0) {
        Fail("a secondary window was never painted");
    }
    return frameNs - pressNs;
}

// The same for an empty top-level widget of the given size and place. Never inlined, like
// CycleCatalogueWindows, so that a profiler can count it alone.
[[gnu::noinline]] std::int64_t OpenEmptyWidget(const QRect& geometry) {
    const std::int64_t startNs = MonotonicNs();
    auto* empty = new QWidget;
    empty->setAttribute(Qt::WA_QuitOnClose, false);
    empty->setGeometry(geometry);
    empty->show();
    const std::int64_t frameNs = WaitForFirstFrame(*empty);
    delete empty;
    if (frameNs < 0) {
        Fail("the empty window was never painted");
    }
    return frameNs - startNs;
}

// Closes the window as the player closes it, if it is there; only a window on screen can be
// closed, so a hidden one (a catalogue window that a level's selection made) is shown first.
void Close(ui::Program& program, SecondaryWindow window) {
    if (program.Registry().StateOf(window) == SlotState::Absent) {
        return;
    }
    if (program.Registry().StateOf(window) == SlotState::Hidden) {
        program.Apply(OpenInput(window));
        Settle();
    }
    program.Layer().WindowOf(window)->close();
    Settle();
}

// Level 1 started: the catalogue buttons are on screen. Selecting the level made both
// catalogue windows, hidden; they go, so that every press after this builds its window.
void StartLevelOne(ui::Program& program) {
    Press(program, MainControl::StartGame);
    Press(program, MainControl::LevelButton1);
    Press(program, MainControl::StartButton1);
    Settle();
    for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
        Close(program, opened.window);
    }
}

void OpenEveryWindow(ui::Program& program, int runs) {
    StartLevelOne(program);

    // Every window once, all of them left open.
    std::array<QRect, kSecondaryWindowDesigns.size()> geometries;
    for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
        Report("first_open_ns", opened.name, OpenByButton(program, opened));
        geometries[IndexOf(opened.window)] = program.Layer().WindowOf(opened.window)->geometry();
        Settle();
    }
    Report("peak_all_windows_kb", PeakResidentKb());
    for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
        Close(program, opened.window);
    }

    // The catalogue windows as a level's selection leaves them, built and hidden: the press only
    // shows one. The level is selected again for each round.
    for (int run = 0; run < runs; ++run) {
        Press(program, MainControl::LevelButton1);
        Settle();
        for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
            if (opened.kind == designs::WindowKind::Catalogue) {
                Report("show_built_ns", opened.name, OpenByButton(program, opened));
                Close(program, opened.window);
            }
        }
    }
    // Each window anew, then the empty widget in its place: pairs in one process.
    for (int run = 0; run < runs; ++run) {
        for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
            Report("open_ns", opened.name, OpenByButton(program, opened));
            Close(program, opened.window);
            Report("empty_ns", opened.name, OpenEmptyWidget(geometries[IndexOf(opened.window)]));
            Settle();
        }
    }
}

// One open and close of each catalogue window, each painted on screen in between and closed
// as the player closes it; without Settle's pause, which would make a thousand cycles last
// a minute. Never inlined, so that a profiler can be told to count this function alone
// (valgrind --tool=callgrind --toggle-collect='*CycleCatalogueWindows*').
[[gnu::noinline]] void CycleCatalogueWindows(ui::Program& program) {
    for (SecondaryWindow window : kCatalogueWindows) {
        const SecondaryWindowDesign& opened = designs::SecondaryWindowDesignOf(window);
        OpenByButton(program, opened);
        program.Layer().WindowOf(opened.window)->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGuiApplication::sync();
    }
}

// Level 1 started and the catalogue windows that its selection built closed, as for
// OpenEveryWindow; then the cycles, with the resident size before, after the first and after
// the last.
void CycleEveryCatalogueWindow(ui::Program& program, int runs) {
    StartLevelOne(program);
    Report("rss_before_cycles_kb", ResidentKb());
    CycleCatalogueWindows(program);
    Report("rss_after_first_cycle_kb", ResidentKb());
    for (int run = 1; run < runs; ++run) {
        CycleCatalogueWindows(program);
    }
    Report("rss_after_cycles_kb", ResidentKb());
}

}  // namespace
}  // namespace kvarcelot::bench

int main(int argc, char** argv) {
    using namespace kvarcelot;
    bench::Report("main_ns", bench::MonotonicNs());
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const int runs = argc > 2 ? std::atoi(argv[2]) : 0;
    const bool copies = std::string_view(argv[argc - 1]) != "no-copies";
    if (mode != "start-up" && !((mode == "windows" || mode == "cycles") && runs > 0)) {
        std::fprintf(stderr, "usage: start_up_probe start-up | windows RUNS | cycles RUNS\n");
        return 2;
    }
    // Qt is given no argument of ours.
    int qtArgc = 1;
    ui::StartUpHooks hooks;
    hooks.afterFirstPaint = [mode, runs, copies](ui::Program& program) {
        ui::SetDrawingCopiesEnabled(copies);
        bench::Report("first_frame_ns", bench::FrameOnScreenNs());
        bench::Report("peak_start_up_kb", bench::PeakResidentKb());
        if (mode == "windows") {
            bench::OpenEveryWindow(program, runs);
        } else if (mode == "cycles") {
            bench::CycleEveryCatalogueWindow(program, runs);
        }
        program.Window().close();
    };
    return ui::RunProgram(qtArgc, argv, hooks);
}
