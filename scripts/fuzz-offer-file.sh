#!/usr/bin/env bash
# Fuzzes the offer-file reader with libFuzzer for the given number of seconds (default 600).
# Builds its own configuration with clang 16 (installed when missing) in build/fuzz; with
# CORVA_FUZZ_CLANG=14 it uses Debian 12's own clang instead. New inputs go to build/fuzz/corpus,
# starting from the committed corpus in tests/offerfile/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"

bash scripts/setup-debian.sh
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
version="${CORVA_FUZZ_CLANG:-16}"
for p in "clang-$version" "libclang-rt-$version-dev"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$p"
done

CC="clang-$version" CXX="clang++-$version" cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVA_FUZZ=ON -DCORVA_TESTS=OFF -DCORVA_BENCH=OFF
cmake --build build/fuzz --target fuzz_offer_file
mkdir -p build/fuzz/corpus
build/fuzz/tests/offerfile/fuzz/fuzz_offer_file -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  build/fuzz/corpus tests/offerfile/corpus
