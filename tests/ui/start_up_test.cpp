// The program's own start-up, run to its end offscreen: what stands on screen at the first
// paint, and that closing the main window returns from the event loop with no window left.
#include <QApplication>
#include <QProxyStyle>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

#include "program_version.h"
#include "start_up.h"

using namespace kvarcelot;
using namespace kvarcelot::ui;

namespace {

std::vector<std::string> failures;

void Expect(bool condition, const char* what) {
    if (!condition) {
        failures.emplace_back(what);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int firstPaints = 0;
    StartUpHooks hooks;
    hooks.afterFirstPaint = [&firstPaints](Program& program) {
        ++firstPaints;
        Expect(program.Window().isVisible(), "the main window is on screen at its first paint");
        Expect(QApplication::topLevelWidgets().size() == 1, "the main window is the only window");
        for (SecondaryWindow window : kSecondaryWindows) {
            Expect(program.Registry().StateOf(window) == SlotState::Absent,
                   "every secondary window's slot starts absent");
        }
        Expect(program.Window().windowTitle() == QStringLiteral("Игра: Кварцелот"),
               "the window caption at start");
        Expect(QApplication::focusWidget() == program.Window().Control(MainControl::StartGame),
               "the focus starts on \"НАЧТЬ ИГРУ\"");
        Expect(QCoreApplication::applicationName() == QStringLiteral("kvarcelot"),
               "the application name");
        Expect(QCoreApplication::applicationVersion() == QString::fromUtf8(kProgramVersion),
               "the application version");
        Expect(QGuiApplication::desktopFileName() == QStringLiteral("org.kvarcelot.Kvarcelot"),
               "the desktop file name");
        Expect(QGuiApplication::applicationDisplayName() == QStringLiteral("kvarcelot"),
               "no display name of its own, which would be added to every window caption");
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        Expect(style != nullptr && style->baseStyle()->name() == QStringLiteral("fusion"),
               "the looks are installed: Fusion under the coloured-face style");
        program.Apply(OpenInput(SecondaryWindow::Help));
        // A guard, not a measurement: a program that does not quit would hang the test.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
        program.Window().close();
    };

    const int status = RunProgram(argc, argv, hooks);

    Expect(status == 0, "the event loop ends with status 0");
    Expect(firstPaints == 1, "the first-paint hook runs exactly once");
    Expect(QCoreApplication::instance() == nullptr, "start-up takes its application down again");
    for (const std::string& failure : failures) {
        std::fprintf(stderr, "FAIL: %s\n", failure.c_str());
    }
    return failures.empty() ? 0 : 1;
}
