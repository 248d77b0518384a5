#pragma once

namespace kvarcelot {

inline constexpr int kCategoryCount = 10;
inline constexpr int kRowsPerCategory = 10;

// One product of the catalogue: category 1 to 10, row 1 to 10 within it.
struct ItemRef {
    int category = 1;
    int row = 1;

    friend constexpr bool operator==(ItemRef, ItemRef) = default;
};

// The four secondary windows; the main window (Form1) lives outside the registry.
enum class SecondaryWindow { Form2, Form3, Form4, Form5 };
inline constexpr int kSecondaryWindowCount = 4;

constexpr int IndexOf(SecondaryWindow window) {
    return static_cast<int>(window);
}

}  // namespace kvarcelot
