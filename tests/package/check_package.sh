#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it and checks what a user gets:
#   - the package's dependencies (libraries from dpkg-shlibdeps, the Qt platform plugins);
#   - the files in their FHS places (programs, menu entries, icons, metainfo, man pages,
#     shipped data, copyright, changelog), the menu entries and the metainfo passing their
#     validators, and lintian finding nothing that is not justified in the package;
#   - the installed `vtmessenger --version` and `--help`;
#   - the installed copy loads its sound module from the package's private library folder
#     when a message arrives;
#   - on a screen (Xvfb), every installed program's windows carry the window class that
#     its menu entry's StartupWMClass names, and an icon;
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
xvfb_pid=
cleanup() {
    [ -n "$copy_pid" ] && kill "$copy_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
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
    usr/share/man/man1/vtmessenger.1.gz
    usr/share/doc/vtmessenger/copyright
    usr/share/doc/vtmessenger/changelog.gz
    usr/share/vtmessenger/tovik.wav
    usr/share/vtmessenger/QMhelp.html
    usr/lib/firewalld/services/vtmessenger.xml
    usr/lib/firewalld/services/vtmessenger-cfgrelay.xml
    etc/ufw/applications.d/vtmessenger
)
# The sound module, in the private library folder the program finds relative to itself.
modules=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)/vtmessenger
[ -f "$build/bin/vtmessenger_sound.so" ] && expected+=("$modules/vtmessenger_sound.so")
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/vtmessenger.png")
done
# The companion programs come with their entry and manual page when the tree builds them.
for program in vtlogviewer cfgrelay; do
    if [ -x "$build/bin/$program" ]; then
        expected+=("usr/bin/$program" "usr/share/applications/com.vantrell.$program.desktop"
                   "usr/share/man/man1/$program.1.gz")
    fi
done
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
done
# The firewall profiles name the ports the programs use, ufw's profile is a conffile (an
# office may change the ports), and no maintainer script opens a port by itself.
for port in 4111 4112; do
    grep -q "<port protocol=\"udp\" port=\"$port\"/>" "$root/usr/lib/firewalld/services/vtmessenger.xml" ||
        fail "the firewalld service lacks UDP $port"
done
grep -q '<port protocol="udp" port="4120"/>' "$root/usr/lib/firewalld/services/vtmessenger-cfgrelay.xml" ||
    fail "the cfgrelay firewalld service lacks UDP 4120"
grep -qx 'ports=4111,4112/udp|4113/tcp' "$root/etc/ufw/applications.d/vtmessenger" ||
    fail "the ufw profile lacks the messenger's ports"
dpkg-deb -I "$deb" conffiles | grep -qx /etc/ufw/applications.d/vtmessenger ||
    fail "the ufw profile is no conffile"
for script in preinst postinst prerm postrm; do
    ! dpkg-deb -I "$deb" "$script" >/dev/null 2>&1 || fail "the package has a $script"
done
for entry in "$root"/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [ -x "$root/usr/bin/$program" ] || fail "$(basename "$entry") starts $program, not in the package"
    [ "$(basename "$entry")" = "com.vantrell.$program.desktop" ] || fail "$(basename "$entry") named unlike its program"
    grep -qx "StartupWMClass=$program" "$entry" || fail "$(basename "$entry") lacks StartupWMClass=$program"
