#pragma once

// The vocabulary of the window designs, which the page's code names without designs::, as its
// own; the designs' tables and operations (designs::BoxDesign, designs::kMainFrame) keep it.
#include "designs/colours.h"
#include "designs/controls.h"
#include "designs/fonts.h"
#include "designs/twips.h"
#include "designs/window_frame.h"

namespace kvarcelot::web {

using designs::ControlDesign;
using designs::ControlKind;
using designs::DesignColour;
using designs::DesignFont;
using designs::kDesignFontFamily;
using designs::kWindowFont;
using designs::PixelRect;
using designs::Px;
using designs::StandardRole;
using designs::TwipRect;
using designs::WindowFrame;

}  // namespace kvarcelot::web
