// The yardsticks for the start-up: a Qt program that shows one window, set up as the quiz sets
// itself up (application name and version, X11 first, the quiz's style, palette and font, the
// main window's caption, background, size and place).
//
//   bare_window         the window is empty: no control, no text, so no font is ever loaded
//   bare_window label   the window holds one label with the title's text in the window font,
//                       so the font database is loaded and one font drawn
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string_view>

#include "designs/main_window.h"
#include "form_builder.h"
#include "looks.h"
#include "probe_support.h"
#include "program_version.h"

int main(int argc, char** argv) {
    using namespace kvarcelot;
    bench::Report("main_ns", bench::MonotonicNs());
    QCoreApplication::setApplicationName("kvarcelot");
    QCoreApplication::setApplicationVersion(kProgramVersion);
    QGuiApplication::setDesktopFileName("kvarcelot");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    const bool withLabel = argc > 1 && std::string_view(argv[1]) == "label";
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::InstallLooks(app);

    // The main window's frame, and its title's box, as its design gives them.
    QWidget window;
    ui::SetUpWindow(window, designs::kMainFrame);
    if (withLabel) {
        const designs::ControlDesign& title = designs::MainRowOf(MainControl::Title).design;
        auto* label = new QLabel(ui::FromUtf8(title.caption), &window);
        label->setGeometry(ui::ToPixels(title.rect));
    }
    bench::FirstFrameWatcher watcher(window, [&window](std::int64_t frameNs) {
        bench::Report("first_frame_ns", frameNs);
        bench::Report("peak_start_up_kb", bench::PeakResidentKb());
        window.close();
    });
    window.show();
    return QApplication::exec();
}
