#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>

class QApplication;
class QWidget;

namespace kvarcelot::ui {

// A colour as the layouts give it: a fixed #RRGGBB, one of the platform's system colours by
// its index (8 window text, 14 highlight text, 18 button text, 20 button highlight), or none,
// which leaves the control's standard colour.
struct DesignColour {
    enum class Kind { Standard, Rgb, System };
    Kind kind = Kind::Standard;
    std::uint32_t value = 0;
};

constexpr DesignColour Rgb(std::uint32_t rgb) {
    return {DesignColour::Kind::Rgb, rgb};
}
constexpr DesignColour SystemColour(int index) {
    return {DesignColour::Kind::System, static_cast<std::uint32_t>(index)};
}
inline constexpr DesignColour kStandardColour{};

// "MS Sans Serif" at a size in points, bold or regular.
struct DesignFont {
    double points = 8.25;
    bool bold = false;
};
inline constexpr DesignFont kWindowFont{8.25, false};
constexpr DesignFont Bold(double points) {
    return {points, true};
}
constexpr DesignFont Regular(double points) {
    return {points, false};
}

// Sets up the application once: Qt's Fusion style, which paints a button's face in the
// button's own palette colour on every desktop; its light standard palette, so the designed
// dark-on-light colours stay readable under a dark desktop theme; and a substitute for
// "MS Sans Serif" with Cyrillic letters.
void InstallLooks(QApplication& app);

// Asks the style installed by InstallLooks to fill the button's face in exactly its palette's
// Button colour, instead of Fusion's paler gradient of it.
void MarkColouredFace(QWidget& button);

// The resolved colour; for Standard, `fallback`.
QColor Resolve(DesignColour colour, const QColor& fallback);
// The platform colour behind a system colour index.
QColor SystemColourValue(int index);

// The font at its designed pixel size (points at 96 dpi), so that text fits its designed
// boxes whatever dpi the screen reports.
QFont MakeFont(DesignFont font);

// Paints `role` in `colour` in every colour group, Disabled included.
void SetRoleColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour);

}  // namespace kvarcelot::ui
