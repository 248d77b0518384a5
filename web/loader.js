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
    const fail = function (reason) {
        document.removeEventListener("click", wait, true);
        root.dataset.failed = "true";
        document.querySelector("[data-desktop]").replaceChildren();
        if (reason) {
            console.error("kvarcelot: the page's module did not start:", reason);
        }
    };
    if (typeof WebAssembly !== "object") {
        fail();
        return;
    }
    document.addEventListener("click", wait, true);

    // What the module needs comes in while the page draws its first frame: its code, and its
    // script, which defines its factory; both are fetched early by the page's head. The module
    // compiles and starts only once that frame is drawn, so that none of its work holds the
    // frame back. The factory's promise settles once the module's main has taken the page over
    // and put its own listeners on the document, before any further event.
    const preloaded = function (kind) {
        return document.querySelector('link[rel="preload"][as="' + kind + '"]').href;
    };
    const code = fetch(preloaded("fetch"), { credentials: "same-origin" }).then(function (response) {
        return response.arrayBuffer();
    });
    code.catch(function () {});
    const instantiate = function (imports, receive) {
        code.then(function (bytes) {
            return WebAssembly.instantiate(bytes, imports);
        })
            .then(function (made) {
                receive(made.instance, made.module);
            })
            .catch(fail);
        return {};
    };
    let scriptRun = false;
    let frameDrawn = false;
    const start = function () {
        if (!scriptRun || !frameDrawn) {
            return;
        }
        Kvarcelot({ instantiateWasm: instantiate }).then(function (module) {
            document.removeEventListener("click", wait, true);
            waiting.forEach(function (event) {
                module.onPageEvent(event);
            });
        }, fail);
    };

    const script = document.createElement("script");
    script.src = preloaded("script");
    script.onload = function () {
        scriptRun = true;
        start();
    };
    script.onerror = function () {
        fail("cannot load " + script.src);
    };
    document.head.append(script);

    // A page that is not shown draws no frames.
    const drawn = function () {
        frameDrawn = true;
        start();
    };
    if (document.visibilityState !== "visible" || performance.getEntriesByType("paint").length) {
        drawn();
    } else {
        requestAnimationFrame(function () {
            // A message posted while the frame is made arrives once it is painted.
            const channel = new MessageChannel();
            channel.port1.onmessage = drawn;
            channel.port2.postMessage(null);
        });
    }
})();
