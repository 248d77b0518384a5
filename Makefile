# make run: build and start the program.  make test: build and run every test (the tests of the
# core, the designs and the presentation also compiled to WebAssembly under node, and the page
# in headless Chromium, Firefox and WebKit), then again under AddressSanitizer and
# UndefinedBehaviorSanitizer.  make web: build the web edition in build/web and serve it at
# http://127.0.0.1:8000/ (WEB_PORT); make web-build only builds it.
# make fuzz: a minute of libFuzzer on the core.  make bench: every benchmark in a release
# build, printed as one table (bench/README.md); make bench-web: the same for the web edition
# in headless Chromium.  Each of them first installs the Debian packages it needs that are
# missing, and no others (scripts/install-deps).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

WEB_PORT ?= 8000

.PHONY: run test build sanitize fuzz bench bench-web web web-build web-tests

# The program alone, without its tests: building and running need nothing more.
run:
	@scripts/install-deps build
	@cmake --preset run >/dev/null
	@cmake --build --preset run -j $(JOBS)
	@build/run/ui/kvarcelot

build:
	@scripts/install-deps build test bench
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

# The sanitizers abort a test on their first report; the test preset sets their options and
# the leak suppressions for system libraries (tests/lsan.supp).
sanitize:
	@scripts/install-deps build test bench
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

# The debug ctest includes the browser tests, which play the site in build/web.
test: build web-tests
	@ctest --preset debug -j $(JOBS)
	@ctest --preset web -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize

# Emscripten's tools need the node modules that Debian keeps in /usr/share/nodejs, where this
# machine's node may not look.
web web-build web-tests bench-web: export NODE_PATH = /usr/share/nodejs

# The static site in build/web, built in build/wasm.
web-build:
	@scripts/install-deps web
	@cmake --preset web >/dev/null
	@env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build --preset web -j $(JOBS) \
	    --target kvarcelot_site

web: web-build
	@echo "Kvarcelot: http://127.0.0.1:$(WEB_PORT)/  (Ctrl+C stops the server)"
	@python3 -m http.server --bind 127.0.0.1 $(WEB_PORT) --directory build/web

# The browser tests' driver, from the lock file, again whenever the lock file changes.
tests/web/node_modules/.package-lock.json: tests/web/package-lock.json tests/web/package.json
	@cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 \
	    npm ci --no-audit --no-fund --loglevel=error
	@touch $@

# The site, the core's tests compiled to WebAssembly and the browser tests' driver.
web-tests: web-build tests/web/node_modules/.package-lock.json
	@env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build --preset web -j $(JOBS)

# Finds in build/fuzz: the corpus grows in corpus/, a failing input is kept as crash-*.
# Replay one in the test suite through tests/fuzz/replay_cases.h.
fuzz:
	@scripts/install-deps build test fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/corpus
	@build/fuzz/tests/fuzz/core_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	    -artifact_prefix=build/fuzz/ -print_final_stats=1 build/fuzz/corpus

# BENCH_ARGS: e.g. "--runs 41", "--wm" to run under openbox, "--no-pin" to leave the CPUs to
# the scheduler.
bench:
	@scripts/install-deps build test bench
	@cmake --preset release >/dev/null
	@env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build --preset release -j $(JOBS) \
	    --target run_benchmarks start_up_probe bare_window core_bench
	@build/release/bench/run_benchmarks $(BENCH_ARGS)

# The page's benchmark (bench/page_bench.mjs) on the site, with the browser tests' driver and
# the native tool that prints the window designs, built by the program's own preset without
# its tests. BENCH_ARGS: e.g. "--runs 41". Apart from make bench: it needs Emscripten and
# Chromium, which the desktop's figures do not, and none of the desktop's benchmarks.
bench-web: web-build tests/web/node_modules/.package-lock.json
	@scripts/install-deps build
	@cmake --preset run >/dev/null
	@env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build --preset run -j $(JOBS) \
	    --target design_dump
	@node bench/page_bench.mjs --site=build/web --design-dump=build/run/tools/design_dump \
	    $(BENCH_ARGS)
