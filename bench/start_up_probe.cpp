// The real program's start-up, run by the benchmark harness: the very same RunProgram as the
// shipped binary, watched from the application (Q_COREAPP_STARTUP_FUNCTION) for the main
// window's first frame, and then driven through its windows as the player drives them.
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
//                                 (DrawingCopiesAccess), to measure what they save, at any
//                                 scale (QT_SCALE_FACTOR)
//
// Every time is CLOCK_MONOTONIC in nanoseconds (probe_support.h); the harness does the sums.
#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "designs/secondary_windows.h"
#include "drawing_copies_access.h"
#include "first_window_paint.h"
#include "form_builder.h"
#include "main_window.h"
#include "probe_support.h"
#include "start_up.h"

namespace kvarcelot::bench {
namespace {

using designs::kSecondaryWindowDesigns;
using designs::SecondaryWindowDesign;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "start_up_probe: %s\n", what);
    std::exit(2);
}

// A secondary window's widget, found by its caption among the program's windows, as a window
// system finds it; null when there is none. A closed window is gone once its deferred deletion
// has run, which every step below lets run before the next.
QWidget* WindowOf(SecondaryWindow window) {
    const QString caption = ui::FromUtf8(designs::SecondaryWindowDesignOf(window).frame.caption);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == caption) {
            return widget;
        }
    }
    return nullptr;
}

void Press(ui::MainWindow& main, MainControl control) {
    auto* button = static_cast<QPushButton*>(main.Control(control));
    if (!button->isVisible() || !button->isEnabled()) {
        Fail("a button to be pressed is hidden or disabled");
    }
    button->click();
}

// Presses the window's button, as the player would, and returns the time from the press to the
// window's first frame. The slot must be absent or hidden: the press builds a new instance, or
// shows the hidden one.
std::int64_t OpenByButton(ui::MainWindow& main, const SecondaryWindowDesign& opened) {
    const std::int64_t pressNs = MonotonicNs();
    Press(main, opened.opener);
    QWidget* window = WindowOf(opened.window);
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
// closed, so a hidden one (a catalogue window that a level's selection made) is shown first by
// its button.
void Close(ui::MainWindow& main, SecondaryWindow window) {
    if (WindowOf(window) == nullptr) {
        return;
    }
    if (!WindowOf(window)->isVisible()) {
        Press(main, designs::SecondaryWindowDesignOf(window).opener);
        Settle();
    }
    WindowOf(window)->close();
    Settle();
}

// Level 1 started: the catalogue buttons are on screen. Selecting the level made both
// catalogue windows, hidden; they go, so that every press after this builds its window.
void StartLevelOne(ui::MainWindow& main) {
    Press(main, MainControl::StartGame);
    Press(main, MainControl::LevelButton1);
    Press(main, MainControl::StartButton1);
    Settle();
    for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
        Close(main, opened.window);
    }
}

void OpenEveryWindow(ui::MainWindow& main, int runs) {
    StartLevelOne(main);

    // Every window once, all of them left open.
    std::array<QRect, kSecondaryWindowDesigns.size()> geometries;
    for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
        Report("first_open_ns", opened.name, OpenByButton(main, opened));
        geometries[IndexOf(opened.window)] = WindowOf(opened.window)->geometry();
        Settle();
    }
    Report("peak_all_windows_kb", PeakResidentKb());
    for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
        Close(main, opened.window);
    }

    // The catalogue windows as a level's selection leaves them, built and hidden: the press only
    // shows one. The level is selected again for each round.
    for (int run = 0; run < runs; ++run) {
        Press(main, MainControl::LevelButton1);
        Settle();
        for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
            if (opened.kind == designs::WindowKind::Catalogue) {
                Report("show_built_ns", opened.name, OpenByButton(main, opened));
                Close(main, opened.window);
            }
        }
    }
    // Each window anew, then the empty widget in its place: pairs in one process.
    for (int run = 0; run < runs; ++run) {
        for (const SecondaryWindowDesign& opened : kSecondaryWindowDesigns) {
            Report("open_ns", opened.name, OpenByButton(main, opened));
            Close(main, opened.window);
            Report("empty_ns", opened.name, OpenEmptyWidget(geometries[IndexOf(opened.window)]));
            Settle();
        }
    }
}

// One open and close of each catalogue window, each painted on screen in between and closed
// as the player closes it; without Settle's pause, which would make a thousand cycles last
// a minute. Never inlined, so that a profiler can be told to count this function alone
// (valgrind --tool=callgrind --toggle-collect='*CycleCatalogueWindows*').
[[gnu::noinline]] void CycleCatalogueWindows(ui::MainWindow& main) {
    for (SecondaryWindow window : kCatalogueWindows) {
        const SecondaryWindowDesign& opened = designs::SecondaryWindowDesignOf(window);
        OpenByButton(main, opened);
        WindowOf(opened.window)->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGuiApplication::sync();
    }
}

// Level 1 started and the catalogue windows that its selection built closed, as for
// OpenEveryWindow; then the cycles, with the resident size before, after the first and after
// the last.
void CycleEveryCatalogueWindow(ui::MainWindow& main, int runs) {
    StartLevelOne(main);
    Report("rss_before_cycles_kb", ResidentKb());
    CycleCatalogueWindows(main);
    Report("rss_after_first_cycle_kb", ResidentKb());
    for (int run = 1; run < runs; ++run) {
        CycleCatalogueWindows(main);
    }
    Report("rss_after_cycles_kb", ResidentKb());
}

// What the command line asked for, read by main before the start-up.
struct Run {
    std::string_view mode;
    int runs = 0;
    bool copies = true;
};
Run run;

// At the main window's first frame, as the player sees it: the figures of the start-up, then
// what the mode asks for, then the main window closed, which ends the program.
void AtFirstFrame(QWidget& window) {
    auto& main = dynamic_cast<ui::MainWindow&>(window);
    ui::DrawingCopiesAccess::SetEnabled(run.copies);
    Report("first_frame_ns", FrameOnScreenNs());
    Report("peak_start_up_kb", PeakResidentKb());
    if (run.mode != "start-up") {
        // The program's own first-frame work, its application icon, was queued behind this
        // call: it runs now, and the icon goes again, so that the empty widget the windows are
        // compared with is a window without any icon (a window with none of its own takes the
        // application's). The secondary windows carry icons of their own.
        QCoreApplication::sendPostedEvents();
        QApplication::setWindowIcon(QIcon());
    }
    if (run.mode == "windows") {
        OpenEveryWindow(main, run.runs);
    } else if (run.mode == "cycles") {
        CycleEveryCatalogueWindow(main, run.runs);
    }
    main.close();
}

// Runs as RunProgram constructs its application, before any window is built.
void WatchTheFirstFrame() {
    new ui::FirstWindowPaint(AtFirstFrame);
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheFirstFrame)

}  // namespace
}  // namespace kvarcelot::bench

int main(int argc, char** argv) {
    using namespace kvarcelot;
    bench::Report("main_ns", bench::MonotonicNs());
    bench::run = {argc > 1 ? argv[1] : "", argc > 2 ? std::atoi(argv[2]) : 0,
                  std::string_view(argv[argc - 1]) != "no-copies"};
    const bench::Run& run = bench::run;
    if (run.mode != "start-up" &&
        !((run.mode == "windows" || run.mode == "cycles") && run.runs > 0)) {
        std::fprintf(stderr, "usage: start_up_probe start-up | windows RUNS | cycles RUNS\n");
        return 2;
    }
    // Qt is given no argument of ours.
    int qtArgc = 1;
    return ui::RunProgram(qtArgc, argv);
}
