# Sourced by scripts/test and scripts/soak with the script's name and arguments:
# picks the build flavour, installs what is missing, configures with warnings as
# errors and builds. Leaves $root, $jobs and $build_dir set.
#
#   (no argument)   optimised build with debug info in build/ (or $ODEN_BUILD_DIR)
#   --sanitize      AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   --tsan          ThreadSanitizer build in build-tsan/
#   --clang         the optimised build made by clang in build-clang/
#   --fuzz          (soak only) the libFuzzer harnesses, clang with ASan + UBSan, in build-fuzz/
# (with $ODEN_BUILD_DIR set, the other builds go to "$ODEN_BUILD_DIR-asan", "-tsan", "-clang"
# and "-fuzz"). $ODEN_JOBS caps the parallel jobs (default: one per core).

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${ODEN_JOBS:-$(nproc)}
base=${ODEN_BUILD_DIR:-$root/build}
usage="usage: scripts/$1 [--sanitize | --tsan | --clang]"
if [ "$1" = soak ]; then
  usage="$usage | scripts/soak --fuzz MINUTES"
fi

clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
setup=(test)
targets=(all)
case "${2:-}" in
  "") build_dir=$base; flags=(-DODEN_ASAN=OFF -DODEN_TSAN=OFF -DODEN_FUZZ=OFF) ;;
  --sanitize) build_dir=$base-asan; flags=(-DODEN_ASAN=ON -DODEN_TSAN=OFF -DODEN_FUZZ=OFF) ;;
  --tsan) build_dir=$base-tsan; flags=(-DODEN_ASAN=OFF -DODEN_TSAN=ON -DODEN_FUZZ=OFF) ;;
  --clang) build_dir=$base-clang; flags=("${clang[@]}" -DODEN_ASAN=OFF -DODEN_TSAN=OFF -DODEN_FUZZ=OFF)
    setup=(--clang) ;;
  --fuzz)
    [ "$1" = soak ] || { echo "$usage" >&2; exit 2; }
    build_dir=$base-fuzz; flags=("${clang[@]}" -DODEN_ASAN=ON -DODEN_TSAN=OFF -DODEN_FUZZ=ON)
    setup=(--fuzz); targets=(fuzz_harnesses) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
if [ $# -gt 2 ]; then
  echo "$usage" >&2
  exit 2
fi

"$root/scripts/setup" "${setup[@]}"
# The tests and benchmarks are named: a build directory scripts/play made has them off.
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODEN_WERROR=ON -DODEN_TESTS=ON -DODEN_BENCH=ON \
  "${flags[@]}"
cmake --build "$build_dir" -j"$jobs" --target "${targets[@]}"
