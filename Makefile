# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper around CMake so a fresh Debian machine needs two commands.
#
#   make run       installs what building and running needs, builds memdeck, starts it
#   make package   the same, then builds the .deb in build/default/package/
#   make test      also installs the test toolchain, then runs the whole suite twice
#                  (as built, and under the sanitizers); benchmarks are built, not run
#   make bench     the benchmarks (label bench), one at a time, with their figures
#
# WERROR=ON turns compiler warnings into errors (CI does).
BUILD_DIR ?= build/default
ASAN_DIR ?= build/asan
JOBS ?= $(shell nproc)
WERROR ?= OFF
CMAKE_OPTIONS = -DMEMDECK_WERROR=$(WERROR)

.PHONY: all deps package-deps test-deps configure build run package test test-default \
	test-asan bench fuzz screenshot format-check clean

all: build

deps:
	@scripts/install-deps

package-deps:
	@scripts/install-deps --package

test-deps:
	@scripts/install-deps --test

configure: deps
	@cmake --preset default $(CMAKE_OPTIONS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target memdeck
	$(BUILD_DIR)/memdeck

package: package-deps configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target memdeck
	cd $(BUILD_DIR) && cpack -G DEB -B package
	@ls $(BUILD_DIR)/package/*.deb

# The whole suite, then the same suite under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer.
test: test-default test-asan

test-default: test-deps configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE bench

# Speed and memory figures; alone, so that other tests do not share the processors.
bench: test-deps configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -V -L bench

test-asan: test-deps
	@cmake --preset asan $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS) -LE 'bench|packaging'

# libFuzzer runs; SECONDS per target (default 60).
fuzz: test-deps
	scripts/run-fuzzers $(or $(SECONDS),60)

# docs/screenshot.png, the main window under a virtual display.
screenshot: test-deps configure
	scripts/screenshot

format-check: test-deps
	scripts/check-format

clean:
	rm -rf build
