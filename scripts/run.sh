#!/usr/bin/env bash
# Builds Gantrel and starts it.
#
# Gantrel drives the tool beside its executable, else the one on PATH. With a real hdl_dump in
# build/bin, next to build/bin/gantrel, or on PATH, that one runs. Without it, Gantrel starts
# in a demo folder (build/demo)
# where the stand-in tool of the tests takes the tool's place and plays a console at
# 127.0.0.1 and a couple of local disks, so that every window can be tried safely.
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
if [ ! -f "$demo/config.cfg" ]; then
  # The defaults, but with the stand-in's console address.
  printf '%s\r\n' '[hdl_dump]' 'DefaultISO=' 'ClosePS2=0' 'TurnOffPC=0' 'StandbyPC=0' \
    'TurnOffPS2=0' 'IP=127.0.0.1' 'StayOnTop=1' 'ViewOutput=1' 'BalloonTips=0' \
    'Backcolor=-2147483633' 'Forecolor=-2147483630' 'UseColor=0' > "$demo/config.cfg"
fi
exec "$demo/gantrel" "$@"
