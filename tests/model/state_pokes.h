#pragma once

// Valid calls straight into the core's lookups and item states, chosen by bytes: what a second
// front end may call beside the screen's own inputs. Each call takes only arguments the
// interface accepts (an item of the state's own window, a level that exists), so that the
// core's checks must let all of them through; its answers are checked against what came
// before. The fuzzer feeds it the same bytes as the game (tests/fuzz).

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "catalogue.h"
#include "input.h"
#include "level_table.h"
#include "quiz_controller.h"
#include "records_access.h"
#include "score.h"
#include "window_registry.h"

namespace kvarcelot::model {

namespace pokes {

class Bytes {
  public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Empty() const { return at_ >= bytes_.size(); }
    // The next byte, or 0 once they are used up.
    std::uint8_t Next() { return Empty() ? 0 : bytes_[at_++]; }
    int Below(int count) { return Next() % count; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

inline std::string Where(ItemRef item) {
    return "category " + std::to_string(item.category) + " row " + std::to_string(item.row);
}

// What the state must still answer for each item: the score last written and whether the item
// was ticked and its category locked.
struct Expected {
    std::array<std::optional<Score>, kItemCount> scores;
    std::array<bool, kItemCount> ticked{};
    std::array<bool, kCategoryCount> locked{};

    static std::size_t Index(ItemRef item) { return ItemIndexFrom(1, item); }
};

inline std::optional<std::string> CheckItem(const CatalogueWindowState& state,
                                            const Expected& expected, ItemRef item) {
    if (!state.Covers(item)) {
        return Where(item) + " is not covered by its own window";
    }
    const std::size_t index = Expected::Index(item);
    if (state.GetScore(item) != expected.scores[index]) {
        return Where(item) + " score " + std::to_string(state.GetScore(item).value_or(-1)) +
               ", expected " + std::to_string(expected.scores[index].value_or(-1));
    }
    if (state.IsTicked(item) != expected.ticked[index]) {
        return Where(item) + " ticked " + std::to_string(state.IsTicked(item));
    }
    if (state.IsEnabled(item) == expected.locked[item.category - 1]) {
        return Where(item) + " enabled " + std::to_string(state.IsEnabled(item));
    }
    return std::nullopt;
}

}  // namespace pokes

// The first wrong answer, or nothing.
inline std::optional<std::string> PokeStates(std::span<const std::uint8_t> data) {
    using namespace pokes;
    Bytes bytes(data);
    const SecondaryWindow window = kCatalogueWindows[static_cast<std::size_t>(
        bytes.Below(static_cast<int>(kCatalogueWindows.size())))];
    const std::span<const int> categories = Catalogue::CategoriesOf(window);
    // The state of a shown window of a real game, so that a tick through the game's one entry
    // adds what the pokes wrote.
    QuizController quiz;
    RecordsAccess::Open(quiz, window);
    CatalogueWindowState& state = RecordsAccess::Items(quiz, window);

    Expected expected;
    for (int category : categories) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            const ItemRef item{category, row};
            expected.scores[Expected::Index(item)] = state.GetScore(item);
        }
    }
    enum Call { SetScore, LockCategory, Tick, Lookups, kCalls };
    for (int step = 1; !bytes.Empty(); ++step) {
        const int call = bytes.Below(kCalls);
        const ItemRef item{
            categories[static_cast<std::size_t>(bytes.Below(static_cast<int>(categories.size())))],
            bytes.Below(kRowsPerCategory) + 1};
        const std::size_t index = Expected::Index(item);
        const auto at = [step](const std::string& what) {
            return "poke " + std::to_string(step) + ": " + what;
        };
        switch (call) {
            case SetScore: {
                // Any score that is not negative, up to the largest, so that the total must
                // stop at the top of its range.
                std::uint64_t bits = 0;
                for (int byte = bytes.Below(9); byte > 0; --byte) {
                    bits = (bits << 8) | bytes.Next();
                }
                const auto score = static_cast<Score>(bits >> 1);
                state.SetScore(item, score);
                expected.scores[index] = score;
                break;
            }
            case LockCategory:
                RecordsAccess::LockCategory(state, item.category);
                expected.locked[item.category - 1] = true;
                break;
            case Tick: {
                // An open box not yet ticked is ticked and adds its score, stopping at the top of
                // the range; any other box changes nothing.
                const bool picks = state.IsEnabled(item) && !state.IsTicked(item);
                const Score before = quiz.State().total;
                const Score added = picks ? state.GetScore(item).value_or(0) : 0;
                quiz.Apply(TickInput(item));
                if (picks) {
                    expected.ticked[index] = true;
                    expected.locked[item.category - 1] = true;
                }
                const Score after = quiz.State().total;
                constexpr Score kMost = std::numeric_limits<Score>::max();
                if (after != (before > kMost - added ? kMost : before + added)) {
                    return at("a tick of " + Where(item) + " took the total from " +
                              std::to_string(before) + " to " + std::to_string(after) +
                              " with a score of " + std::to_string(added));
                }
                break;
            }
            case Lookups: {
                const int level = bytes.Below(kLevelCount) + 1;
                if (Catalogue::Item(item).ref != item) {
                    return at("Catalogue::Item of " + Where(item) + " is another item");
                }
                if (Catalogue::Category(item.category).number != item.category ||
                    Catalogue::WindowOf(item.category) != window) {
                    return at("category " + std::to_string(item.category) +
                              " is not itself, or not in its window");
                }
                const LevelDefinition& defined = LevelTable::Level(level);
                if (defined.number != level ||
                    LevelTable::ScoreOf(level, item) !=
                        defined.scores[item.row - 1][item.category - 1]) {
                    return at("level " + std::to_string(level) + " does not read back");
                }
                break;
            }
        }
        if (auto failure = CheckItem(state, expected, item)) {
            return at(*failure);
        }
    }
    for (int category : categories) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            if (auto failure = CheckItem(state, expected, {category, row})) {
                return "at the end: " + *failure;
            }
        }
    }
    return std::nullopt;
}

}  // namespace kvarcelot::model
