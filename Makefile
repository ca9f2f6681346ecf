# Front door: make deps | make | make test | make run | make bench | make fuzz | make screenshots
.PHONY: all deps configure build native win64 win32 test test-native test-win64 run bench fuzz fuzz-short screenshots clean

JOBS ?= $(shell nproc)
export TAVELQUIN_WINEPREFIX ?= $(CURDIR)/build/wineprefix

all: build

deps:
	@bash scripts/deps.sh

build/%/build.ninja:
	cmake --preset $* >/dev/null

native: build/native/build.ninja
	cmake --build build/native -j $(JOBS)
win64: build/win64/build.ninja
	cmake --build build/win64 -j $(JOBS)
win32: build/win32/build.ninja
	cmake --build build/win32 -j $(JOBS)

build: deps native win64 win32
	@bash scripts/package.sh

test: deps
	@bash scripts/test.sh

run: deps
	@bash scripts/run.sh

bench: deps
	@bash scripts/bench-deps.sh
	cmake --preset native-release >/dev/null
	cmake --build build/native-release -j $(JOBS)
	@bash scripts/bench.sh

fuzz: deps
	@bash scripts/fuzz.sh long

# The README's picture of the options dialog, from the real program under Xvfb.
screenshots: deps win64
	@bash scripts/screenshots.sh

clean:
	rm -rf build
