// libFuzzer target: the bytes choose a game among the inputs the screen allows at each step
// (see BytePicker), played through the core and checked against the model after every step;
// the same bytes then choose valid calls straight into the core's lookups and item states
// (model/state_pokes.h).
// A disagreement aborts, so that the fuzzer keeps the input; replay it in the regular suite
// by adding it to replay_cases.h.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/quiz_model.h"
#include "model/state_pokes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto failure = kvarcelot::model::ReplayBytes({data, size})) {
        std::fprintf(stderr, "the core strays from the rules: %s\n", failure->c_str());
        std::abort();
    }
    if (const auto failure = kvarcelot::model::PokeStates({data, size})) {
        std::fprintf(stderr, "the core answers a valid call wrongly: %s\n", failure->c_str());
        std::abort();
    }
    return 0;
}
