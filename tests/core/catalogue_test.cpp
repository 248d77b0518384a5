/*
 * Pins the catalogue's contents: which window each category belongs to, where each item stands,
 * and the exact text of captions, brands and list lines. The tests go from coarse to fine.
 * Lengths, line counts and blank totals show roughly what moved, the look-alike tests name single
 * letters, and the digests catch whatever the others let through. Most walk the catalogue through
 * ForEveryItem and measure text with Utf8Length or CountOf, so an error in those helpers would
 * show up in several tests at once.
 */
#include "catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>

namespace kvarcelot {
namespace {

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 is one for each character.
// The Cyrillic "х" takes two bytes and counts as 1. The text must be valid UTF-8, as nothing here
// checks it.
std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        count += (byte & 0xC0) != 0x80;
    }
    return count;
}

// Searches on from one byte after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa". Multi-byte letters are matched as whole byte sequences, so a Latin "C" is no hit for the
// Cyrillic "С".
int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Goes category by category, and row by row inside each. Both numbers start at 1, so a callback
// that indexes an array must subtract 1.
template <typename Each>
void ForEveryItem(Each each) {
    for (int category = 1; category <= kCategoryCount; ++category) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            each(Catalogue::Item({category, row}));
        }
    }
}

// The window of a category is read in three ways, through its definition, WindowOf and
// CategoriesOf, and they must agree. A window without a catalogue gives an empty list and is no
// misuse.
TEST(Catalogue, CategoriesStandInTheirWindowsInOrder) {
    const struct {
        int number;
        std::string_view caption;
        SecondaryWindow window;
    } cases[] = {
        {1, "Мониторы", SecondaryWindow::Equipment},
        {2, "Принтеры", SecondaryWindow::Equipment},
        {3, "Клавиатуры", SecondaryWindow::Equipment},
        {4, "Модемы", SecondaryWindow::Equipment},
        {5, "Процессоры", SecondaryWindow::SystemUnit},
        {6, "Оперативная память", SecondaryWindow::SystemUnit},
        {7, "Материнские платы", SecondaryWindow::SystemUnit},
        {8, "Видеокарты", SecondaryWindow::SystemUnit},
        {9, "Жесткие диски", SecondaryWindow::SystemUnit},
        {10, "Сетевые карты", SecondaryWindow::SystemUnit},
    };
    for (const auto& c : cases) {
        const CategoryDefinition& category = Catalogue::Category(c.number);
        EXPECT_EQ(category.number, c.number);
        EXPECT_EQ(category.caption, c.caption);
        EXPECT_EQ(category.window, c.window);
        EXPECT_EQ(Catalogue::WindowOf(c.number), c.window);
    }
    const auto equipment = Catalogue::CategoriesOf(SecondaryWindow::Equipment);
    const auto systemUnit = Catalogue::CategoriesOf(SecondaryWindow::SystemUnit);
    EXPECT_EQ(std::vector<int>(equipment.begin(), equipment.end()), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(std::vector<int>(systemUnit.begin(), systemUnit.end()),
              (std::vector{5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(Catalogue::CategoriesOf(SecondaryWindow::Help).empty());
}

TEST(Catalogue, EveryItemKnowsItsOwnPlace) {
    ForEveryItem([](const CatalogueItem& item) {
        const ItemRef expected = item.ref;
        // Compares addresses, not contents: looking up an item's own `ref` must lead back to that
        // same object, so an entry with a wrong `ref` fails even if its texts are right.
        EXPECT_EQ(&Catalogue::Item(expected), &item);
        EXPECT_GE(expected.row, 1);
        EXPECT_LE(expected.row, kRowsPerCategory);
    });
}

// Brand text length in characters and number of list lines, a row a product, a column a
// category, as shipped: a text lengthened, shortened or moved to another row changes one of
// them.
// clang-format off
constexpr int kBrandLengths[kRowsPerCategory][kCategoryCount] = {
    { 4,  2,  9,  8, 19,  7,  4, 13,  7,  7},
    { 2,  7,  8,  5, 13, 11,  5, 12, 15,  6},
    { 3,  2, 17,  6, 17,  7,  4, 15,  7,  6},
    { 4,  7, 22,  5, 17,  8,  6, 11, 15,  5},
    { 4,  7, 20, 11, 22,  7,  4, 12,  7,  6},
    { 4,  2, 25,  8, 20,  7,  6, 15,  7,  4},
    { 4,  2, 14,  8, 19,  5,  4, 12,  7,  6},
    { 2,  2, 26, 12, 19,  7,  4, 12, 15,  5},
    { 4,  7, 26,  7, 19,  7,  3, 13,  7,  7},
    { 4,  7, 15,  9, 23,  7,  4, 12,  7,  6},
};
constexpr int kLineCounts[kRowsPerCategory][kCategoryCount] = {
    { 3,  3,  1,  4,  2,  2,  3,  2,  5,  2},
    { 3,  3,  1,  2,  3,  4,  5,  4,  3,  1},
    { 4,  3,  1,  5,  2,  2,  5,  4,  4,  2},
    { 3,  2,  3,  4,  2,  3,  3,  3,  3,  1},
    { 3,  2,  1,  4,  2,  4,  5,  5,  6,  2},
    { 5,  3,  2,  3,  2,  4,  3,  4,  2,  2},
    { 4,  4,  2,  5,  2,  2,  4,  4,  2,  2},
    { 5,  3,  4,  4,  2,  2,  5,  4,  3,  2},
    { 3,  3,  1,  5,  2,  2,  5,  3,  3,  2},
    { 4,  2,  1,  5,  2,  4,  6,  4,  4,  1},
};
// clang-format on

TEST(Catalogue, TextsHaveTheirLengthsAndLineCounts) {
    ForEveryItem([](const CatalogueItem& item) {
        const auto [category, row] = item.ref;
        // The tables are indexed by row first, the reverse of ItemRef's order. Item {3, 7} is read
        // at [6][2], which is 14: "BTC-6300СL-BL " has 14 characters with its final blank, though
        // it takes 15 bytes.
        EXPECT_EQ(Utf8Length(item.brandText), kBrandLengths[row - 1][category - 1])
            << category << '/' << row << " \"" << item.brandText << '"';
        EXPECT_EQ(item.listLines().size(),
                  static_cast<std::size_t>(kLineCounts[row - 1][category - 1]))
            << category << '/' << row;
    });
}

// Blanks at the ends of lines are part of the texts, so trimming them anywhere changes the totals.
// The 306 lines are also the sum of kLineCounts, and the two must be changed together.
TEST(Catalogue, ListLinesKeepTheirBlanks) {
    int lines = 0;
    int trailing = 0;
    int leading = 0;
    ForEveryItem([&](const CatalogueItem& item) {
        EXPECT_GE(item.listLines().size(), 1u);
        EXPECT_LE(item.listLines().size(), static_cast<std::size_t>(kMaxListLines));
        for (std::string_view line : item.listLines()) {
            ++lines;
            EXPECT_FALSE(line.empty());
            EXPECT_LE(Utf8Length(line), 39u) << '"' << line << '"';
            // The comparison adds 1 or 0, so a line counts once however many blanks it ends with.
            trailing += line.back() == ' ';
            leading += line.front() == ' ';
        }
    });
    EXPECT_EQ(lines, 306);
    EXPECT_EQ(trailing, 166);
    EXPECT_EQ(leading, 5);
}

// The literals below hold Cyrillic letters that look like Latin ones. Retyping them on a Latin
// keyboard makes the test fail although nothing looks different.
TEST(Catalogue, CyrillicLookAlikesAndTheEnDashStay) {
    const std::string_view kCyrillicEs = "С";
    const std::string_view kCyrillicEm = "М";
    const std::string_view kCyrillicHa = "х";
    EXPECT_EQ(Catalogue::Item({3, 7}).brandText, "BTC-6300СL-BL ");
    EXPECT_EQ(CountOf(Catalogue::Item({3, 7}).brandText, kCyrillicEs), 1);
    EXPECT_EQ(Catalogue::Item({4, 8}).brandText, "D-Link      ");

    const struct {
        ItemRef item;
        std::string_view line;
        std::string_view cyrillic;
    } cases[] = {
        {{2, 3}, "1200x1200 A4 24ppm 8Мb ", kCyrillicEm},
        {{2, 6}, "1200x1200 A4 24ppm 8Мb ", kCyrillicEm},
        {{1, 6}, "2 х 3Вт]", kCyrillicHa},
        {{1, 7}, "HDMI, 2 х 1Вт, TCO03]", kCyrillicHa},
        {{1, 8}, " HDMI, 2 х 2Вт]", kCyrillicHa},
    };
    for (const auto& c : cases) {
        const auto lines = Catalogue::Item(c.item).listLines();
        // The whole line must be equal, blanks at both ends included; finding the text inside a
        // longer line is not enough.
        const bool found = std::find(lines.begin(), lines.end(), c.line) != lines.end();
        EXPECT_TRUE(found) << c.item.category << '/' << c.item.row << " \"" << c.line << '"';
        // Checks the expected text of the table above, not the catalogue: it must itself hold the
        // Cyrillic letter exactly once.
        EXPECT_EQ(CountOf(c.line, c.cyrillic), 1);
    }

    // The lines are joined with nothing between them, so the text is found even where it runs on
    // from one list line to the next.
    std::string videoCard;
    for (std::string_view line : Catalogue::Item({8, 7}).listLines()) {
        videoCard += line;
    }
    EXPECT_NE(videoCard.find("[EN9500GT/DI/512М] DVI D-"), std::string::npos);
    std::string memory;
    for (std::string_view line : Catalogue::Item({6, 10}).listLines()) {
        memory += line;
    }
    EXPECT_NE(memory.find("[TWIN3X2048\u20131333C9] Retail"), std::string::npos);
}

TEST(Catalogue, LatinTextsHoldNoStrayCyrillic) {
    // The look-alikes above are the only Cyrillic letters inside Latin model names; a Latin "C"
    // typed for the "С" of the keyboard row would read the same on screen but not here.
    int cyrillicBrands = 0;
    ForEveryItem([&](const CatalogueItem& item) {
        cyrillicBrands += CountOf(item.brandText, "С") + CountOf(item.brandText, "М") +
                          CountOf(item.brandText, "х");
    });
    // The one hit is the "С" of item {3, 7}. The "М" and "х" cases of the test before stand in
    // list lines, which are not counted here.
    EXPECT_EQ(cyrillicBrands, 1);
}

TEST(Catalogue, TextsAreTheShippedOnesByteForByte) {
    // One 64-bit FNV-1a digest per category of the catalogue's texts as shipped, over its
    // caption and then, for each row, a blank line, the brand text and the list lines, each
    // ended by a line feed. A single changed letter, blank, dash or look-alike changes it.
    const std::uint64_t kDigests[kCategoryCount] = {
        0x1be3afe87909d0db, 0x8c3ebf10413a1430, 0x83e8a5c0f52f458b, 0x2076d97d5061e456,
        0xa660c3a17c09f375, 0x005ae31ee6a3d3c7, 0x017d0186e9b5e675, 0x9b68fa0c51724a2c,
        0xa338b5eacc7e5a30, 0xfc3fb5645de07322,
    };
    for (int category = 1; category <= kCategoryCount; ++category) {
        // Starts afresh for each category, so a failure names the category whose text changed.
        std::uint64_t digest = 0xcbf29ce484222325;
        const auto add = [&digest](std::string_view text) {
            // The bytes must be unsigned: where plain char is signed, a Cyrillic byte would be
            // sign-extended and flip the upper bits of the digest. The multiplication wraps at 64
            // bits, as the algorithm expects.
            for (unsigned char byte : text) {
                digest = (digest ^ byte) * 0x100000001b3;
            }
            // Ending each text keeps its borders in the digest: "ab", "c" and "a", "bc" give
            // different results.
            digest = (digest ^ '\n') * 0x100000001b3;
        };
        add(Catalogue::Category(category).caption);
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            const CatalogueItem& item = Catalogue::Item({category, row});
            // Marks where a row begins, so a line moved from the end of one row to the start of
            // the next is noticed.
            add("");
            add(item.brandText);
            for (std::string_view line : item.listLines()) {
                add(line);
            }
        }
        EXPECT_EQ(digest, kDigests[category - 1]) << "category " << category;
    }
}
}  // namespace
}  // namespace kvarcelot
