#include "assets.h"

#include <QString>
#include <span>
#include <string_view>

#include "designs/assets.h"
#include "designs/secondary_windows.h"

// The resource file's own registration; kvarcelot_ui is a static library, so it is called
// rather than left to a static initialiser that the linker may drop.
static void RegisterAssetResources() {
    Q_INIT_RESOURCE(assets);
}

namespace kvarcelot::ui {

namespace {

// An asset file among the resources, under the name the resource file gives it.
QString Path(std::string_view file) {
    return QStringLiteral(":/") +
           QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
}

QIcon IconFrom(std::span<const std::string_view> files) {
    QIcon icon;
    for (std::string_view file : files) {
        icon.addFile(Path(file));
    }
    return icon;
}

}  // namespace

void RegisterAssets() {
    static const bool registered = (RegisterAssetResources(), true);
    (void)registered;
}

QPixmap LevelPicture(int level) {
    RegisterAssets();
    return QPixmap(Path(designs::LevelPictureFile(level)));
}

QIcon MainWindowIcon() {
    RegisterAssets();
    return IconFrom(designs::MainIconFiles());
}

QIcon WindowIcon(SecondaryWindow window) {
    RegisterAssets();
    return IconFrom(designs::SecondaryWindowDesignOf(window).iconFiles);
}

}  // namespace kvarcelot::ui
