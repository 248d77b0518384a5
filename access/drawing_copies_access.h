#pragma once

// The desktop's copies of drawings (ui/drawing_cache.h) turned off and on again, for the tests
// and the benchmark that compare them with drawing anew; the program always keeps them on.

#include "looks.h"

namespace kvarcelot::ui {

struct DrawingCopiesAccess {
    static void SetEnabled(bool enabled) { DrawingCopiesSwitch::SetEnabled(enabled); }
};

}  // namespace kvarcelot::ui
