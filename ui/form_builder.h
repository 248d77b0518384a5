#pragma once

#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "design_types.h"
#include "looks.h"
#include "twips.h"

namespace kvarcelot::ui {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds one control as its row describes, as a child of `parent`, and returns it.
QWidget* BuildControl(const ControlDesign& design, QWidget* parent);

class LockedComboBox;
class SpareFields;

// As BuildControl for a drop-down field, with a field taken from `spares` when one is held.
LockedComboBox* BuildField(const ControlDesign& design, QWidget* parent, SpareFields& spares);

// Tab moves along `order`, skipping what is hidden or disabled, and the first control that is
// enabled gets the focus, which it takes when its window is shown.
void ChainFocus(std::span<QWidget* const> order);

// Gives a top-level window its caption, background, client size and place. A fixed layout:
// resizing moves and scales nothing and the client area clips what lies past its edge.
void SetUpWindow(QWidget& window, const WindowFrame& design);

}  // namespace kvarcelot::ui
