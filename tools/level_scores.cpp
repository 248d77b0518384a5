// Prints what each catalogue item adds to the total when ticked, as JSON for the tests that
// play the program and the page: the score of every item in each level, and the scores a newly
// opened catalogue window holds before any level writes its own (0 where it holds none), with
// each level's task (the main window's caption while it is played).
//   {"levels":[{"level":1,"prompt":"...","scores":{"1.1":10,...}},...],"defaults":{...}}
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "catalogue.h"
#include "level_table.h"
#include "window_registry.h"

namespace {

using kvarcelot::ItemRef;
using Json = nlohmann::ordered_json;

template <typename ScoreOf>
Json Items(ScoreOf scoreOf) {
    Json items = Json::object();
    for (int category = 1; category <= kvarcelot::kCategoryCount; ++category) {
        for (int row = 1; row <= kvarcelot::kRowsPerCategory; ++row) {
            items[std::to_string(category) + '.' + std::to_string(row)] =
                scoreOf(ItemRef{category, row});
        }
    }
    return items;
}

}  // namespace

int main() {
    Json levels = Json::array();
    for (int level = 1; level <= kvarcelot::kLevelCount; ++level) {
        levels.push_back({
            {"level", level},
            {"prompt", kvarcelot::LevelTable::Level(level).prompt},
            {"scores",
             Items([level](ItemRef item) { return kvarcelot::LevelTable::ScoreOf(level, item); })},
        });
    }
    const Json defaults = Items([](ItemRef item) {
        const kvarcelot::CatalogueWindowState fresh(kvarcelot::Catalogue::WindowOf(item.category));
        return fresh.GetScore(item).value_or(0);
    });
    std::cout << Json{{"levels", std::move(levels)}, {"defaults", defaults}}.dump() << '\n';
    return std::cout.good() ? 0 : 1;
}
