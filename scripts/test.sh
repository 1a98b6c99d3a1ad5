#!/usr/bin/env bash
# Sets everything up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# The benchmarks are built too, as they are run (Release, without the tests), so that they stay
# buildable; they are built before the tests run, so that the test summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVA_TESTS=OFF -DCORVA_BENCH=ON
cmake --build build/bench
# The benchmarks are left out silently where Google Benchmark is missing: every one must be there.
for source in bench/*.cpp; do
  name="$(basename "$source" .cpp)"
  test -x "build/bench/bench/bench_$name" || { echo "benchmark bench_$name was not built" >&2; exit 1; }
done

# The test build leaves the benchmarks out: they are built above as they are run, and a sanitized
# copy of each would only take the disk and the time.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVA_SANITIZE=ON -DCORVA_BENCH=OFF
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
cd build/test
# A test that runs longer than its entry allows fails; an entry that names no time of its own gets this one.
ctest --output-on-failure -j "$(nproc)" --timeout 1500
