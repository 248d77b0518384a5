#pragma once

// The vocabulary of the window designs, which the desktop's code names without designs::, as its
// own; the designs' tables and operations (designs::BoxDesign, designs::kMainFrame) keep it.
#include "designs/colours.h"
#include "designs/controls.h"
#include "designs/fonts.h"
#include "designs/twips.h"
#include "designs/window_frame.h"

namespace kvarcelot::ui {

using designs::Bold;
using designs::ControlDesign;
using designs::ControlKind;
using designs::DesignColour;
using designs::DesignFont;
using designs::kStandardColour;
using designs::kWindowFont;
using designs::Px;
using designs::Regular;
using designs::Rgb;
using designs::SystemColour;
using designs::TwipRect;
using designs::WindowFrame;

}  // namespace kvarcelot::ui
