#!/usr/bin/env bash
# Checks that the package is reproducible: clones the last commit twice, into
# two differently named temporary folders, builds each as a packager would
# (Release, no tests) and packs it with `cpack -G DEB`, the second later and
# under another umask, both without SOURCE_DATE_EPOCH, then compares the two
# .deb files byte for byte. On a mismatch it shows where they differ
# (diffoscope when installed, else the members, the file lists and each file).
# Uncommitted changes are not part of it. Takes two builds' time: about a
# minute and a half on two idle cores. The test suite runs it as
# package_two_builds, and says "check skipped" where it cannot.
#   bash scripts/reproducible-package.sh [-jN]
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
jobs=${1:--j2}
unset SOURCE_DATE_EPOCH

if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
  echo "check skipped: not a git checkout with a commit"
  exit 0
fi
for tool in dpkg-deb dpkg-shlibdeps file ninja; do
  if ! command -v "$tool" >/dev/null; then
    echo "check skipped: $tool is not installed"
    exit 0
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

build() {  # build FOLDER UMASK
  local source=$1
  git clone --quiet --no-local "$repo" "$source"
  (
    umask "$2"
    cd "$source"
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_TESTS=OFF >/dev/null
    cmake --build build/release "$jobs" >/dev/null
    cd build/release && cpack -G DEB >/dev/null
  )
}

echo "Building $(git rev-parse --short HEAD) in two places..."
build "$scratch/first/quillet" 022
sleep 2
build "$scratch/second-place/q" 002
bash tests/install/compare_debs.sh "$scratch"/first/quillet/build/release/quillet_*.deb \
  "$scratch"/second-place/q/build/release/quillet_*.deb
