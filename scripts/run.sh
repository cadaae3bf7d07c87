#!/usr/bin/env bash
# Builds Gantrel and starts it.
#
# Gantrel drives the tool beside its executable, else the one on PATH. With a real hdl_dump in
# build/bin, next to build/bin/gantrel, or on PATH, that one runs. Without it, Gantrel starts
# in a demo folder (build/demo)
# where the stand-in tool of the tests takes the tool's place and plays the Linux build of
# hdl_dump 0.9.2, as a Linux user's own tool would be: a console at 127.0.0.1 with a few games
# and a PS2 disk in the image file build/demo/ps2-disk.img, so that every window can be tried
# safely. The system's own disks are listed as Gantrel lists them; the stand-in writes to none.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target gantrel hdl_dump_standin

# A real tool beside the program or on PATH: Gantrel finds it.
if [ -x build/bin/hdl_dump ] || [ -x build/bin/hdl-dump ] || command -v hdl_dump >/dev/null ||
   command -v hdl-dump >/dev/null; then
  exec build/bin/gantrel "$@"
fi

demo=build/demo
mkdir -p "$demo"
cp build/bin/gantrel "$demo/gantrel"
cp build/standin/hdl_dump "$demo/hdl_dump"
# The PS2 disk of the demo: an image the size of an 80 GB disk that takes no room (nothing is
# ever written to it), named to Gantrel as a disk the system does not list.
[ -f "$demo/ps2-disk.img" ] || truncate -s 80G "$demo/ps2-disk.img"
if [ ! -f "$demo/config.cfg" ]; then
  # The defaults, but with the stand-in's console address and the demo's disk.
  printf '%s\r\n' '[hdl_dump]' 'DefaultISO=' 'ClosePS2=0' 'TurnOffPC=0' 'StandbyPC=0' \
    'TurnOffPS2=0' 'IP=127.0.0.1' 'StayOnTop=1' 'ViewOutput=1' 'BalloonTips=0' \
    'Backcolor=-2147483633' 'Forecolor=-2147483630' 'UseColor=0' \
    "OtherDevice=$(realpath "$demo")/ps2-disk.img" > "$demo/config.cfg"
fi
# GANTREL_STANDIN_WORLD=windows before the first start (or a deleted hdl_dump.state.json)
# plays the Windows build of 0.8.6 instead.
GANTREL_STANDIN_WORLD=${GANTREL_STANDIN_WORLD:-linux} exec "$demo/gantrel" "$@"
