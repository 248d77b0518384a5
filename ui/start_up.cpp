#include "start_up.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <optional>

#include "accessible_widgets.h"
#include "assets.h"
#include "game.h"
#include "looks.h"
#include "platform_diagnostics.h"
#include "program_version.h"

namespace kvarcelot::ui {

namespace {

// Runs what waits for the main window's first frame: the paint event starts the frame, and a
// queued call runs after Qt has painted every control and flushed the window. The program's own
// icon, which no window on screen shows (each has an icon of its own) and which the desktop
// only needs once the program is up, is decoded then and handed to the window system.
class FirstPaintWatcher : public QObject {
  public:
    explicit FirstPaintWatcher(QWidget& window) { window.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [] { QApplication::setWindowIcon(WindowIcon(SecondaryWindow::Equipment)); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

int RunProgram(int argc, char** argv) {
    QCoreApplication::setApplicationName(kProgramName);
    QCoreApplication::setApplicationVersion(kProgramVersion);
    QGuiApplication::setDesktopFileName(kDesktopEntry);
    ChooseWindowSystems();

    // The program takes no arguments, and Qt is not handed any either: its own options would
    // let a command line pick the plugins, and so the code, that the program loads.
    static char programName[] = "kvarcelot";
    char* qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    int qtArgc = 1;
    std::optional<QApplication> app;
    {
        MessagesHeldWhileStarting held;
        app.emplace(qtArgc, qtArgv);
    }
    SayWhoPlacesWindows();
    InstallLooks(*app);
    InstallAccessibility();

    int status = 0;
    {
        Game game;
        FirstPaintWatcher watcher(game.Window());
        game.Window().show();
        status = QApplication::exec();
        // Windows discarded on the way out are still waiting for their deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return status;
}

}  // namespace kvarcelot::ui
