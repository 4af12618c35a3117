#!/usr/bin/env bash
# The built messenger, a real process, ended by SIGTERM, SIGHUP and SIGINT:
#   - with a box open: on a virtual screen (Xvfb), in a fresh home, where its first window is
#     the first-run name box;
#   - without one: a copy without boxes (VTMESSENGER_NO_BOXES=1) once its start-up is over;
#   - and a running copy whose display goes away (the platform then ends it with exit()).
# Each time the copy ends with status 0 and leaves its files as the exit question's "No"
# leaves them: the settings with the name, the known users, the log archived and
# logtemp.txt gone, and no lock left behind.
# Usage: check_session_end.sh BUILD_DIR. Runs itself inside scripts/netns-run (the copy binds
# its ports); skips (status 77) without Xvfb or xdotool.
set -euo pipefail
build=$(cd "${1:?usage: check_session_end.sh BUILD_DIR}" && pwd)
top=$(cd "$(dirname "$0")/../../.." && pwd)
if [ -z "${NETNS_RUN:-}" ]; then
    exec "$top/scripts/netns-run" -- "$0" "$build"
fi
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "check_session_end: $tool is missing: skipped"; exit 77; }
done

fail() { echo "check_session_end: FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
copy_pid=
xvfb_pid=
cleanup() {
    [ -n "$copy_pid" ] && kill -KILL "$copy_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# start_xvfb: an X server on a free display, named in $display once it takes connections.
# Each wait below keeps what it found and is bounded by time: on a loaded machine a start
# takes many seconds.
start_xvfb() {
    : >"$work/display"
    Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x1024x24 5>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    display=
    local number deadline=$((SECONDS + 60))
    while [ -z "$display" ] && ((SECONDS < deadline)) && kill -0 "$xvfb_pid" 2>/dev/null; do
        number=$(head -n1 "$work/display" 2>/dev/null || true)
        if [ -n "$number" ]; then display=:$number; else sleep 0.1; fi
    done
    [ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# wait_started CASE: the copy of CASE has ended its start-up (its log has "QM.").
wait_started() {
    local case=$1 deadline=$((SECONDS + 60))
    local log=$work/$case/home/.local/share/vtmessenger/logs/logtemp.txt
    while ((SECONDS < deadline)); do
        grep -qs "QM\." "$log" && return 0
        kill -0 "$copy_pid" 2>/dev/null || fail "$case: ended early: $(cat "$work/$case/log")"
        sleep 0.1
    done
    fail "$case: the start-up did not end"
}

start_xvfb

# start CASE [ENV...]: the messenger in a fresh home of its own, in the background.
start() {
    local case=$1
    shift
    mkdir -p "$work/$case/home" "$work/$case/run"
    chmod 700 "$work/$case/run"
    (cd "$work/$case" && exec env -i PATH=/usr/bin:/bin HOME="$work/$case/home" \
        XDG_RUNTIME_DIR="$work/$case/run" COMPUTERNAME=pc1 USERNAME=ann LANG=C.UTF-8 "$@" \
        "$build/bin/vtmessenger" >"$work/$case/log" 2>&1) &
    copy_pid=$!
}

# ended CASE SIGNAL: the copy ended cleanly and left the files of an orderly exit.
ended() {
    local case=$1 signal=$2 status=0
    wait "$copy_pid" || status=$?
    copy_pid=
    [ "$status" = 0 ] || fail "$case: ended with status $status on $signal: $(cat "$work/$case/log")"
    local folder=$work/$case/home/.local/share/vtmessenger
    tr -d '\r' <"$folder/settings.txt" | grep -qx "\[MY NAME             \]=ANN" ||
        fail "$case: settings.txt without the name"
    [ -f "$folder/users.txt" ] || fail "$case: no users.txt"
    ls "$folder"/logs/log[0-9]*.txt >/dev/null 2>&1 || fail "$case: no archived log"
    [ ! -e "$folder/logs/logtemp.txt" ] || fail "$case: logtemp.txt left behind"
    [ -z "$(find "$work/$case/run" -name '*.lock' 2>/dev/null)" ] || fail "$case: a lock left behind"
    echo "check_session_end: $case: ok"
}

for signal in TERM HUP INT; do
    # A box open: the first-run name box on the screen.
    start "box-$signal" DISPLAY="$display" QT_QPA_PLATFORM=xcb
    DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name "Vantrell Messenger Setup" \
        >/dev/null || fail "box-$signal: no name box: $(cat "$work/box-$signal/log")"
    kill -"$signal" "$copy_pid"
    ended "box-$signal" "SIG$signal"

    # No box: a copy without a person, once it has started.
    start "nobox-$signal" VTMESSENGER_NO_BOXES=1 QT_QPA_PLATFORM=offscreen
    wait_started "nobox-$signal"
    kill -"$signal" "$copy_pid"
    ended "nobox-$signal" "SIG$signal"
done

# The display connection breaking under a running copy (the X server of the session ends):
# the platform ends the process with status 1, and the shutdown runs on the way out.
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
start_xvfb
# Without boxes (the first-run name takes its default), but on the screen.
start display-gone DISPLAY="$display" QT_QPA_PLATFORM=xcb VTMESSENGER_NO_BOXES=1
wait_started display-gone
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
status=0
wait "$copy_pid" || status=$?
copy_pid=
[ "$status" = 1 ] || fail "display-gone: ended with status $status, not the platform's 1"
folder=$work/display-gone/home/.local/share/vtmessenger
ls "$folder"/logs/log[0-9]*.txt >/dev/null 2>&1 || fail "display-gone: no archived log"
[ ! -e "$folder/logs/logtemp.txt" ] || fail "display-gone: logtemp.txt left behind"
tr -d '\r' <"$folder/settings.txt" | grep -qx "\[MY NAME             \]=ANN" ||
    fail "display-gone: settings.txt without the name"
echo "check_session_end: display-gone: ok"
echo "check_session_end: passes"
