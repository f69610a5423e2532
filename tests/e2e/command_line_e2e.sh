#!/usr/bin/env bash
# The program's command line: --help and --version answer on standard output
# and end the program with success, without a display or any window system;
# what Mavelo does not know ends it with a failure and a message.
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
Check "a file name" 1 "unexpected argument 'drawing.mvl'" QT_QPA_PLATFORM=offscreen -- \
    drawing.mvl

[[ $failures -eq 0 ]] || exit 1
echo "PASS: the command line"
