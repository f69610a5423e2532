#!/usr/bin/env bash
# Installs the Debian packages that Mavelo needs.
# Usage: scripts/setup.sh            what building, running and packaging need
#        scripts/setup.sh --tests    also the tools of the tests, benchmarks and fuzzer
#        scripts/setup.sh --export-bench  also Google Benchmark and rsvg-convert,
#                                    for scripts/export_bench.sh
#        scripts/setup.sh --startup-bench  also Google Benchmark, XCB's headers
#                                    and Xvfb, for scripts/startup_bench.sh
# Quick when everything is there already: apt-get is only called for what is missing.
set -euo pipefail

# Building and running, and making the Debian package (dpkg-shlibdeps and file
# compute its dependencies); GLib writes the desktop's recently-used list.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libglib2.0-dev
  fonts-dejavu-core fonts-liberation
  dpkg-dev file
)
# The tests, the benchmarks (cairo is an optional peer there, and XCB's
# headers build the start-up timer), the fuzzer
# (clang and its runtime), the end-to-end tests on a virtual X display and on
# a headless Wayland compositor (Qt's Wayland plugin, python3 for the test's
# virtual pointer and keyboard and its screenshot reader), and the formatting
# check; Debian's judges of the package (lintian, appstreamcli,
# desktop-file-validate); the accessibility test reads the window over the
# desktop's accessibility bus (AT-SPI) on a session bus of its own; the
# package test asks the desktop's tools (xdg-mime, which reads the type
# database through mimetype) what type a drawing file is.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev libxcb1-dev
  clang libclang-rt-dev
  xvfb xauth xclip xdotool imagemagick openbox x11-utils
  sway grim wl-clipboard qt6-wayland python3
  at-spi2-core dbus-daemon python3-pyatspi
  lintian appstream desktop-file-utils
  xdg-utils libfile-mimeinfo-perl shared-mime-info
  clang-format-19
)

case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  --export-bench) packages+=(libbenchmark-dev librsvg2-bin) ;;
  --startup-bench) packages+=(libbenchmark-dev libxcb1-dev xvfb) ;;
  *) echo "usage: scripts/setup.sh [--tests | --export-bench | --startup-bench]" >&2; exit 2 ;;
esac

# One query for all of them; a package dpkg has never heard of prints nothing.
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null |
  awk '$1 == "ii" { print $2 }' || true)
missing=()
for package in "${packages[@]}"; do
  grep -qx -- "$package" <<<"$installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
