#include "designs/assets.h"

#include <array>

#include "level_table.h"

namespace kvarcelot::designs {

namespace {

using Files = std::span<const std::string_view>;

constexpr std::array<std::string_view, kLevelCount> kLevelPictures{
    "pictures/level1.jpg", "pictures/level2.jpg", "pictures/level3.jpg",
    "pictures/level4.jpg", "pictures/level5.jpg",
};

constexpr std::string_view kMainIcon[] = {"icons/main.png"};
// The printer comes in every size a desktop may ask for; the others are 16-pixel icons.
constexpr std::string_view kEquipmentIcon[] = {
    "icons/equipment-16.png", "icons/equipment-24.png",  "icons/equipment-32.png",
    "icons/equipment-48.png", "icons/equipment-128.png",
};
constexpr std::string_view kSystemUnitIcon[] = {"icons/systemunit.png"};
constexpr std::string_view kHelpIcon[] = {"icons/help.png"};
constexpr std::string_view kAboutIcon[] = {"icons/about.png"};

// In the order of SecondaryWindow.
constexpr std::array<Files, kSecondaryWindowCount> kWindowIcons{kEquipmentIcon, kSystemUnitIcon,
                                                                kHelpIcon, kAboutIcon};

}  // namespace

std::string_view LevelPictureFile(int level) {
    return kLevelPictures[static_cast<std::size_t>(level - 1)];
}

std::span<const std::string_view> MainIconFiles() {
    return kMainIcon;
}

std::span<const std::string_view> WindowIconFiles(SecondaryWindow window) {
    return kWindowIcons[static_cast<std::size_t>(IndexOf(window))];
}

}  // namespace kvarcelot::designs
