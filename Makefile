# Thin wrapper around CMake so a fresh Debian machine needs two commands.
BUILD_DIR ?= build/default
ASAN_DIR ?= build/asan
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test test-default test-asan fuzz clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/memdeck

# The whole suite, then the same suite under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer.
test: test-default test-asan

test-default: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS) -LE bench

# libFuzzer runs; SECONDS per target (default 60).
fuzz: deps
	scripts/run-fuzzers $(or $(SECONDS),60)

clean:
	rm -rf build
