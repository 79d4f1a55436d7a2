# Sourced by scripts/test and scripts/soak with the script's name and arguments:
# picks the build flavour, installs what is missing, configures with warnings as
# errors and builds everything. Leaves $root, $jobs and $build_dir set.
#
#   (no argument)   optimised build with debug info in build/ (or $ODEN_BUILD_DIR)
#   --sanitize      AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   --tsan          ThreadSanitizer build in build-tsan/
# (with $ODEN_BUILD_DIR set, the sanitizer builds go to "$ODEN_BUILD_DIR-asan" and "-tsan").

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=$(nproc)
base=${ODEN_BUILD_DIR:-$root/build}

case "${2:-}" in
  "") build_dir=$base; flags=(-DODEN_ASAN=OFF -DODEN_TSAN=OFF) ;;
  --sanitize) build_dir=$base-asan; flags=(-DODEN_ASAN=ON -DODEN_TSAN=OFF) ;;
  --tsan) build_dir=$base-tsan; flags=(-DODEN_ASAN=OFF -DODEN_TSAN=ON) ;;
  *) echo "usage: scripts/$1 [--sanitize | --tsan]" >&2; exit 2 ;;
esac
if [ $# -gt 2 ]; then
  echo "usage: scripts/$1 [--sanitize | --tsan]" >&2
  exit 2
fi

"$root/scripts/setup"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODEN_WERROR=ON "${flags[@]}"
cmake --build "$build_dir" -j"$jobs"
