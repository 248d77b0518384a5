// The program's own start-up, run to its end offscreen: what stands on screen at the first
// paint, and that closing the main window returns from the event loop with no window left.
#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

#include "first_window_paint.h"
#include "main_window.h"
#include "program_version.h"
#include "start_up.h"

using namespace kvarcelot;
using namespace kvarcelot::ui;

namespace {

std::vector<std::string> failures;
int firstPaints = 0;

void Expect(bool condition, const char* what) {
    if (!condition) {
        failures.emplace_back(what);
    }
}

// What stands on screen at the main window's first frame; then the help button is pressed, so that
// a secondary window is open when the main window closes.
void AtFirstPaint(QWidget& window) {
    ++firstPaints;
    auto* main = dynamic_cast<MainWindow*>(&window);
    Expect(main != nullptr, "the first window painted is the main window");
    if (main == nullptr) {
        QCoreApplication::exit(2);
        return;
    }
    Expect(main->isVisible(), "the main window is on screen at its first paint");
    Expect(QApplication::topLevelWidgets().size() == 1,
           "the main window is the only window: no secondary window is built, shown or hidden");
    Expect(main->windowTitle() == QStringLiteral("Игра: Кварцелот"), "the window caption at start");
    Expect(QApplication::focusWidget() == main->Control(MainControl::StartGame),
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
    static_cast<QPushButton*>(main->Control(MainControl::HelpButton))->click();
    Expect(QApplication::topLevelWidgets().size() == 2, "the help button opens its window");
    // A guard, not a measurement: a program that does not quit would hang the test.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
    main->close();
}

// Runs as RunProgram constructs its application.
void WatchTheFirstPaint() {
    new FirstWindowPaint(AtFirstPaint);
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheFirstPaint)

}  // namespace

int main(int argc, char** argv) {
    const int status = RunProgram(argc, argv);

    Expect(status == 0, "the event loop ends with status 0");
    Expect(firstPaints == 1, "the first paint is seen exactly once");
    Expect(QCoreApplication::instance() == nullptr, "start-up takes its application down again");
    for (const std::string& failure : failures) {
        std::fprintf(stderr, "FAIL: %s\n", failure.c_str());
    }
    return failures.empty() ? 0 : 1;
}
