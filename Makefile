# Entry points: `make run` builds and starts the design program, `make
# run-order` the ordering program, `make test`
# builds and runs every test, `make bench` builds and runs the benchmarks,
# `make fuzz` builds the fuzz targets with clang and runs each for
# FUZZ_SECONDS in FUZZ_JOBS processes, `make fuzz-replay` builds them and
# runs each target's seeds once without fuzzing. Each first installs what the
# project needs (scripts/setup). The steps of `make test` and `make
# fuzz-replay` have targets of their own, which CI times one by one:
# `make test-build`, `make test-run` (the tests of the last test build),
# `make fuzz-build` and `make fuzz-replay-run` (the seeds of the last fuzz
# build). `make tsan` builds the Mirel libraries with ThreadSanitizer and
# runs their thread test (`make tsan-build`, `make tsan-run`).

JOBS        ?= $(shell nproc)
TEST_DIR    ?= build/test
RUN_DIR     ?= build/release
BENCH_DIR   ?= build/bench
FUZZ_DIR    ?= build/fuzz
TSAN_DIR    ?= build/tsan
FUZZ_SECONDS ?= 60
FUZZ_JOBS   ?= 2
CMAKE_FLAGS ?=

.PHONY: all setup test test-build test-run run run-order bench fuzz fuzz-build fuzz-replay fuzz-replay-run tsan tsan-build \
  tsan-run clean

all: test

setup:
	@scripts/setup

test: test-build
	@$(MAKE) --no-print-directory test-run

test-build: setup
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLATEWRIGHT_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(TEST_DIR) -j $(JOBS)

# Each test suite of a program runs in one process (scripts/run-test-group),
# a failing test once more, after the tests that ran before it, before it
# counts (one that then passes only alone fails); the tests that passed only
# at their second run are listed at the end. A failed group's output keeps
# its start and its end (the summary of its tests).
test-run:
	cd $(TEST_DIR) && rm -f Testing/Temporary/SecondRuns.log && status=0; \
	  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --test-output-truncation middle \
	    -j $(JOBS) || status=$$?; \
	  $(CURDIR)/scripts/list-second-runs .; exit $$status

# The programs and the benchmarks are built without precompiled headers, so
# that a source that leans on one instead of including what it uses fails
# here; the test build compiles the programs' sources without them too (only
# the tests' own sources take theirs), so that CI fails there first.
run: setup
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLATEWRIGHT_TESTS=OFF -DPLATEWRIGHT_PCH=OFF \
	  $(CMAKE_FLAGS)
	cmake --build $(RUN_DIR) -j $(JOBS)
	exec $(RUN_DIR)/designer/Platewright

# The ordering program from the build tree, on the checkout's data/.
run-order: setup
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLATEWRIGHT_TESTS=OFF -DPLATEWRIGHT_PCH=OFF \
	  $(CMAKE_FLAGS)
	cmake --build $(RUN_DIR) -j $(JOBS) --target Platewright-Order
	exec $(RUN_DIR)/order/Platewright-Order

bench: setup
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLATEWRIGHT_TESTS=OFF -DPLATEWRIGHT_BENCH=ON \
	  -DPLATEWRIGHT_PCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; "$$b" || exit 1; \
	done

# Optimised, with assertions kept, for speed under the sanitizers; line tables
# only, which name the lines of a finding and keep the build small on disk.
fuzz-build: setup
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" \
	  -DCMAKE_CXX_COMPILER=clang++ -DPLATEWRIGHT_TESTS=OFF -DPLATEWRIGHT_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

# Every target's seeds and kept findings once, as CI runs them.
fuzz-replay: fuzz-build
	@$(MAKE) --no-print-directory fuzz-replay-run

fuzz-replay-run:
	fuzz/run --replay $(FUZZ_DIR)

# The engine computations on several threads at once; a race the sanitizer
# reports fails the run.
tsan: tsan-build
	@$(MAKE) --no-print-directory tsan-run

tsan-build: setup
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLATEWRIGHT_TESTS=OFF -DPLATEWRIGHT_THREAD_SANITIZE=ON \
	  $(CMAKE_FLAGS)
	cmake --build $(TSAN_DIR) -j $(JOBS) --target mirel_thread_tests

tsan-run:
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 $${TSAN_OPTIONS:-}" $(TSAN_DIR)/mirel_thread_tests

clean:
	rm -rf build
