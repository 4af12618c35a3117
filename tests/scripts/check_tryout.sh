#!/usr/bin/env bash
# The try-out (scripts/run) leaves nothing outside its own folder: a first start, which puts
# the program into the desktop's start-up, ended by SIGTERM as a logout ends it, writes no
# file under the caller's HOME or XDG folders; its start-at-logon entry and every other file
# stay inside the try-out folder.
# Usage: check_tryout.sh BUILD_DIR. scripts/run opens the private network itself.
set -euo pipefail
build=$(cd "${1:?usage: check_tryout.sh BUILD_DIR}" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "check_tryout: FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
run_pid=
cleanup() {
    [ -n "$run_pid" ] && kill -KILL "$run_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# The caller's desktop: a HOME and a runtime folder, the XDG folders left to their defaults.
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    VTMESSENGER_HOME="$work/tryout" VT_BIN_DIR="$build/bin" DISPLAY=:vt-none \
    QT_QPA_PLATFORM=offscreen VTMESSENGER_NO_BOXES=1 COMPUTERNAME=pc1 USERNAME=ann \
    LANG=C.UTF-8 "$top/scripts/run" --no-build >"$work/log" 2>&1 &
run_pid=$!
deadline=$((SECONDS + 120))
until grep -qs "QM\." "$work/tryout/logs/logtemp.txt"; do
    kill -0 "$run_pid" 2>/dev/null || fail "the try-out ended early: $(cat "$work/log")"
    ((SECONDS < deadline)) || fail "the start-up did not end: $(cat "$work/log")"
    sleep 0.1
done
kill -TERM "$run_pid"
status=0
wait "$run_pid" || status=$?
run_pid=
[ "$status" = 0 ] || fail "ended with status $status: $(cat "$work/log")"
left=$(cd "$work" && find home runtime -mindepth 1 | sort)
[ -z "$left" ] || fail "files outside the try-out folder: $left"
# The entry was made, inside the folder: the check above saw a start that wrote one.
entry=$(find "$work/tryout" -path '*/autostart/vtmessenger.desktop')
[ -n "$entry" ] || fail "no start-at-logon entry inside the try-out folder"
grep -q "^Exec=.*vtmessenger\" /m" "$entry" || fail "entry without its command: $(cat "$entry")"
echo "check_tryout: passes"
