#!/usr/bin/env bash
# The program's command line: --help and --version answer on standard output
# and end the program with success, without a display or any window system;
# so does --export, which writes a drawing's picture; what Mavelo does not
# know ends it with a failure and a message.
set -uo pipefail
program=${1:?usage: command_line_e2e.sh PATH_TO_MAVELO VERSION}
version=${2:?usage: command_line_e2e.sh PATH_TO_MAVELO VERSION}
failures=0

# Check NAME EXPECTED_STATUS OUTPUT_PATTERN ENVIRONMENT... -- ARGUMENTS...
# Runs the program in the given environment (no window system unless one is
# named there) and matches its status and its standard output, or its error
# output when it fails.
Check() {
    local name=$1 expected_status=$2 pattern=$3
    shift 3
    local environment=()
    while [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    local out err status
    out=$(mktemp) err=$(mktemp)
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" \
        "$program" "$@" >"$out" 2>"$err"
    status=$?
    local shown=$out
    [[ $expected_status -eq 0 ]] || shown=$err
    if [[ $status -ne $expected_status ]] || ! grep -Eq -- "$pattern" "$shown"; then
        echo "FAIL: $name: exit status $status, output to match '$pattern' (expected status $expected_status)"
        sed 's/^/  stdout: /' "$out"
        sed 's/^/  stderr: /' "$err"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
    rm -f "$out" "$err"
}

Check "--version" 0 "^mavelo ${version//./\\.}\$" -- --version
Check "-v" 0 "^mavelo ${version//./\\.}\$" -- -v
Check "--help names itself" 0 "-h, --help" -- --help
Check "--help names --version" 0 "-v, --version" -- --help
Check "-h shows the usage" 0 "^Usage: .*mavelo \\[options\\]" -- -h
Check "Qt's own options stay allowed" 0 "^mavelo " -- -platform offscreen --version
# The unknown is only judged after Qt has taken its own options out, by the
# application object, which needs a platform.
Check "an unknown option" 1 "Unknown option 'no-such-option'" QT_QPA_PLATFORM=offscreen -- \
    --no-such-option
Check "two drawings" 1 "unexpected argument 'b.mvl'" QT_QPA_PLATFORM=offscreen -- a.mvl b.mvl

# --export: a picture of the drawing, with no display at all.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drawing="$(dirname "$0")/../../fuzz/seeds-format/every-kind.mvl"
for picture in kresba.png kresba.bmp; do
    if ! timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program" --export "$drawing" "$work/$picture"; then
        echo "FAIL: --export to $picture failed"
        failures=$((failures + 1))
    elif ! python3 - "$work/$picture" <<'PY'; then
import struct, sys
data = open(sys.argv[1], "rb").read()
if data[:8] == b"\x89PNG\r\n\x1a\n":
    size = struct.unpack(">II", data[16:24])
elif data[:2] == b"BM":
    width, height = struct.unpack("<ii", data[18:26])
    size = (width, abs(height))
else:
    sys.exit("not a PNG or BMP picture")
sys.exit(0 if size == (680, 320) else f"{size[0]}x{size[1]}, not 680x320")
PY
        echo "FAIL: --export to $picture wrote no 680x320 picture"
        failures=$((failures + 1))
    else
        echo "ok: --export to $picture"
    fi
done
Check "--export of a missing drawing" 1 "nie.mvl: Súbor neexistuje" -- \
    --export "$work/nie.mvl" "$work/x.png"
Check "--export to another type" 1 "must be a .png or .bmp" -- --export "$drawing" "$work/x.jpg"
Check "--export without a picture" 1 "needs a drawing and a picture" -- --export "$drawing"
[[ ! -e "$work/x.png" && ! -e "$work/x.jpg" ]] || {
    echo "FAIL: a failed export left a file"
    failures=$((failures + 1))
}

[[ $failures -eq 0 ]] || exit 1
echo "PASS: the command line"
