#!/usr/bin/env bash
# The program's command line: --help and --version answer on standard output
# and end the program with success, without a display or any window system;
# so does --export, which writes a drawing's picture, and only a regular
# file; what Mavelo does not know ends it with a failure and a message, and
# '--' ends the options for Mavelo and Qt alike.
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
Check "an unknown option" 1 "unknown option '--no-such-option'" QT_QPA_PLATFORM=offscreen -- \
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
# A drawing of another size than 680 x 320 exports at its own size.
printf '%s\n' '{"format":"Mavelo drawing","version":2,"minReaderVersion":2,"width":300,"height":200,"shapes":[' \
    '{"kind":"line","x1":10,"y1":10,"x2":290,"y2":190,"penColor":"#ff0000","penWidth":3}' ']}' \
    >"$work/sized.mvl"
if ! timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$program" --export "$work/sized.mvl" "$work/sized.png" ||
    ! python3 - "$work/sized.png" <<'PY'; then
import struct, sys
data = open(sys.argv[1], "rb").read()
size = struct.unpack(">II", data[16:24])
sys.exit(0 if size == (300, 200) else f"{size[0]}x{size[1]}, not 300x200")
PY
    echo "FAIL: --export of a 300 x 200 drawing wrote no 300x200 picture"
    failures=$((failures + 1))
else
    echo "ok: --export at the drawing's own size"
fi

Check "--export of a missing drawing" 1 "nie.mvl: Súbor neexistuje" -- \
    --export "$work/nie.mvl" "$work/x.png"
Check "--export to another type" 1 "must be a .png or .bmp" -- --export "$drawing" "$work/x.jpg"
Check "--export without a picture" 1 "needs a drawing and a picture" -- --export "$drawing"
[[ ! -e "$work/x.png" && ! -e "$work/x.jpg" ]] || {
    echo "FAIL: a failed export left a file"
    failures=$((failures + 1))
}

# --thumbnail: the picture shrunk to fit the size asked, never enlarged, as a
# PNG whatever the name (a file manager picks the name), with no display.
PngSize() {
    python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
print("%dx%d" % struct.unpack(">II", data[16:24]) if data[:8] == b"\x89PNG\r\n\x1a\n" else "none")
' "$1"
}
for case in "128 128x60" "256 256x120" "4096 680x320" "1 1x1"; do
    read -r size expected <<<"$case"
    rm -f "$work/nahlad"
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program" --thumbnail "$size" "$drawing" "$work/nahlad"
    status=$?
    shown=$([[ -f "$work/nahlad" ]] && PngSize "$work/nahlad")
    if [[ $status -ne 0 || "$shown" != "$expected" ]]; then
        echo "FAIL: --thumbnail $size: status $status, a picture of ${shown:-nothing}, not $expected"
        failures=$((failures + 1))
    else
        echo "ok: --thumbnail $size is $expected"
    fi
done
for size in 0 -5 12px ""; do
    Check "--thumbnail '$size'" 1 "'$size' is no size" -- --thumbnail="$size" "$drawing" "$work/t.png"
done
Check "--thumbnail of a missing drawing" 1 "nie.mvl: Súbor neexistuje" -- \
    --thumbnail 128 "$work/nie.mvl" "$work/t.png"
Check "--thumbnail without a picture" 1 "needs a size, a drawing and a picture" -- \
    --thumbnail 128 "$drawing"
Check "--thumbnail with --export" 1 "one at a time" -- \
    --thumbnail 128 --export "$drawing" "$work/t.png"
[[ ! -e "$work/t.png" ]] || {
    echo "FAIL: a failed thumbnail left a file"
    failures=$((failures + 1))
}

# Names that begin with '-'. Without '--' Mavelo cannot tell them from an
# option and says how to give them; after '--' they are names, for Qt too:
# a second name after a Qt option's name shows that neither was taken as an
# option (Qt would take -reverse, and -platform with the name after it).
cp "$drawing" "$work/-view.mvl"
cp "$drawing" "$work/kresba.mvl"
cd "$work" || exit 1

