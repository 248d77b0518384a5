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

    // The module's code, which the page's head fetches early, is compiled at once, away from
    // the page's own thread; the module's script, fetched early too, is run when the module
    // starts. It defines the module's factory, whose promise settles once the module's main
    // has taken the page over and put its own listeners on the document, before any further
    // event.
    const preloaded = function (kind) {
        return document.querySelector('link[rel="preload"][as="' + kind + '"]').href;
    };
    const compiled = WebAssembly.compileStreaming(fetch(preloaded("fetch"), { credentials: "same-origin" }));
    compiled.catch(function () {});
    const instantiate = function (imports, receive) {
        compiled
            .then(function (module) {
                return WebAssembly.instantiate(module, imports).then(function (instance) {
                    receive(instance, module);
                });
            })
            .catch(function (reason) {
                fail();
                console.error("kvarcelot: the page's module did not start:", reason);
            });
        return {};
    };
    const start = function () {
        const glue = document.createElement("script");
        glue.src = preloaded("script");
        glue.onload = function () {
            Kvarcelot({ instantiateWasm: instantiate }).then(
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
        };
        glue.onerror = function () {
            fail();
            console.error("kvarcelot: cannot load", glue.src);
        };
        document.head.append(glue);
    };

    // The first frame needs nothing of the module, so the module starts once that frame is
    // drawn, rather than holding it back. A page that is not shown draws no frames.
    if (document.visibilityState !== "visible" || performance.getEntriesByType("paint").length) {
        start();
        return;
    }
    requestAnimationFrame(function () {
        // A message posted while the frame is made arrives once it is painted.
        const channel = new MessageChannel();
        channel.port1.onmessage = start;
        channel.port2.postMessage(null);
    });
})();
