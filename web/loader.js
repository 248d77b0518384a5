// Starts the page's module, which builds and runs everything else. Until the module has built
// the main window, and for good when there is no WebAssembly or the module cannot start, the
// page shows its one line about what the game needs.
"use strict";
(function () {
    const root = document.documentElement;
    if (typeof WebAssembly !== "object" || typeof Kvarcelot !== "function") {
        return;
    }
    root.dataset.loading = "true";
    Kvarcelot().catch(function (reason) {
        delete root.dataset.loading;
        console.error("kvarcelot: the page's module did not start:", reason);
    });
})();
