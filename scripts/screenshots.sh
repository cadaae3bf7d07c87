#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots again, from the real windows (offscreen) with the
# stand-in tool in the tool's place.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-tests --target gantrel_screenshots
QT_QPA_PLATFORM=offscreen build-tests/tests/gantrel_screenshots docs/screenshots
