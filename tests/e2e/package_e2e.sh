#!/usr/bin/env bash
# The Debian package end to end: makes it from the build directory with cpack,
# checks what it holds and what it depends on, lets Debian's own tools judge
# it (lintian, appstreamcli, desktop-file-validate), then starts the packaged
# program on a virtual X display and finds its window.
#
# On a throw-away root (CI=true, run as root, inside a chroot: the fresh
# machine CI tests on) the package is installed for real, with apt-get, as a
# user would install it. Anywhere else nothing changes system-wide: apt-get
# only simulates the installation, and the program runs unpacked from the
# package in a temporary folder. MAVELO_PACKAGE_TEST=install or =unpack
# chooses either way by hand.
set -euo pipefail
build_dir=$(cd "${1:?usage: package_e2e.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/lib/x_session.sh"

OnThrowAwayRoot() {
    [[ "${CI:-}" == true && $(id -u) -eq 0 ]] && command -v ischroot >/dev/null && ischroot
}
mode=${MAVELO_PACKAGE_TEST:-}
if [[ -z "$mode" ]]; then
    mode=unpack
    if OnThrowAwayRoot; then mode=install; fi
fi
[[ "$mode" == install || "$mode" == unpack ]] || Fail "MAVELO_PACKAGE_TEST is install or unpack, not $mode"

echo "Making the package"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$session_dir" >"$session_dir/cpack.log" 2>&1 ||
    { cat "$session_dir/cpack.log" >&2; Fail "cpack could not make the package"; }
packages=("$session_dir"/mavelo_*.deb)
[[ ${#packages[@]} -eq 1 && -f "${packages[0]}" ]] || Fail "cpack made no single mavelo_*.deb"
deb_name=$(basename "${packages[0]}")
echo "Made $deb_name"

# What `cmake --install` installs: the program, its menu entry, its icons, its
# manual page and metadata for software centres; and what every Debian package
# carries: the copyright and the changelog.
contents=$(dpkg-deb --contents "${packages[0]}" | awk '{ print $NF }')
for path in ./usr/bin/mavelo ./usr/share/applications/org.example.mavelo.desktop \
    ./usr/share/icons/hicolor/scalable/apps/mavelo.svg \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48}/apps/mavelo.png \
    ./usr/share/man/man1/mavelo.1.gz ./usr/share/metainfo/org.example.mavelo.metainfo.xml \
    ./usr/share/mime/packages/org.example.mavelo.xml ./usr/share/thumbnailers/mavelo.thumbnailer \
    ./usr/share/doc/mavelo/copyright ./usr/share/doc/mavelo/changelog.gz; do
    grep -qx -- "$path" <<<"$contents" || Fail "the package lacks $path"
done
# The package that holds the library at PATH. Debian 12 registers some
# libraries under /lib and Debian 13 under /usr/lib, one folder since /usr
# was merged, so both spellings are asked.
PackageOfLibrary() {
    local path=$1 candidate owner
    for candidate in "$path" "/usr${path#/usr}" "${path#/usr}" "$(readlink -f "$path")"; do
        owner=$(dpkg-query --search "$candidate" 2>/dev/null | grep -v '^diversion' | head -n 1) || continue
        [[ -n $owner ]] || continue
        echo "${owner%%[:,]*}"
        return 0
    done
    echo "no package holds $path" >&2
    return 1
}

# The packages holding the libraries the program in DEB needs directly (its
# NEEDED entries), as this machine's loader finds them; one a line.
PackagesLinkedBy() {
    local program=$session_dir/linked-mavelo needed resolved soname path
    dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/bin/mavelo >"$program" && chmod +x "$program" || return 1
    needed=$(readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [[ -n $needed ]] || { echo "the program needs no library" >&2; return 1; }
    resolved=$(ldd "$program") || return 1
    for soname in $needed; do
        path=$(awk -v soname="$soname" '$1 == soname && $2 == "=>" { print $3 }' <<<"$resolved")
        [[ $path == /* ]] || { echo "the loader finds no $soname" >&2; return 1; }
        PackageOfLibrary "$path" || return 1
    done | sort -u
}

# The dependencies come from the libraries the program links: the package
# holding each library the packaged program needs, by the name this release
# gives it (releases rename library packages). Qt's platform plugins are
# loaded at run time, so no library names them.
depends=$(dpkg-deb --field "${packages[0]}" Depends)
echo "Depends: $depends"
depended=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
linked=$(PackagesLinkedBy "${packages[0]}") || Fail "the packaged program's libraries are not all found"
echo "Linked from: $(tr '\n' ' ' <<<"$linked")"
for package in $linked qt6-qpa-plugins; do
    grep -qxF -- "$package" <<<"$depended" || Fail "the package does not depend on $package"
done

source "$(dirname "$0")/lib/package_checks.sh"
unpacked=$session_dir/unpacked
dpkg-deb -x "${packages[0]}" "$unpacked"
version=$(dpkg-deb --field "${packages[0]}" Version)
CheckVersionsOf "$unpacked" "$version"
CheckWithLintian "${packages[0]}"
CheckAppStreamOf "$unpacked"
CheckDesktopEntriesOf "$unpacked"

cd "$session_dir"
if [[ "$mode" == install ]]; then
    echo "Installing ./$deb_name with apt-get"
    chmod go+rx "$session_dir" # apt-get reads the package as its own unprivileged user
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb_name" >"$session_dir/apt.log" 2>&1 ||
        { cat "$session_dir/apt.log" >&2; Fail "apt-get could not install the package"; }
    [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' mavelo)" == "ii " ]] || Fail "dpkg does not list mavelo as installed"
    program=$(command -v mavelo) || Fail "mavelo is not on the PATH after the installation"
    [[ "$program" == /usr/bin/mavelo ]] || Fail "mavelo is at $program, not /usr/bin/mavelo"
else
    echo "Simulating the installation of ./$deb_name with apt-get"
    apt-get install --simulate "./$deb_name" >"$session_dir/apt.log" 2>&1 ||
        { cat "$session_dir/apt.log" >&2; Fail "apt-get would not install the package"; }
    # An installed Mavelo of the same version is simply kept.
    grep -Eq '^Inst mavelo |^mavelo is already the newest version' "$session_dir/apt.log" ||
        { cat "$session_dir/apt.log" >&2; Fail "apt-get would not install mavelo"; }
    program=$unpacked/usr/bin/mavelo
fi

# A drawing is known by its type where the package is installed (Debian's
# trigger has made the desktop's type database from the package's file);
# where it is only unpacked, a database made from the unpacked file stands in.
drawing="$session_dir/kresba.mvl"
printf '{"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":[\n]}\n' >"$drawing"
mime_data=()
if [[ "$mode" == unpack ]]; then
    mkdir -p "$session_dir/share/mime/packages"
    cp "$unpacked/usr/share/mime/packages/org.example.mavelo.xml" "$session_dir/share/mime/packages/"
    update-mime-database "$session_dir/share/mime" || Fail "update-mime-database failed"
    mime_data=(XDG_DATA_DIRS="$session_dir/share:/usr/share")
fi
for named in "$drawing" "$session_dir/kresba-bez-pripony"; do
    [[ -e $named ]] || cp "$drawing" "$named"
    type=$(env "${mime_data[@]}" xdg-mime query filetype "$named") || Fail "xdg-mime failed on $named"
    [[ "$type" == application/x-mavelo-drawing* ]] || Fail "xdg-mime names $named $type"
done
echo "xdg-mime knows a drawing by its name and by its first bytes"

answer=$(env -u DISPLAY -u QT_QPA_PLATFORM "$program" --version) || Fail "$program --version failed"

# The thumbnailer entry's own command, as a file manager runs it: its %s,
# %i and %o filled in (the size, the drawing, the picture to write), without
# a display. A red square in the drawing is red in the middle of its place.
entry=$unpacked/usr/share/thumbnailers/mavelo.thumbnailer
grep -qx 'MimeType=application/x-mavelo-drawing;' "$entry" || Fail "the thumbnailer is not for drawings"
grep -qx 'TryExec=mavelo' "$entry" || Fail "the thumbnailer does not try for mavelo"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
square="$session_dir/stvorec.mvl"
printf '%s\n' '{"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":[' \
    '{"fillColor":"#ff0000","kind":"rectangle","penColor":"#ff0000","penWidth":1,"x1":100,"x2":300,"y1":50,"y2":250}' \
    ']}' >"$square"
thumbnail="$session_dir/thumbnail-output"
command=()
for word in $exec_line; do
    case "$word" in
        mavelo) command+=("$program") ;;
        %s) command+=(128) ;;
        %i) command+=("$square") ;;
        %o) command+=("$thumbnail") ;;
        %*) Fail "the thumbnailer's command has $word, which a file manager may not fill in" ;;
        *) command+=("$word") ;;
    esac
done
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${command[@]}" ||
    Fail "the thumbnailer's command failed: $exec_line"
[[ "$(identify -format '%m %wx%h' "$thumbnail")" == "PNG 128x60" ]] ||
    Fail "the thumbnail is $(identify -format '%m %wx%h' "$thumbnail"), not a 128x60 PNG"
[[ "$(PixelOf "$thumbnail" 37 28)" == FF0000 ]] || Fail "the thumbnail shows no red square"
echo "The thumbnailer's command writes the drawing's picture in 128x60: $exec_line"
echo "$program --version: $answer"
StartMavelo "$program"
WaitFor 10 ScreenShows 340 160 FFFFFF || Fail "the packaged program shows no white drawing"
echo "PASS: the package ($mode) and its program's window"
