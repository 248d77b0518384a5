#include "platform_diagnostics.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "program_version.h"

namespace kvarcelot::ui {

namespace {

// A message of Qt's, held back while QApplication is being built.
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

// The window systems the program knows by name, with the Debian package of Qt's plugin for
// each (dpkg -S; tests/e2e/no_display.sh asks dpkg whether that still holds): on Debian 12 the
// X11 plugin comes with the Qt GUI library's own package.
struct KnownPlatform {
    const char* key;
    const char* pluginPackage;
};
constexpr KnownPlatform kX11{"xcb", "libqt6gui6"};
constexpr KnownPlatform kWayland{"wayland", "qt6-wayland"};

bool Is(const QString& platform, const KnownPlatform& known) {
    return platform.compare(QLatin1String(known.key), Qt::CaseInsensitive) == 0;
}

// The platforms Qt is asked to try, in order, as the user or ChooseWindowSystems named them; an
// entry may carry options after a colon, e.g. "xcb:nograb".
QStringList PlatformsToTry() {
    QStringList platforms;
    for (const QString& entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(u';')) {
        const QString platform = entry.section(u':', 0, 0).trimmed();
        if (!platform.isEmpty()) {
            platforms << platform;
        }
    }
    return platforms;
}

// The platforms tried, and for those the program took off Qt's list before it started (a
// Wayland compositor that cannot be reached), why; the others' reasons are found where Qt
// gives up (WhyPlatformFailed).
struct Attempt {
    QString platform;
    std::string knownFailure;
};
std::vector<Attempt> attempts;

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

std::string CannotLoadPlugin(const QString& platform, const std::string& why) {
    return "the Qt platform plugin \"" + platform.toStdString() + "\" cannot be loaded (" + why +
           ")";
}

// Why a Wayland compositor cannot be reached, the way libwayland looks for it (WAYLAND_DISPLAY,
// a name under XDG_RUNTIME_DIR or a path, "wayland-0" where it is not set); empty where one
// answers. Asked before Qt starts, so that libwayland's own complaint never reaches stderr.
std::string WhyNoCompositor() {
    const QByteArray named = qgetenv("WAYLAND_DISPLAY");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray socketName = named.isEmpty() ? QByteArrayLiteral("wayland-0") : named;
    QByteArray path = socketName;
    if (!socketName.startsWith('/')) {
        if (!runtime.startsWith('/')) {
            return named.isEmpty()     ? "no Wayland compositor (WAYLAND_DISPLAY is not set)"
                   : runtime.isEmpty() ? "no Wayland compositor (XDG_RUNTIME_DIR is not set)"
                                       : "no Wayland compositor (XDG_RUNTIME_DIR is not a path)";
        }
        path = runtime + '/' + socketName;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return "no Wayland compositor (the path \"" + path.toStdString() + "\" is too long)";
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return std::string("no Wayland compositor (") + std::strerror(errno) + ")";
    }
    const int connected =
        ::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int error = errno;
    ::close(socketFd);
    if (connected == 0) {
        return {};
    }
    if (named.isEmpty()) {
        return "no Wayland compositor (WAYLAND_DISPLAY is not set)";
    }
    return "no Wayland compositor at \"" + path.toStdString() + "\" (" + std::strerror(error) + ")";
}

// Why Qt could not start on the platform, told apart by looking where Qt looked: a plugin that
// is not installed or does not load, else a display that is not set or cannot be opened.
std::string WhyPlatformFailed(const QString& platform) {
    const QString pluginFile = PlatformPluginFile(platform);
    if (pluginFile.isEmpty()) {
        for (const KnownPlatform& known : {kX11, kWayland}) {
            if (Is(platform, known)) {
                return CannotLoadPlugin(platform, std::string("not installed; Debian's ") +
                                                      known.pluginPackage + " package brings it");
            }
        }
        return CannotLoadPlugin(platform, "not installed");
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
            return CannotLoadPlugin(platform, pluginFile.toStdString() + " did not load");
        }
        return CannotLoadPlugin(
            platform,
            again.errorString().replace(spelling, QStringLiteral("/")).simplified().toStdString());
    }
    if (Is(platform, kX11)) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty()) {
            return "no X11 display (DISPLAY is not set)";
        }
        return "no X server answers on the display \"" + display.toStdString() + "\"";
    }
    if (Is(platform, kWayland)) {
        return "the Wayland compositor did not take the program";
    }
    return "the Qt platform plugin \"" + platform.toStdString() + "\" could not start";
}

// The one line: every window system tried, each with why it failed, in the order tried.
std::string NoWindowSystemLine() {
    std::string line = std::string(kProgramName) + ": cannot open a window: ";
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        line += i == 0 ? "" : "; ";
        line += attempts[i].knownFailure.empty() ? WhyPlatformFailed(attempts[i].platform)
                                                 : attempts[i].knownFailure;
    }
    return line;
}

[[noreturn]] void SayNoWindowSystem() {
    std::fprintf(stderr, "%s\n", NoWindowSystemLine().c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        SayNoWindowSystem();
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void ChooseWindowSystems() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    attempts.clear();
    QStringList left;
    for (const QString& platform : PlatformsToTry()) {
        std::string whyNot = Is(platform, kWayland) ? WhyNoCompositor() : std::string();
        if (whyNot.empty()) {
            left << platform;
        }
        attempts.push_back({platform, std::move(whyNot)});
    }
    if (left.isEmpty()) {
        SayNoWindowSystem();
    }
    // What is left keeps its options.
    QStringList entries;
    for (const QString& entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(u';')) {
        if (left.contains(entry.section(u':', 0, 0).trimmed())) {
            entries << entry;
        }
    }
    qputenv("QT_QPA_PLATFORM", entries.join(u';').toUtf8());
}

void SayWhoPlacesWindows() {
    if (QGuiApplication::platformName().startsWith(QLatin1String(kWayland.key))) {
        std::fprintf(stderr,
                     "%s: on Wayland the compositor places the windows; their designed places "
                     "hold on X11\n",
                     kProgramName);
        std::fflush(stderr);
    }
}

MessagesHeldWhileStarting::MessagesHeldWhileStarting()
    : previous_(qInstallMessageHandler(HoldMessage)) {}

MessagesHeldWhileStarting::~MessagesHeldWhileStarting() {
    qInstallMessageHandler(previous_);
    // What Qt said of the platforms it tried before the one that started, and of loading their
    // plugins, only told why it went on to the next: the program started as it should.
    QStringList failedCategories;
    for (const Attempt& attempt : attempts) {
        if (attempt.platform.compare(QGuiApplication::platformName(), Qt::CaseInsensitive) == 0) {
            break;
        }
        failedCategories << QStringLiteral("qt.qpa.plugin")
                         << QStringLiteral("qt.qpa.") + attempt.platform.toLower();
    }
    for (const HeldMessage& message : heldMessages) {
        const QLatin1String category(message.category != nullptr ? message.category : "");
        if (std::ranges::any_of(failedCategories, [&](const QString& failed) {
                return category.startsWith(failed);
            })) {
            continue;
        }
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace kvarcelot::ui
