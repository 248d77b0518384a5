#include "start_up.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QMetaObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "assets.h"
#include "looks.h"
#include "program_version.h"

namespace kvarcelot::ui {

namespace {

constexpr auto kProgramName = "kvarcelot";

// The windows open at fixed places on the screen. A Wayland session ignores the places a
// program asks for, so X11 (XWayland on such a session) comes first unless the user chose.
void PreferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

// Qt ends the process with abort() when no window system can be reached, after several lines
// of its own. While QApplication is being built, its messages are held back: a fatal one
// becomes the program's one line and exit status 1, and the others are passed on once the
// window system is up.
struct HeldMessage {
    QtMsgType type;
    // Where it came from; these are literals of Qt's own code, valid for the whole run.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

// On Debian 12 the X11 platform plugin comes with the Qt GUI library's own package
// (dpkg -S libqxcb.so); tests/e2e/no_display.sh asks dpkg whether that still holds.
constexpr auto kX11Platform = "xcb";
constexpr auto kX11PluginPackage = "libqt6gui6";

// The platform Qt tries first: the one the user chose, else X11 (PreferX11). Its failure is
// the one to report; a fallback after it only shows that nothing else was at hand either.
QString FirstPlatform() {
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    // An entry may carry options after a colon, e.g. "xcb:nograb".
    return chosen.section(u';', 0, 0).section(u':', 0, 0).trimmed();
}

// The installed plugin file that offers the platform, or an empty text. Qt looks in the same
// folders: the one QT_QPA_PLATFORM_PLUGIN_PATH names, then "platforms" under every library path.
QString PlatformPluginFile(const QString& platform) {
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) {
        folders << own;
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QStringLiteral("/platforms");
    }
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            QString file = dir.absoluteFilePath(name);
            const QJsonArray keys = QPluginLoader(file)
                                        .metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const auto& key : keys) {
                if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) {
                    return file;
                }
            }
        }
    }
    return {};
}

std::string CannotLoadPluginLine(const QString& platform, const QString& why) {
    return std::string(kProgramName) + ": cannot open a window: the Qt platform plugin \"" +
           platform.toStdString() + "\" cannot be loaded (" + why.toStdString() + ")";
}

// Told apart by looking where Qt looked: a plugin that is not installed or does not load, else
// a display that is not set or cannot be opened.
std::string NoWindowSystemLine() {
    const QString platform = FirstPlatform();
    const QString pluginFile = PlatformPluginFile(platform);
    if (pluginFile.isEmpty()) {
        std::string line = CannotLoadPluginLine(platform, QStringLiteral("not installed"));
        if (platform == QLatin1String(kX11Platform)) {
            line += "; Debian's " + std::string(kX11PluginPackage) + " package brings it";
        }
        return line;
    }
    // Qt keeps the plugins it loaded. One that failed it remembers without the reason, under
    // the file's own name; opened again under another spelling of the same path, the dynamic
    // linker says why, most often a library the plugin needs.
    if (!QPluginLoader(pluginFile).isLoaded()) {
        const QFileInfo file(pluginFile);
        const QString spelling = QStringLiteral("/./");
        QLibrary again(file.absolutePath() + spelling + file.fileName());
        if (again.load()) {
            again.unload();
            return CannotLoadPluginLine(platform, pluginFile + QStringLiteral(" did not load"));
        }
        return CannotLoadPluginLine(
            platform, again.errorString().replace(spelling, QStringLiteral("/")).simplified());
    }
    if (platform != QLatin1String(kX11Platform)) {
        return std::string(kProgramName) + ": cannot open a window: the Qt platform plugin \"" +
               platform.toStdString() + "\" could not start";
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return std::string(kProgramName) +
               ": cannot open a window: no display (DISPLAY is not set)";
    }
    return std::string(kProgramName) + ": cannot open a window on the display \"" +
           display.toStdString() + "\"";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoWindowSystemLine().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

class MessagesHeldWhileStarting {
  public:
    MessagesHeldWhileStarting() : previous_(qInstallMessageHandler(HoldMessage)) {}
    ~MessagesHeldWhileStarting() {
        qInstallMessageHandler(previous_);
        for (const HeldMessage& message : heldMessages) {
            const QMessageLogContext context(message.file, message.line, message.function,
                                             message.category);
            qt_message_output(message.type, context, message.text);
        }
        heldMessages.clear();
    }

    MessagesHeldWhileStarting(const MessagesHeldWhileStarting&) = delete;
    MessagesHeldWhileStarting& operator=(const MessagesHeldWhileStarting&) = delete;

  private:
    QtMessageHandler previous_;
};

// Runs what waits for the main window's first frame: the paint event starts the frame, and a
// queued call runs after Qt has painted every control and flushed the window. The caller's hook
// goes first, so that it sees the frame as early as the player does; then the program's own
// icon, which no window on screen shows (each has an icon of its own) and which the desktop
// only needs once the program is up, is decoded and handed to the window system.
class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(Program& program, std::function<void(Program&)> hook)
        : program_(program), hook_(std::move(hook)) {
        program_.Window().installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { AfterFirstFrame(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void AfterFirstFrame() {
        if (hook_) {
            hook_(program_);
        }
        QApplication::setWindowIcon(WindowIcon(SecondaryWindow::Form2));
    }

    Program& program_;
    std::function<void(Program&)> hook_;
};

}  // namespace

Program::Program() : layer_(controller_, [this] { window_.Refresh(); }) {
    window_.SetOnClose([this] {
        layer_.DiscardAll();
        QCoreApplication::exit(0);
    });
}

int RunProgram(int argc, char** argv, const StartUpHooks& hooks) {
    QCoreApplication::setApplicationName(kProgramName);
    QCoreApplication::setApplicationVersion(kProgramVersion);
    QGuiApplication::setDesktopFileName(kDesktopEntry);
    PreferX11();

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
    InstallLooks(*app);

    int status = 0;
    {
        Program program;
        FirstPaintWatcher watcher(program, hooks.afterFirstPaint);
        program.Window().show();
        status = QApplication::exec();
        // Windows discarded on the way out are still waiting for their deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return status;
}

}  // namespace kvarcelot::ui
