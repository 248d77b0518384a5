# make run: build and start the program.  make test: build and run every test.
# Both install the Debian packages that are missing first.
JOBS ?= $(shell nproc)

.PHONY: run test deps build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

run: build
	@build/debug/ui/kvarcelot

test: build
	@ctest --preset debug -j $(JOBS)
