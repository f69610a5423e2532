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
source "$(dirname "$0")/x_session.sh"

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
    ./usr/share/doc/mavelo/copyright ./usr/share/doc/mavelo/changelog.gz; do
    grep -qx -- "$path" <<<"$contents" || Fail "the package lacks $path"
done
# The dependencies come from the libraries the program links.
depends=$(dpkg-deb --field "${packages[0]}" Depends)
echo "Depends: $depends"
depended=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins; do
    grep -qxF -- "$package" <<<"$depended" || Fail "the package does not depend on $package"
done

source "$(dirname "$0")/package_checks.sh"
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

answer=$(env -u DISPLAY -u QT_QPA_PLATFORM "$program" --version) || Fail "$program --version failed"
echo "$program --version: $answer"
StartMavelo "$program"
WaitFor 10 ScreenShows 340 160 FFFFFF || Fail "the packaged program shows no white drawing"
echo "PASS: the package ($mode) and its program's window"
