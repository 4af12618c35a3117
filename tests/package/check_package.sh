#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it and checks what a user gets:
#   - the package's dependencies (libraries from dpkg-shlibdeps, the Qt platform plugins);
#   - the files in their FHS places (programs, menu entries, icons, metainfo, man pages,
#     shipped data), the menu entries and the metainfo passing their validators;
#   - the installed `vtmessenger --version` and `--help`;
#   - an installed copy started with a fresh HOME writes its files under that home only:
#     its per-user program folder with the first-run files, a WAVEFILE naming a sound file
#     that exists, and the start-with-the-desktop entry naming the installed program.
# Usage: check_package.sh BUILD_DIR. The run of the messenger needs a private network
# namespace; outside one the script starts itself again inside scripts/netns-run.
set -euo pipefail
build=$(cd "${1:?usage: check_package.sh BUILD_DIR}" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${NETNS_RUN:-}" ]; then
    exec "$top/scripts/netns-run" -- "$0" "$build"
fi

fail() { echo "check_package: FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || fail "$tool is missing (./scripts/install-deps test)"
done

work=$(mktemp -d)
copy_pid=
cleanup() {
    [ -n "$copy_pid" ] && kill "$copy_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# --- The package ---
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(ls "$work"/pkg/vtmessenger_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6core6 libqt6widgets6 libqt6network6 libc6 qt6-qpa-plugins; do
    grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = vtmessenger ] || fail "package name"

root=$work/root
dpkg-deb -x "$deb" "$root"
expected=(
    usr/bin/vtmessenger
    usr/share/applications/com.vantrell.vtmessenger.desktop
    usr/share/icons/hicolor/scalable/apps/vtmessenger.svg
    usr/share/metainfo/com.vantrell.vtmessenger.metainfo.xml
    usr/share/man/man1/vtmessenger.1
    usr/share/vtmessenger/tovik.wav
    usr/share/vtmessenger/QMhelp.html
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/vtmessenger.png")
done
# The companion programs come with their entry and manual page when the tree builds them.
for program in vtlogviewer cfgrelay; do
    if [ -x "$build/bin/$program" ]; then
        expected+=("usr/bin/$program" "usr/share/applications/com.vantrell.$program.desktop"
                   "usr/share/man/man1/$program.1")
    fi
done
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for entry in "$root"/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [ -x "$root/usr/bin/$program" ] || fail "$(basename "$entry") starts $program, not in the package"
done
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml ||
    fail "appstreamcli validate"
grep -q "<binary>vtmessenger</binary>" "$root"/usr/share/metainfo/*.xml || fail "metainfo provides"
for page in "$root"/usr/share/man/man1/*.1; do
    command -v man >/dev/null || break
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "man page $(basename "$page"): $warnings"
done

# --- The installed program, in a fresh home ---
home=$work/home
mkdir -p "$home" "$work/run" "$work/cwd"
chmod 700 "$work/run"
(cd "$root" && find . | sort) >"$work/root-before"
run_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$work/run"
         COMPUTERNAME=pc1 USERNAME=ann LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen)

version=$(cd "$work/cwd" && "${run_env[@]}" "$root/usr/bin/vtmessenger" --version)
want=$(sed -n 's/^project(vtmessenger VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
[ "$version" = "vtmessenger $want" ] || fail "--version said '$version', not 'vtmessenger $want'"
(cd "$work/cwd" && "${run_env[@]}" "$root/usr/bin/vtmessenger" --help) | grep -q -- --minimized ||
    fail "--help"
[ -z "$(ls -A "$home")" ] || fail "--version or --help wrote into the home: $(ls -A "$home")"

# Without boxes the first-run name box takes its default; the copy runs until it is ended.
(cd "$work/cwd" && exec "${run_env[@]}" VTMESSENGER_NO_BOXES=1 "$root/usr/bin/vtmessenger" \
    >"$work/copy.log" 2>&1) &
copy_pid=$!
folder=$home/.local/share/vtmessenger
for _ in $(seq 1 300); do
    grep -qs "QM\." "$folder/logs/logtemp.txt" && break
    kill -0 "$copy_pid" 2>/dev/null || { cat "$work/copy.log" >&2; fail "the copy ended early"; }
    sleep 0.1
done
grep -qs "QM\." "$folder/logs/logtemp.txt" || { cat "$work/copy.log" >&2; fail "the start-up did not end"; }
kill -TERM "$copy_pid"
wait "$copy_pid" || fail "the copy did not end cleanly on SIGTERM: $(cat "$work/copy.log")"
copy_pid=

for file in settings.txt users.txt buttons.txt groups.txt tovik.wav; do
    [ -f "$folder/$file" ] || fail "no $file in the per-user folder $folder"
done
ls "$folder"/logs/log*.txt >/dev/null 2>&1 || fail "no archived log in $folder/logs"
wavefile=$(tr -d '\r' <"$folder/settings.txt" | sed -n 's/^\[WAVEFILE            \]=//p')
[ "$wavefile" = "$folder/tovik.wav" ] || fail "WAVEFILE is '$wavefile'"
cmp -s "$wavefile" "$root/usr/share/vtmessenger/tovik.wav" || fail "WAVEFILE is not the shipped sound"
autostart=$home/.config/autostart/vtmessenger.desktop
[ -f "$autostart" ] || fail "no start-with-the-desktop entry $autostart"
grep -qxF "Exec=\"$root/usr/bin/vtmessenger\" /m" "$autostart" ||
    fail "the autostart entry starts: $(grep ^Exec= "$autostart")"
desktop-file-validate "$autostart" || fail "desktop-file-validate on the autostart entry"

# Nothing outside the home: not beside the program, not in the working folder.
(cd "$root" && find . | sort) >"$work/root-after"
diff "$work/root-before" "$work/root-after" >&2 || fail "the copy wrote into its install"
[ -z "$(ls -A "$work/cwd")" ] || fail "the copy wrote into its working folder: $(ls -A "$work/cwd")"
# The home holds the program folder, the autostart entry and what Qt keeps in a home.
outside=$(cd "$home" && find . -type f | grep -v -e '^\./\.local/share/vtmessenger/' \
    -e '^\./\.config/autostart/vtmessenger\.desktop$' -e '^\./Documents/' -e '^\./\.cache/' \
    -e '^\./\.config/QtProject\.conf$' || true)
[ -z "$outside" ] || fail "unexpected files in the home: $outside"
echo "check_package: $(basename "$deb") passes"
