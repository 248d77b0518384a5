#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <array>
#include <cstdint>
#include <optional>

#include "design_types.h"

class QApplication;
class QPainter;
class QWidget;

namespace kvarcelot::ui {

// Sets up the application once: Qt's Fusion style, which paints a button's face in the
// button's own palette colour on every desktop; its light standard palette with the system and
// standard colours of designs/colours.h in it, the page's own, so the designed dark-on-light
// colours stay readable under a dark desktop theme; and a substitute for "MS Sans Serif" with
// Cyrillic letters.
void InstallLooks(QApplication& app);

// Asks the style installed by InstallLooks to fill the button's face in exactly its palette's
// Button colour, instead of Fusion's paler gradient of it.
void MarkColouredFace(QWidget& button);

// The resolved colour; for Standard, `fallback`, which callers take from the control's palette.
QColor Resolve(DesignColour colour, const QColor& fallback);
// The colour behind a system colour index, from the application's palette: the one InstallLooks
// builds from designs::kSystemColours, or whatever replaced it since.
QColor SystemColourValue(int index);

// The font at its designed pixel size (points at 96 dpi), so that text fits its designed
// boxes whatever dpi the screen reports.
QFont MakeFont(DesignFont font);

// Paints `role` in `colour` in every colour group, Disabled included.
void SetRoleColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour);

// Drawings are kept and copied (drawing_cache.h). Off, every control draws itself each time,
// which is what the tests and the benchmarks compare the copies with; only they turn the copies
// off, through their DrawingCopiesAccess (access/drawing_copies_access.h).
class DrawingCopiesSwitch {
    static void SetEnabled(bool enabled);
    friend struct DrawingCopiesAccess;
};
bool DrawingCopiesEnabled();

// Every role's colour of the palette's current colour group, where every role is painted in
// a plain colour; none where one is a gradient or a texture.
using PaletteColours = std::array<QRgb, QPalette::NColorRoles>;
std::optional<PaletteColours> PlainColours(const QPalette& palette);

}  // namespace kvarcelot::ui
