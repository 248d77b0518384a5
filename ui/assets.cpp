#include "assets.h"

#include <QString>
#include <array>
#include <span>
#include <string_view>

// The resource file's own registration; kvarcelot_ui is a static library, so it is called
// rather than left to a static initialiser that the linker may drop.
static void RegisterAssetResources() {
    Q_INIT_RESOURCE(assets);
}

namespace kvarcelot::ui {

namespace {

using Files = std::span<const std::string_view>;

constexpr std::string_view kLevelPictures[] = {
    ":/pictures/level1.jpg", ":/pictures/level2.jpg", ":/pictures/level3.jpg",
    ":/pictures/level4.jpg", ":/pictures/level5.jpg",
};

constexpr std::string_view kMainIcon[] = {":/icons/main.png"};
// The printer comes in every size a desktop may ask for; the others are 16-pixel icons.
constexpr std::string_view kEquipmentIcon[] = {
    ":/icons/equipment-16.png", ":/icons/equipment-24.png",  ":/icons/equipment-32.png",
    ":/icons/equipment-48.png", ":/icons/equipment-128.png",
};
constexpr std::string_view kSystemUnitIcon[] = {":/icons/systemunit.png"};
constexpr std::string_view kHelpIcon[] = {":/icons/help.png"};
constexpr std::string_view kAboutIcon[] = {":/icons/about.png"};

// In the order of SecondaryWindow.
constexpr std::array<Files, kSecondaryWindowCount> kWindowIcons{kEquipmentIcon, kSystemUnitIcon,
                                                                kHelpIcon, kAboutIcon};

QString Path(std::string_view path) {
    return QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size()));
}

QIcon IconFrom(Files files) {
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
    return QPixmap(Path(kLevelPictures[level - 1]));
}

QIcon MainWindowIcon() {
    RegisterAssets();
    return IconFrom(kMainIcon);
}

QIcon WindowIcon(SecondaryWindow window) {
    RegisterAssets();
    return IconFrom(kWindowIcons[IndexOf(window)]);
}

}  // namespace kvarcelot::ui
