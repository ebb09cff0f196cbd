# Set-up commands; each installs what is missing first. JOBS=4 builds with four compile jobs
# (every core by default); ARGS="..." passes options to the program that make run starts.
JOBS ?= $(shell nproc)
ARGS ?=
TEST_DIR := build/test
RELEASE_DIR := build/release
BENCH_DIR := build/bench
CHECK_DIR := build/check

.PHONY: deps test run bench check-release format clean

deps:
	@scripts/install-deps

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVTOLA_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS) --timeout 300

run: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVTOLA_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@scripts/run-local $(RELEASE_DIR)/bin $(ARGS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVTOLA_TESTS=OFF -DVTOLA_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bin/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; $$b || exit 1; done

# The release kind with the tests and the benchmarks, built and not run: every kind of build
# compiles warning-free (the tests run in the sanitizer build of `make test`).
check-release: deps
	cmake -S . -B $(CHECK_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVTOLA_TESTS=ON -DVTOLA_BENCH=ON
	cmake --build $(CHECK_DIR) -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
