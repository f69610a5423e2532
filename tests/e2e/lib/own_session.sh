# Sourced by the tests that read the window over the accessibility bus.
#
# InOwnSession MARKER SCRIPT ARGS...: runs SCRIPT again inside a session bus
# of its own, which starts the accessibility bus on demand and takes it down
# again at the end, and exits with its status; returns at once in that run
# (MARKER set). The accessibility bus's socket lies in the runtime folder
# (without one, in one place for every session of the user): a folder of the
# test's own keeps it apart from the buses of tests running beside it.
InOwnSession() {
    local marker=$1
    shift
    [[ -n "${!marker:-}" ]] && return 0
    local runtime status=0
    runtime=$(mktemp -d)
    env "$marker=1" XDG_RUNTIME_DIR="$runtime" timeout 150 dbus-run-session -- bash "$@" ||
        status=$?
    rm -rf "$runtime"
    exit "$status"
}
