// Starts the page's module. The page already shows the main window's first frame, written into
// it when the site was built, and the module takes that over; a click on it before then waits
// and is handled once the module has. Until then the page says that the game is loading, with
// how much of the module has come where its size is known. Where the browser has no
// WebAssembly, or the module does not load or start, the windows go and the page says which.
"use strict";
(function () {
    const root = document.documentElement;
    const progress = document.querySelector("[data-loading-line] progress");
    const waiting = [];
    const wait = function (event) {
        waiting.push(event);
    };

    // Shows one of the page's lines about what the game needs (index.html keeps them in
    // templates until then), and nothing of the game.
    function stop(line, reason) {
        if (root.dataset.failed) return;
        root.dataset.failed = line;
        delete root.dataset.loading;
        document.removeEventListener("click", wait, true);
        document.querySelector("[data-desktop]").replaceChildren();
        const template = document.querySelector(`template[data-line="${line}"]`);
        document.querySelector("[data-loading-line]").after(template.content.cloneNode(true));
        if (reason !== undefined) {
            console.error("kvarcelot: the page's module did not start:", reason);
        }
    }

    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
        stop("no-webassembly");
        return;
    }
    root.dataset.loading = "true";
    document.addEventListener("click", wait, true);

    // The module's bytes, counted as they come where the response says how many they are: a
    // compressed response says its compressed size, which is not what is counted.
    function counted(response) {
        const total = Number(response.headers.get("Content-Length"));
        if (!response.body || !total || response.headers.get("Content-Encoding")) {
            return response;
        }
        progress.max = total;
        let loaded = 0;
        const reader = response.body.getReader();
        const body = new ReadableStream({
            async pull(controller) {
                const { done, value } = await reader.read();
                if (done) {
                    controller.close();
                    return;
                }
                loaded += value.byteLength;
                progress.value = loaded;
                controller.enqueue(value);
            },
        });
        return new Response(body, { status: response.status, headers: response.headers });
    }

    // What the module needs comes in while the page draws its first frame: its code, and its
    // script, which defines its factory; both are fetched early by the page's head. The module
    // compiles and starts only once that frame is drawn, so that none of its work holds the
    // frame back. The factory's promise settles once the module's main has taken the page over
    // and put its own listeners on the document, before any further event.
    const preloaded = function (kind) {
        return document.querySelector(`link[rel="preload"][as="${kind}"]`).href;
    };
    const code = fetch(preloaded("fetch"), { credentials: "same-origin" }).then((response) => {
        if (!response.ok) throw new Error(`${response.url}: HTTP ${response.status}`);
        return counted(response).arrayBuffer();
    });
    code.catch(function () {});
    const instantiate = function (imports, receive) {
        code.then((bytes) => WebAssembly.instantiate(bytes, imports))
            .then((made) => receive(made.instance, made.module))
            .catch((reason) => stop("module-failed", reason));
        return {};
    };
    let scriptRun = false;
    let frameDrawn = false;
    const start = function () {
        if (!scriptRun || !frameDrawn) {
            return;
        }
        if (typeof Kvarcelot !== "function") {
            stop("module-failed", "kvarcelot.js defines no module");
            return;
        }
        Kvarcelot({
            instantiateWasm: instantiate,
            onAbort: (reason) => stop("module-failed", reason),
        }).then(
            (module) => {
                // The module takes the main window over as it starts, and marks the page ready.
                document.removeEventListener("click", wait, true);
                delete root.dataset.loading;
                if (root.dataset.ready !== "true") {
                    stop("module-failed", "no main window was taken over");
                    return;
                }
                waiting.forEach((event) => module.onPageEvent(event));
            },
            (reason) => stop("module-failed", reason),
        );
    };

    const script = document.createElement("script");
    script.src = preloaded("script");
    script.onload = function () {
        scriptRun = true;
        start();
    };
    script.onerror = function () {
        stop("module-failed", "cannot load " + script.src);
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

    // Once the page has loaded, the site's service worker keeps every file of it for the next
    // visit, which then needs no network.
    if ("serviceWorker" in navigator) {
        window.addEventListener("load", () => {
            navigator.serviceWorker.register("service-worker.js").catch((reason) => {
                console.warn("kvarcelot: the game cannot be kept for playing offline:", reason);
            });
        });
    }
})();
