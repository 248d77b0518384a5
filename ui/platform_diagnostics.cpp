#include "platform_diagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

void PreferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

MessagesHeldWhileStarting::MessagesHeldWhileStarting()
    : previous_(qInstallMessageHandler(HoldMessage)) {}

MessagesHeldWhileStarting::~MessagesHeldWhileStarting() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace kvarcelot::ui
