# make run: build and start the program.  make test: build and run every test, then again
# under AddressSanitizer and UndefinedBehaviorSanitizer.  make fuzz: a minute of libFuzzer on
# the core.  make bench: every benchmark in a release build, printed as one table
# (bench/README.md).  Each of them first installs the Debian packages it needs that are
# missing, and no others (scripts/install-deps).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test build sanitize fuzz bench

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

test: build
	@ctest --preset debug -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize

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
