#include "designs/assets.h"

#include <array>

#include "level_table.h"

namespace kvarcelot::designs {

namespace {

constexpr std::array<std::string_view, kLevelCount> kLevelPictures{
    "pictures/level1.jpg", "pictures/level2.jpg", "pictures/level3.jpg",
    "pictures/level4.jpg", "pictures/level5.jpg",
};

constexpr std::string_view kMainWindowIcon[] = {
    "icons/main-window-16.png",  "icons/main-window-24.png", "icons/main-window-32.png",
    "icons/main-window-48.png",  "icons/main-window-64.png", "icons/main-window-128.png",
    "icons/main-window-256.png",
};

}  // namespace

std::string_view LevelPictureFile(int level) {
    return kLevelPictures[static_cast<std::size_t>(level - 1)];
}

std::span<const std::string_view> MainWindowIconFiles() {
    return kMainWindowIcon;
}

}  // namespace kvarcelot::designs
