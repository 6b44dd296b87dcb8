# Thin wrapper around CMake so a fresh Debian machine needs two commands.
BUILD_DIR ?= build/default
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test asan-test clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/memdeck

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
