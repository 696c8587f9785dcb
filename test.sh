#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in Release (build/), builds and checks
# the Debian package (tools/check-package.sh), runs each fuzz target for ten seconds on its seed
# corpus when clang's fuzzer runtime is there, and builds and runs every test again under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/). Any failure fails the run.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMBRIX_BUILD_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
tools/check-package.sh build

if command -v clang++ >/dev/null &&
  [ -n "$(find /usr/lib/llvm-*/lib/clang -name 'libclang_rt.fuzzer-x86_64.a' 2>/dev/null)" ]; then
  # A fixed seed makes the test run the same search each time, so what it finds is reproducible;
  # bench/fuzz.sh on its own searches from a new seed each run.
  FUZZ_RUNS=200000 FUZZ_SEED=1 bench/fuzz.sh 10
else
  echo "clang's libFuzzer runtime is missing: fuzz targets not run"
fi

# Every sanitizer report is fatal, leaks included; the widget tests run whole under it too.
export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMBRIX_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

