#pragma once

#include <cstdint>

namespace kvarcelot::designs {

// A colour as the layouts give it: a fixed 0xRRGGBB, one of the platform's system colours by
// its index (see kSystemColours), or none, which leaves the control its standard colour (see
// StandardRole).
struct DesignColour {
    enum class Kind { Standard, Rgb, System };
    Kind kind = Kind::Standard;
    std::uint32_t value = 0;

    friend constexpr bool operator==(DesignColour, DesignColour) = default;
};

constexpr DesignColour Rgb(std::uint32_t rgb) {
    return {DesignColour::Kind::Rgb, rgb};
}
constexpr DesignColour SystemColour(int index) {
    return {DesignColour::Kind::System, static_cast<std::uint32_t>(index)};
}
inline constexpr DesignColour kStandardColour{};

// The system colours the layouts use, by index.
inline constexpr int kWindowTextIndex = 8;
inline constexpr int kHighlightTextIndex = 14;
inline constexpr int kButtonTextIndex = 18;
inline constexpr int kButtonHighlightIndex = 20;

struct SystemColourEntry {
    int index;
    std::uint32_t rgb;  // 0xRRGGBB
};

// The values of the system colours in both front ends, whatever the desktop's theme, so that the
// designed dark-on-light colours stay readable: the desktop program builds the palette it
// installs from this table and the next (ui/looks.cpp), a page paints them.
inline constexpr SystemColourEntry kSystemColours[] = {
    {kWindowTextIndex, 0x000000},
    {kHighlightTextIndex, 0xFFFFFF},
    {kButtonTextIndex, 0x000000},
    {kButtonHighlightIndex, 0xFFFFFF},
};

// The value of a system colour; an index the layouts do not use gives the window text colour.
constexpr std::uint32_t SystemColourRgb(int index) {
    for (const SystemColourEntry& colour : kSystemColours) {
        if (colour.index == index) {
            return colour.rgb;
        }
    }
    return SystemColourRgb(kWindowTextIndex);
}

// The colours a control gets where its design leaves the colour standard, on the desktop through
// the palette built from them.
enum class StandardRole {
    ButtonFace,          // a standard button's face
    ButtonText,          // a button's caption; also a label's text when its design gives none
    DisabledButtonText,  // the caption of a disabled button, on every face colour
    WindowFace,          // a label's background when its design gives none
    FieldBase,           // a drop-down field's face and its list
    FieldText,           // a drop-down field's text
    LabelBorder,         // the single line around a bordered label
};

struct StandardColourEntry {
    StandardRole role;
    std::uint32_t rgb;  // 0xRRGGBB
};

inline constexpr StandardColourEntry kStandardColours[] = {
    {StandardRole::ButtonFace, 0xEFEFEF},
    // The button text system colour, which is what the desktop draws a caption in.
    {StandardRole::ButtonText, SystemColourRgb(kButtonTextIndex)},
    // The classic grey of disabled text: a lighter grey would vanish on a #C0C0C0 face.
    {StandardRole::DisabledButtonText, 0x808080},
    {StandardRole::WindowFace, 0xEFEFEF},
    {StandardRole::FieldBase, 0xFFFFFF},
    {StandardRole::FieldText, 0x000000},
    // Black whatever the label's text colour: the white text of the maximum-score label would
    // draw a white line, lost on the white main window.
    {StandardRole::LabelBorder, 0x000000},
};

constexpr std::uint32_t StandardRgb(StandardRole role) {
    for (const StandardColourEntry& colour : kStandardColours) {
        if (colour.role == role) {
            return colour.rgb;
        }
    }
    return 0x000000;
}

// The colour to paint: a fixed or system colour as designed, a standard one from `standard`.
constexpr std::uint32_t ResolveRgb(DesignColour colour, StandardRole standard) {
    switch (colour.kind) {
        case DesignColour::Kind::Rgb:
            return colour.value;
        case DesignColour::Kind::System:
            return SystemColourRgb(static_cast<int>(colour.value));
        case DesignColour::Kind::Standard:
            break;
    }
    return StandardRgb(standard);
}

}  // namespace kvarcelot::designs
