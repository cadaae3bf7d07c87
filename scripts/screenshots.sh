#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots again, from the real windows (offscreen) with the
# stand-in tool in the tool's place.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-tests --target gantrel_screenshots
QT_QPA_PLATFORM=offscreen build-tests/tests/gantrel_screenshots docs/screenshots

# The same windows at the scale factors of high-density screens, on a 1280 x 800 screen: each
# keeps its layout and fits the screen.
for scale in 2 1.5; do
  scaled=$(mktemp -d)
  QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/screen-1280x800.json" \
    build-tests/tests/gantrel_screenshots "$scaled" >/dev/null
  for shot in main-window status-window settings-gui; do
    cp "$scaled/$shot.png" "docs/screenshots/$shot@${scale}x.png"
  done
  rm -rf "$scaled"
done

# The dark Adwaita style of GNOME desktops (adwaita-qt6) at scale factor 2 on a 1280 x 800
# screen: the windows with the desktop's own font keep every text whole.
dark=$(mktemp -d)
QT_STYLE_OVERRIDE=Adwaita-Dark QT_SCALE_FACTOR=2 \
  QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/screen-1280x800.json" \
  build-tests/tests/gantrel_screenshots "$dark" >/dev/null
for shot in main-window status-window settings-gui about; do
  cp "$dark/$shot.png" "docs/screenshots/$shot-adwaita-dark@2x.png"
done
rm -rf "$dark"

# A desktop font of 14 pt: the windows grow where their texts need the room.
large=$(mktemp -d)
GANTREL_DESKTOP_FONT_POINTS=14 QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/screen-1280x800.json" \
  build-tests/tests/gantrel_screenshots "$large" >/dev/null
for shot in main-window status-window settings-gui about; do
  cp "$large/$shot.png" "docs/screenshots/$shot-14pt.png"
done
rm -rf "$large"

# The windows in German and in Spanish, as a desktop in either language shows them.
for language in de es; do
  translated=$(mktemp -d)
  GANTREL_SCREENSHOT_LANGUAGE=$language QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/screen-1280x800.json" \
    build-tests/tests/gantrel_screenshots "$translated" >/dev/null
  for shot in main-window browse-after-refresh job-queue status-window settings-gui settings-tools about; do
    cp "$translated/$shot.png" "docs/screenshots/$shot-$language.png"
  done
  rm -rf "$translated"
done
