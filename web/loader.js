// Starts the page's module. The page already shows the main window's first frame, written into
// it when the site was built, and the module takes that over; a click on it before then waits
// and is handled once the module has. Without WebAssembly, or when the module cannot start, the
// windows go and the page shows its one line about what the game needs.
"use strict";
(function () {
    const root = document.documentElement;
    const waiting = [];
    const wait = function (event) {
        waiting.push(event);
    };
    const fail = function () {
        document.removeEventListener("click", wait, true);
        root.dataset.failed = "true";
        document.querySelector("[data-desktop]").replaceChildren();
    };
    if (typeof WebAssembly !== "object") {
        fail();
        return;
    }
    document.addEventListener("click", wait, true);
    // The module's script runs after this one, before the document is declared loaded.
    document.addEventListener("DOMContentLoaded", function () {
        if (typeof Kvarcelot !== "function") {
            fail();
            return;
        }
        // The promise settles once the module's main has built the page and put its own
        // listeners on the document, before any further event.
        Kvarcelot().then(
            function (module) {
                document.removeEventListener("click", wait, true);
                waiting.forEach(function (event) {
                    module.onPageEvent(event);
                });
            },
            function (reason) {
                fail();
                console.error("kvarcelot: the page's module did not start:", reason);
            }
        );
    });
})();
