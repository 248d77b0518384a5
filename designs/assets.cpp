/*
 * Maps a level number to the relative path of its picture through a fixed table.
 */
#include "designs/assets.h"

#include <array>

#include "level_table.h"

namespace kvarcelot::designs {

namespace {

constexpr std::array<std::string_view, kLevelCount> kLevelPictures{
    "pictures/level1.jpg", "pictures/level2.jpg", "pictures/level3.jpg",
    "pictures/level4.jpg", "pictures/level5.jpg",
};

}  // namespace

std::string_view LevelPictureFile(int level) {
    // Levels count from 1, so level 3 reads entry 2; the caller must pass 1 to kLevelCount.
    return kLevelPictures[static_cast<std::size_t>(level - 1)];
}

}  // namespace kvarcelot::designs
