#!/usr/bin/env bash
# Qt reaches no game folder through the libraries it links: qt_probe.cpp,
# which includes <QString>, is compiled as each game library's own sources
# are (the probe targets of tests/CMakeLists.txt). It compiles as the
# platform layer's, and as no other's.
#   qt_probe_test.sh BUILD PLATFORM_PROBE GAME_PROBE...
set -uo pipefail
build=$1 platform=$2
shift 2
failures=0
if ! out=$(cmake --build "$build" --target "$platform" 2>&1); then
  echo "FAIL: $platform, which may use Qt, does not compile: $out"
  failures=$((failures + 1))
fi
for probe in "$@"; do
  if out=$(cmake --build "$build" --target "$probe" 2>&1); then
    echo "FAIL: $probe compiled: Qt's headers reach it"
    failures=$((failures + 1))
  elif ! grep -qE "QString.*(No such file|not found)" <<<"$out"; then
    echo "FAIL: $probe did not compile for another reason: $out"
    failures=$((failures + 1))
  fi
done
if ((failures)); then exit 1; fi
echo "qt_probe: Qt reaches the platform layer only"
