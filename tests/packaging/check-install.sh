#!/usr/bin/env bash
# Checks what `cmake --install` and `cpack -G DEB` make of a build.
#   check-install.sh Install|DebianPackage|UnwritablePrefix <build folder>
# The environment names the tools and the layout: CMAKE, CPACK, BINDIR, DATADIR (relative to the
# prefix, as GNUInstallDirs sets them) and VERSION (the project's). Exit 77 tells ctest a check
# was skipped, with the reason printed.
set -euo pipefail

check=$1
build=$2
: "${CMAKE:=cmake}" "${CPACK:=cpack}" "${BINDIR:=bin}" "${DATADIR:=share}" "${VERSION:?}"

id=io.github.gantrel.Gantrel
icon_sizes=(16 24 32 48 64 128 256)

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
skip() {
    echo "SKIPPED: $*"
    exit 77
}
have() {
    command -v "$1" >/dev/null 2>&1
}

# A temporary folder of the check's own, $tmp, taken away when the check ends.
tmp=""
make_tmp() {
    tmp=$(mktemp -d)
    trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
}

# Every file an install holds, relative to the prefix, sorted: the program and nothing of the
# tests, the stand-in or the benchmarks.
expected_files() {
    {
        echo "$BINDIR/gantrel"
        echo "$DATADIR/applications/$id.desktop"
        echo "$DATADIR/metainfo/$id.metainfo.xml"
        for size in "${icon_sizes[@]}"; do
            echo "$DATADIR/icons/hicolor/${size}x${size}/apps/$id.png"
        done
        echo "$DATADIR/icons/hicolor/scalable/apps/$id.svg"
        echo "$DATADIR/doc/gantrel/copyright"
    } | LC_ALL=C sort
}

# "<width>x<height>" of a PNG file, read from its header; empty when it is not a PNG.
png_size() {
    local bytes
    read -r -a bytes <<<"$(od -An -tu1 -N24 "$1" | tr '\n' ' ')"
    [ "${#bytes[@]}" -eq 24 ] || return 0
    [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || return 0
    [ "${bytes[*]:12:4}" = "73 72 68 82" ] || return 0  # IHDR
    echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))x$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}

# A validator's verdict: its exit status and every line it printed. A clean file gives none.
validate() {
    local output status=0
    output=$("$@" 2>&1) || status=$?
    echo "$* -> exit $status"
    if [ -n "$output" ]; then
        echo "$output"
    fi
    [ "$status" -eq 0 ] || fail "$1 rejects the installed files"
}