done
# The menu entries and the metainfo speak every language the programs ship a catalogue for.
languages=$(ls "$top"/translations/vtmessenger_*.ts | sed 's/.*vtmessenger_\(.*\)\.ts$/\1/')
for entry in "$root"/usr/share/applications/*.desktop; do
    for language in $languages; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$entry" ||
                fail "$(basename "$entry") lacks $key[$language]"
        done
    done
done
for language in $languages; do
    grep -q "<summary xml:lang=\"$language\">" "$root"/usr/share/metainfo/*.xml ||
        fail "the metainfo lacks a summary in $language"
done
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml ||
    fail "appstreamcli validate"
grep -q "<binary>vtmessenger</binary>" "$root"/usr/share/metainfo/*.xml || fail "metainfo provides"
for page in "$root"/usr/share/man/man1/*.1.gz; do
    command -v man >/dev/null || break
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "man page $(basename "$page"): $warnings"
done
# An identity is written with its backslash; roff eats a backslash that is not escaped.
if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/vtmessenger.1.gz" 2>/dev/null |
        grep -qF 'COMPUTER\USER' || fail "man page vtmessenger.1 shows no COMPUTER\\USER"
fi
# The changelog names this version first, as dpkg-parsechangelog reads it.
gzip -t "$root/usr/share/doc/vtmessenger/changelog.gz" || fail "changelog.gz is no gzip file"
changelog_version=$(gzip -dc "$root/usr/share/doc/vtmessenger/changelog.gz" | head -n1 |
    sed -n 's/^vtmessenger (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "changelog.gz starts with version '$changelog_version', the package is $(dpkg-deb -f "$deb" Version)"
grep -q "<screenshot type=\"default\">" "$root"/usr/share/metainfo/*.xml || fail "metainfo without screenshots"
# Debian's own standard: lintian with every check, the informational and pedantic ones too;
# what it still says is justified in the package's override file.
if command -v lintian >/dev/null; then
    lintian -E -I --pedantic --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" 2>&1 ||
        { cat "$work/lintian.log" >&2; fail "lintian"; }
else
    echo "check_package: lintian is missing (./scripts/install-deps test): not run" >&2
fi

# --- The windows on a screen: class and icon ---
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null; then
    Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x1024x24 5>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    # Xvfb names its display once it takes connections; it may also end at once. The file
    # itself appears only once the shell has started it.
    display=
    deadline=$((SECONDS + 60))
    while [ -z "$display" ] && ((SECONDS < deadline)); do
        number=$(head -n1 "$work/display" 2>/dev/null || true)
        if [ -n "$number" ]; then
            display=:$number
        else
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        fi
    done
    [ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    for entry in "$root"/usr/share/applications/*.desktop; do
        program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
        class=$(sed -n 's/^StartupWMClass=//p' "$entry")
        mkdir -p "$work/screen-$program/home" "$work/screen-$program/run"
        chmod 700 "$work/screen-$program/run"
        (cd "$work/screen-$program" && exec env -i PATH=/usr/bin:/bin HOME="$work/screen-$program/home" \
            XDG_RUNTIME_DIR="$work/screen-$program/run" DISPLAY="$display" COMPUTERNAME=pc1 \
            USERNAME=ann LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$root/usr/bin/$program" \
            >"$work/screen-$program/log" 2>&1) &
        copy_pid=$!
        DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --pid "$copy_pid" >/dev/null ||
            fail "$program showed no window: $(cat "$work/screen-$program/log")"
        # A window may go again (a splash), and its icon may follow its mapping by a moment:
        # wanted is a window on the screen with the entry's class and an icon. What a look
        # finds is kept: asked again, the window may be gone or its number another's.
        # The bound is time, not tries: on a loaded machine a start takes many seconds.
        # The icon is read whole (grep -c): grep -q would close the pipe on the first match,
        # and xprop, still writing the picture, would fail the pipeline by SIGPIPE.
        seen=
        iconic=
        deadline=$((SECONDS + 60))
        while [ -z "$iconic" ] && ((SECONDS < deadline)); do
            for window in $(DISPLAY=$display xdotool search --onlyvisible --pid "$copy_pid"); do
                wm_class=$(DISPLAY=$display xprop -id "$window" WM_CLASS 2>/dev/null) || continue
                seen="$seen $wm_class"
                [[ "$wm_class" == *", \"$class\"" ]] || fail "$program's window class is $wm_class, its entry says $class"
                if DISPLAY=$display xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -c "Icon (" >/dev/null; then
                    iconic=$window
                    break
                fi
            done
            [ -n "$iconic" ] || sleep 0.1
        done
        [ -n "$iconic" ] || fail "$program: no window with an icon (seen:${seen:- none})"
        kill -TERM "$copy_pid"
        if [ "$program" = vtmessenger ]; then
            # Its first window is the first-run name box: the end of the session answers it
            # with the name it proposes and ends the orderly way, files and all.
            wait "$copy_pid" || fail "the messenger did not end cleanly on SIGTERM with a box open"
            folder=$work/screen-$program/home/.local/share/vtmessenger
            tr -d '\r' <"$folder/settings.txt" | grep -qx "\[MY NAME             \]=ANN" ||
                fail "SIGTERM with the name box open: no name in settings.txt"
            [ -f "$folder/users.txt" ] || fail "SIGTERM with the name box open: no users.txt"
            ls "$folder"/logs/log[0-9]*.txt >/dev/null 2>&1 || fail "SIGTERM with the name box open: no archived log"
            [ ! -e "$folder/logs/logtemp.txt" ] || fail "SIGTERM with the name box open: logtemp.txt left"
        else
            wait "$copy_pid" || true
        fi
        copy_pid=
    done
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
else
    echo "check_package: no Xvfb, xdotool or xprop: the windows' identity is not checked" >&2
fi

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
help=$(cd "$work/cwd" && "${run_env[@]}" "$root/usr/bin/vtmessenger" --help)
[[ "$help" == *--minimized* ]] || fail "--help"
[ -z "$(ls -A "$home")" ] || fail "--version or --help wrote into the home: $(ls -A "$home")"

# Without boxes the first-run name box takes its default; the copy runs until it is ended.
(cd "$work/cwd" && exec "${run_env[@]}" VTMESSENGER_NO_BOXES=1 "$root/usr/bin/vtmessenger" \
    >"$work/copy.log" 2>&1) &
copy_pid=$!
folder=$home/.local/share/vtmessenger
started=
deadline=$((SECONDS + 60))
while ((SECONDS < deadline)); do
    if grep -qs "QM\." "$folder/logs/logtemp.txt"; then
        started=yes
        break
    fi
    kill -0 "$copy_pid" 2>/dev/null || { cat "$work/copy.log" >&2; fail "the copy ended early"; }
    sleep 0.1
done
[ -n "$started" ] || { cat "$work/copy.log" >&2; fail "the start-up did not end"; }
# A message to everybody plays the notification sound, which loads the sound module: from
# the package, not from the build tree.
if [ -f "$build/bin/vtmessenger_sound.so" ]; then
    printf '[PC2\\BOB][ALL]BOB> hello' >/dev/udp/127.0.0.1/4111
    loaded=
    deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        loaded=$(grep -o "/[^ ]*/vtmessenger_sound.so" "/proc/$copy_pid/maps" 2>/dev/null | sort -u || true)
        [ -n "$loaded" ] && break
        kill -0 "$copy_pid" 2>/dev/null || { cat "$work/copy.log" >&2; fail "the copy ended early"; }
        sleep 0.1
    done
    [ "$loaded" = "$root/$modules/vtmessenger_sound.so" ] ||
        fail "the installed copy did not load its sound module (loaded: '${loaded:-nothing}')"
fi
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
# Once the package is removed the desktop skips the entry instead of failing at every logon.
grep -qxF "TryExec=$root/usr/bin/vtmessenger" "$autostart" ||
    fail "the autostart entry's TryExec: $(grep ^TryExec= "$autostart" || echo none)"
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
