# shellcheck shell=bash
# WaitFor SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds;
# fails when SECONDS have passed without success. Shared by the end-to-end
# tests' X and Wayland sessions: a window, a picture or a clipboard is never
# there at once.
WaitFor() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
