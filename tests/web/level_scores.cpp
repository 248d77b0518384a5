// Prints what each catalogue item adds to the total when ticked, as JSON for the browser
// tests: the score of every item in each level, and the score texts a newly opened catalogue
// window holds before any level writes its own, with each level's task (the main window's
// caption while it is played).
//   {"levels":[{"level":1,"prompt":"...","scores":{"1.1":10,...}},...],"defaults":{...}}
#include <iostream>
#include <string_view>

#include "catalogue.h"
#include "designs/json_text.h"
#include "level_table.h"
#include "score_text.h"
#include "window_registry.h"

namespace {

using kvarcelot::ItemRef;

template <typename ScoreOf>
void PrintItems(ScoreOf scoreOf) {
    const char* separator = "";
    std::cout << '{';
    for (int category = 1; category <= kvarcelot::kCategoryCount; ++category) {
        for (int row = 1; row <= kvarcelot::kRowsPerCategory; ++row) {
            std::cout << separator << '"' << category << '.' << row
                      << "\":" << scoreOf(ItemRef{category, row});
            separator = ",";
        }
    }
    std::cout << '}';
}

}  // namespace

int main() {
    std::cout << "{\"levels\":[";
    for (int level = 1; level <= kvarcelot::kLevelCount; ++level) {
        std::cout << (level > 1 ? "," : "") << "{\"level\":" << level << ",\"prompt\":";
        std::cout << kvarcelot::designs::JsonString(kvarcelot::LevelTable::Level(level).prompt);
        std::cout << ",\"scores\":";
        PrintItems([level](ItemRef item) { return kvarcelot::LevelTable::Score(level, item); });
        std::cout << '}';
    }
    std::cout << "],\"defaults\":";
    PrintItems([](ItemRef item) {
        const kvarcelot::CatalogueWindowState fresh(
            *kvarcelot::CatalogueFormOf(kvarcelot::Catalogue::WindowOf(item.category)));
        return fresh.GetScore(item).value_or(0);
    });
    std::cout << "}\n";
    return 0;
}
