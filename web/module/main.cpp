// The web edition's module: it builds the page and then answers the page's events.
#include <emscripten/bind.h>

#include <optional>

#include "page.h"

namespace {

std::optional<kvarcelot::web::Page> page;

void OnPageEvent(const emscripten::val& event) {
    if (page) {
        page->OnEvent(event);
    }
}

void ReportMissingFont(const emscripten::val& reason) {
    emscripten::val::global("console").call<void>(
        "error", std::string("kvarcelot: a font of the page did not load:"), reason);
}

}  // namespace

EMSCRIPTEN_BINDINGS(kvarcelot_page) {
    emscripten::function("onPageEvent", &OnPageEvent);
    emscripten::function("reportMissingFont", &ReportMissingFont);
}

int main() {
    page.emplace();
    return 0;
}
