// Starts the page's module, which builds and runs everything else. Until the module has built
// the main window, the page says that the game is loading, with how much of the module has
// come where its size is known. Where the browser has no WebAssembly, or the module does not
// load or start, the page says which, in place of the game.
"use strict";
(function () {
    const root = document.documentElement;
    const progress = document.querySelector("[data-loading-line] progress");

    // Shows one of the page's lines about what the game needs (index.html keeps them in
    // templates until then), and nothing of the game.
    function stop(line, reason) {
        if (root.dataset.stopped) return;
        root.dataset.stopped = line;
        delete root.dataset.loading;
        const template = document.querySelector(`template[data-line="${line}"]`);
        document.querySelector("[data-loading-line]").after(template.content.cloneNode(true));
        if (reason !== undefined) {
            console.error("kvarcelot: the page's module did not start:", reason);
        }
    }

    // The module's bytes, counted as they come where the response says how many they are: a
    // compressed response says its compressed size, which is not what is counted.
    function counted(response) {
        const total = Number(response.headers.get("Content-Length"));
        if (!response.ok || !response.body || !total || response.headers.get("Content-Encoding")) {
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

    // Compiled while it streams in, as the module's own loader would.
    function instantiateWasm(imports, receiveInstance) {
        fetch("kvarcelot.wasm", { credentials: "same-origin" })
            .then((response) => {
                if (!response.ok) throw new Error(`kvarcelot.wasm: HTTP ${response.status}`);
                return WebAssembly.instantiateStreaming(counted(response), imports);
            })
            .then((result) => receiveInstance(result.instance, result.module))
            .catch((reason) => stop("module-failed", reason));
        return {};
    }

    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiateStreaming !== "function") {
        stop("no-webassembly");
        return;
    }
    if (typeof Kvarcelot !== "function") {
        stop("module-failed", "kvarcelot.js did not load");
        return;
    }
    root.dataset.loading = "true";
    Kvarcelot({ instantiateWasm, onAbort: (reason) => stop("module-failed", reason) })
        .then(() => {
            // The module builds the main window as it starts, and marks the page ready.
            delete root.dataset.loading;
            if (root.dataset.ready !== "true") stop("module-failed", "no main window was built");
        })
        .catch((reason) => stop("module-failed", reason));

    // Once the game is up, the site's service worker keeps every file of it for the next visit,
    // which then needs no network.
    if ("serviceWorker" in navigator) {
        window.addEventListener("load", () => {
            navigator.serviceWorker.register("service-worker.js").catch((reason) => {
                console.warn("kvarcelot: the game cannot be kept for playing offline:", reason);
            });
        });
    }
})();
