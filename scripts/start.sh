#!/usr/bin/env bash
# Sets everything up, builds the program and starts it; arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVA_TESTS=OFF -DCORVA_BENCH=OFF
cmake --build build/release --target corvalinde
exec build/release/app/corvalinde "$@"
