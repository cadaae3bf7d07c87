#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts of the sources and forms: new texts come in
# unfinished, texts no longer in the program are dropped. Translate the unfinished ones with Qt
# Linguist (linguist6) or any editor; the build compiles the files into the program.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$lupdate" -silent -no-obsolete -locations none -I src src -ts translations/gantrel_de.ts translations/gantrel_es.ts