check_install() {
    local prefix
    make_tmp
    # Under a usr folder, so that appstreamcli can check $tmp/root as a system's file tree.
    prefix=$tmp/root/usr

    "$CMAKE" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
        { cat "$tmp/install.log"; fail "cmake --install into $prefix"; }

    diff -u <(expected_files) <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
        fail "the installed files (+) are not the expected ones (-)"
    [ -x "$prefix/$BINDIR/gantrel" ] || fail "$BINDIR/gantrel is not executable"
    for size in "${icon_sizes[@]}"; do
        local png=$prefix/$DATADIR/icons/hicolor/${size}x${size}/apps/$id.png
        [ "$(png_size "$png")" = "${size}x${size}" ] ||
            fail "$png is not a ${size}x${size} PNG: '$(png_size "$png")'"
    done
    grep -q '<svg[^>]*viewBox=' "$prefix/$DATADIR/icons/hicolor/scalable/apps/$id.svg" ||
        fail "the scalable icon is no SVG with a viewBox"

    local desktop=$prefix/$DATADIR/applications/$id.desktop
    local metainfo=$prefix/$DATADIR/metainfo/$id.metainfo.xml
    grep -qx 'Exec=gantrel %F' "$desktop" || fail "the desktop entry does not start gantrel with the files it is given"
    grep -q '^MimeType=.*application/x-cd-image' "$desktop" || fail "the desktop entry does not open disc images"
    grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
    grep -q '^Categories=.\+;$' "$desktop" || fail "the desktop entry has no categories"
    grep -q '^Keywords=.\+;$' "$desktop" || fail "the desktop entry has no keywords"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metadata is not for $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not launch $id.desktop"
    grep -q "<release version=\"$VERSION\"" "$metainfo" ||
        fail "the metadata has no release $VERSION, the project's version"

    local missing=()
    have desktop-file-validate || missing+=("desktop-file-validate (package desktop-file-utils)")
    have appstreamcli || missing+=("appstreamcli (package appstream)")
    [ ${#missing[@]} -eq 0 ] ||
        skip "the files are all there, but cannot be validated without ${missing[*]}"

    # desktop-file-validate exits 0 on warnings and hints: any line it prints fails the check.
    local output
    output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $output"
    [ -z "$output" ] || fail "desktop-file-validate has remarks: $output"
    echo "desktop-file-validate $desktop -> no remarks"
    # --strict fails on warnings too; what is left is of pedantic severity (not shown).
    validate appstreamcli validate --no-net --strict "$metainfo"
    # The metadata with what it names: the desktop entry it launches, the icon.
    validate appstreamcli validate-tree --no-net --strict "$tmp/root"
    echo "PASSED: $(expected_files | wc -l) files installed and valid"
}

check_debian_package() {
    have dpkg-deb || skip "no dpkg-deb to read a Debian package with (package dpkg)"
    have dpkg-shlibdeps || skip "no dpkg-shlibdeps to find the package's dependencies (package dpkg-dev)"
    make_tmp
    "$CPACK" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
        { cat "$tmp/cpack.log"; fail "cpack -G DEB"; }
    local arch deb
    arch=$(dpkg --print-architecture)
    deb=$tmp/out/gantrel_${VERSION}_${arch}.deb
    [ -f "$deb" ] || { ls -l "$tmp/out"; fail "no gantrel_${VERSION}_${arch}.deb"; }

    # Its files, under /usr, are what an install holds.
    local contents
    contents=$(dpkg-deb -c "$deb")
    diff -u <(expected_files | sed 's|^|usr/|') \
        <(awk '$1 !~ /^d/ { print $6 }' <<<"$contents" | sed 's|^\./||' | LC_ALL=C sort) ||
        fail "the package's files (+) are not the expected ones (-)"
    grep -q "^-rwxr-xr-x .* \./usr/$BINDIR/gantrel$" <<<"$contents" ||
        fail "usr/$BINDIR/gantrel is not an executable in the package"

    field() {
        dpkg-deb -f "$deb" "$1"
    }
    [ "$(field Package)" = gantrel ] || fail "Package: $(field Package)"
    [ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
    [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
    [[ "$(field Section)" =~ ^(utils|misc)$ ]] || fail "Section: $(field Section)"
    [[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer: $(field Maintainer)"
    [ "$(field Homepage)" = https://github.com/gantrel/gantrel ] || fail "Homepage: $(field Homepage)"
    [ -n "$(field Description)" ] || fail "no Description"
    local depends
    depends=$(field Depends)
    for package in libqt6widgets6 libqt6gui6 libqt6network6 libqt6core6 qt6-qpa-plugins; do
        [[ ", $depends," =~ ,\ ${package}[\ ,] ]] || fail "Depends does not name $package: $depends"
    done
    echo "PASSED: $(basename "$deb"), Depends: $depends"
}

# One case of an install into a place that cannot be written, made read-only by make_readonly
# (a function taking a folder). $1: a new empty folder to work in; $2: the folder, relative to
# it, made read-only; $3: what that is, in words. The prefix is $1/usr. The install must fail
# and leave $1 as it was.
unwritable_case() {
    local place=$1 readonly_dir=$2 what=$3 before after
    mkdir -p "$place/$readonly_dir"
    make_readonly "$place/$readonly_dir"
    before=$(cd "$place" && find . | LC_ALL=C sort)
    if "$CMAKE" --install "$build" --prefix "$place/usr" >"$place.log" 2>&1; then
        fail "an install into $place/usr with $what read-only succeeded"
    fi
    after=$(cd "$place" && find . | LC_ALL=C sort)
    [ "$before" = "$after" ] ||
        fail "an install into $place/usr with $what read-only left files: $(diff <(echo "$before") <(echo "$after"))"
    echo "An install with $what read-only fails and leaves nothing:"
    sed 's/^/    /' "$place.log"
}

unwritable_cases() {
    local work=$1
    # The whole prefix, and a prefix whose bin could be written but not its share.
    unwritable_case "$work/whole" . "the whole prefix"
    unwritable_case "$work/share" "usr/$DATADIR" "only usr/$DATADIR"
}

check_unwritable_prefix() {
    local status=0
    make_tmp
    if [ "$(id -u)" -ne 0 ]; then
        make_readonly() {
            chmod a-w "$1"
            ! touch "$1/.probe" 2>/dev/null || skip "a folder without write permission can still be written here"
        }
        unwritable_cases "$tmp"
    else
        # Root writes past permissions: a read-only file system, in a mount namespace of the
        # check's own so that nothing outside sees it.
        have unshare || skip "running as root, and no unshare to make a read-only file system with"
        unshare --mount --propagation private true 2>"$tmp/unshare.log" ||
            skip "running as root, and no mount namespace may be made here: $(cat "$tmp/unshare.log")"
        unshare --mount --propagation private "$0" UnwritablePrefixInside "$build" "$tmp" || status=$?
        [ "$status" -ne 77 ] || skip "running as root, and a read-only file system cannot be made here"
        [ "$status" -eq 0 ] || exit "$status"
    fi
    echo "PASSED: an unwritable prefix fails the install and nothing is left of it"
}

case $check in
Install) check_install ;;
DebianPackage) check_debian_package ;;
UnwritablePrefix) check_unwritable_prefix ;;
UnwritablePrefixInside)
    make_readonly() {
        mount -t tmpfs -o ro,size=64k tmpfs "$1" 2>/dev/null || exit 77
    }
    unwritable_cases "$3"
    ;;
*) fail "unknown check $check" ;;
esac
