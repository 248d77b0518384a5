// The yardstick for the start-up: a Qt program that shows one empty window. It is set up as the
// quiz sets itself up (application name and version, X11 first, the quiz's style, palette and
// font, the main window's caption, background, size and place), but it builds no controls, so
// it draws no text and loads no font.
#include <QApplication>
#include <QWidget>

#include "form_builder.h"
#include "looks.h"
#include "probe_support.h"

int main(int, char** argv) {
    using namespace kvarcelot;
    bench::Report("main_ns", bench::MonotonicNs());
    QCoreApplication::setApplicationName("kvarcelot");
    QCoreApplication::setApplicationVersion("1.0.0.0");
    QGuiApplication::setDesktopFileName("kvarcelot");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::InstallLooks(app);

    // The main window's frame, in twips as its layout gives it.
    QWidget window;
    ui::SetUpWindow(window, {"Игра: Кварцелот", 2775, 600, 7185, 4530, ui::Rgb(0xFFFFFF)});
    bench::FirstFrameWatcher watcher(window, [&window](std::int64_t frameNs) {
        bench::Report("first_frame_ns", frameNs);
        bench::Report("peak_start_up_kb", bench::PeakResidentKb());
        window.close();
    });
    window.show();
    return QApplication::exec();
}