# Runs an export that must succeed and write PICTURE: Export PICTURE ARGUMENTS...
Export() {
    local picture=$1
    shift
    if timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" 2>/dev/null && [[ -s $picture ]]
    then
        echo "ok: mavelo $*"
    else
        echo "FAIL: mavelo $* wrote no $picture"
        failures=$((failures + 1))
    fi
}
for name in -view.mvl -x.mvl -dash.mvl -h.png; do
    Check "--export $name without --" 1 "unknown option '$name'; .*'--' or .*'\./$name'" -- \
        --export "$name" out.png
    Check "$name without --" 1 "unknown option '$name'; .*'--'" QT_QPA_PLATFORM=offscreen -- "$name"
done
[[ ! -e out.png ]] || {
    echo "FAIL: an export refused wrote a picture"
    failures=$((failures + 1))
}
Export ./-out.png --export -- -view.mvl -out.png
Check "--export -- -platform out.png" 1 "^mavelo: -platform: Súbor neexistuje\.\$" -- \
    --export -- -platform out.png
for qtOption in -reverse -platform; do
    Check "mavelo -- $qtOption b.mvl" 1 "unexpected argument 'b\.mvl'" QT_QPA_PLATFORM=offscreen -- \
        -- "$qtOption" b.mvl
done
Check "--export with --version" 1 "neither --help nor --version" -- --export kresba.mvl y.png --version
[[ ! -e y.png ]] || {
    echo "FAIL: --export answered --version and wrote a picture"
    failures=$((failures + 1))
}

# A picture written only as a regular file: what is or leads to anything
# else is refused in Slovak and left as it was; a link to a regular file is
# written through.
mkfifo rura.png
ln -s chyba/nova.png visi.png
mkdir priecinok.png
: >ciel.png
ln -s ciel.png odkaz.png
Check "--export onto a FIFO" 1 "rura.png: .*je to rúra \(FIFO\), nie obyčajný súbor\. Nič sa nezmenilo" \
    -- --export kresba.mvl rura.png
Check "--export onto a dangling link" 1 "visi.png: .*odkaz na súbor, ktorý neexistuje" \
    -- --export kresba.mvl visi.png
Check "--export onto a folder" 1 "priecinok.png: .*je to priečinok, nie obyčajný súbor" \
    -- --export kresba.mvl priecinok.png
if mknod nula.png c 1 5 2>/dev/null; then
    ln -s nula.png odkaz-na-nulu.png
    Check "--export onto a device" 1 "nula.png: .*je to zariadenie" -- --export kresba.mvl nula.png
    Check "--export onto a link to a device" 1 "odkaz na zariadenie" \
        -- --export kresba.mvl odkaz-na-nulu.png
    [[ -c nula.png ]] || {
        echo "FAIL: the device node was replaced"
        failures=$((failures + 1))
    }
else
    echo "skipped: --export onto a device (mknod needs root)"
fi
[[ -p rura.png && -L visi.png && ! -e chyba && -d priecinok.png ]] || {
    echo "FAIL: a refused export changed what it was refused"
    failures=$((failures + 1))
}
Export ciel.png --export kresba.mvl odkaz.png
[[ -L odkaz.png ]] || {
    echo "FAIL: --export through a link replaced the link"
    failures=$((failures + 1))
}

# A FIFO renamed over the drawing and back while --export opens it, bounded
# in time: no open waits for a writer.
mkfifo swap-fifo
python3 - <<'PY' &
import os, time
end = time.monotonic() + 60
while time.monotonic() < end:
    os.link("swap-fifo", "fifo.tmp")
    os.rename("fifo.tmp", "swap.mvl")
    os.link("kresba.mvl", "file.tmp")
    os.rename("file.tmp", "swap.mvl")
PY
swapper=$!
hung=0
for _ in $(seq 100); do
    timeout 3 env -u DISPLAY -u WAYLAND_DISPLAY "$program" --export swap.mvl swap.png 2>/dev/null
    [[ $? -eq 124 ]] && hung=$((hung + 1))
done
kill "$swapper" 2>/dev/null
wait "$swapper" 2>/dev/null
if [[ $hung -ne 0 ]]; then
    echo "FAIL: $hung of 100 exports hung opening a FIFO swapped in"
    failures=$((failures + 1))
else
    echo "ok: no export waits for a FIFO swapped in"
fi

[[ $failures -eq 0 ]] || exit 1
echo "PASS: the command line"
