#include "assets.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "app_owned.h"
#include "designs/assets.h"
#include "designs/icons.h"
#include "designs/secondary_windows.h"

// The resource file's own registration; kvarcelot_ui is a static library, so it is called
// rather than left to a static initialiser that the linker may drop.
static void RegisterAssetResources() {
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(scaled);
}

namespace kvarcelot::ui {

namespace {

// An asset file among the resources, under the name the resource file gives it.
QString Path(std::string_view file) {
    return QStringLiteral(":/") +
           QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
}

// Every size is kept as straight (not premultiplied) ARGB32, the form in which the X11 window
// system takes a window's icon: Qt converts each size to it every time a window is given its
// icon, and a pixmap made the usual way is premultiplied, which cost each catalogue window
// 0.5 M instructions of conversion.
QIcon IconFrom(std::span<const designs::IconFile> sizes) {
    QIcon icon;
    for (const designs::IconFile& size : sizes) {
        const QImage image = QImage(Path(size.file)).convertToFormat(QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

// Every icon, decoded the first time it is asked for and kept for the rest of the program.
// A QIcon decodes all its files as they are added, and Qt keeps each size it hands to the
// window system in its pixmap cache under that icon's own key, so an icon decoded anew for
// every window would cost a decoding and a few cache entries per window that nothing uses
// again. Owned by the application (AppOwned), so that the pixmaps go before the window system
// does.
class IconCache : public QObject {
  public:
    const QIcon& Main() {
        return Get(main_, designs::WindowIconsOf(designs::IconDrawing::MainWindow));
    }
    const QIcon& Window(SecondaryWindow window) {
        return Get(windows_[static_cast<std::size_t>(IndexOf(window))],
                   designs::WindowIconsOf(designs::SecondaryWindowDesignOf(window).icon));
    }

  private:
    static const QIcon& Get(std::optional<QIcon>& icon, std::span<const designs::IconFile> files) {
        if (!icon) {
            RegisterAssets();
            icon = IconFrom(files);
        }
        return *icon;
    }

    std::optional<QIcon> main_;
    std::array<std::optional<QIcon>, kSecondaryWindowCount> windows_;
};

}  // namespace

void RegisterAssets() {
    static const bool registered = (RegisterAssetResources(), true);
    (void)registered;
}

QPixmap LevelPicture(int level, qreal pixelRatio) {
    RegisterAssets();
    const QString file = Path(designs::LevelPictureFile(level));
    if (pixelRatio <= 1) {
        return QPixmap(file);
    }
    // Drawn at twice and three times the natural size beside it, under Qt's names for such
    // files ("level1@2x.jpg"); a ratio in between takes the next larger one, made smaller.
    const int source = pixelRatio <= 2 ? 2 : 3;
    const qsizetype dot = file.lastIndexOf(u'.');
    QImage image(file.left(dot) + QStringLiteral("@%1x").arg(source) + file.mid(dot));
    if (image.isNull()) {
        return QPixmap(file);
    }
    if (pixelRatio != source) {
        const QSizeF natural = QSizeF(image.size()) / source;
        image = image.scaled((natural * pixelRatio).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(pixelRatio);
    return QPixmap::fromImage(std::move(image));
}

QIcon MainWindowIcon() {
    return AppOwned<IconCache>().Main();
}

QIcon WindowIcon(SecondaryWindow window) {
    return AppOwned<IconCache>().Window(window);
}

}  // namespace kvarcelot::ui
