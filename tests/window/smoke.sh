#!/usr/bin/env bash
# Starts the real game in a real window under Xvfb. Usage: smoke.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/window.sh"
in_a_display "$0" "$@"

program=$1
data=$(mktemp -d)
odd=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$data" "$odd" "$HAVOC_SCREEN"' EXIT

fail() {
    echo "Window test failed: $*" >&2
    exit 1
}

# refuses TEXT COMMAND...: it fails with one line, which holds TEXT.
refuses() {
    local said status=0
    said=$(timeout 30 "${@:2}" 2>&1) || status=$?
    [[ $status == 1 && $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} gave $status and said: $said"
}

# One spot lies on the pick's OK, on the title's Play and on the map's third state; the other on Primaries alone. A
# click that comes too early costs a round, and each round leaves a slow machine more time.
click_into_a_game() {
    local deadline=$((SECONDS + 180)) pause=4
    until has_logged '"category":"user"'; do
        ((SECONDS < deadline)) || fail "the splash screen never ended"
        sleep 0.1
    done
    until has_logged "Start Game Session"; do
        ((SECONDS < deadline)) || fail "no clicks led into a game"
        click 372 738
        sleep "$((pause++))e-1"
        click 225 266
    done
}

# Esc on the title, then Yes. A round that comes too early is repeated, and the last one may find the window gone.
quit_from_the_title() {
    local deadline=$((SECONDS + 180)) pause=4
    while kill -0 "$game" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "Esc and Yes didn't end the game"
        xdotool key Escape sleep "$((pause++))e-1"
        click 320 490 2>/dev/null || true
    done
}

refuses --size "$program" --size wide
refuses "no display" env -u DISPLAY "$program" --data-dir "$data"

# No file read at the start holds it up, and a bad folder or setting is named before the window opens.
mkfifo "$odd/fifo"
mkdir -p "$odd/config/hustings-havoc" "$odd/desktop"
mkfifo "$odd/config/hustings-havoc/settings.json" "$odd/desktop/user-dirs.dirs"
ln -s /dev/zero "$odd/zero"
ln -s "$odd/nowhere" "$odd/dangling"
echo '{"desktop.ads": "loud"}' >"$odd/ads.json"
printf '{\n  "desktop.ads": "none",\n}\n' >"$odd/broken.json"
for file in "$odd/fifo" /dev/zero "$odd/zero"; do
    refuses "$file: the settings can't be read: it isn't a regular file" "$program" --data-dir "$data" --settings "$file"
done
refuses "settings.json: the settings can't be read" env XDG_CONFIG_HOME="$odd/config" "$program" --data-dir "$data"
refuses '"desktop.ads" is "loud"' "$program" --data-dir "$data" --settings "$odd/ads.json"
refuses "at line 3, column 1" "$program" --data-dir "$data" --settings "$odd/broken.json"
for folder in "$odd/fifo" "$odd/fifo/below" /proc/x "$odd/dangling" /proc/self; do
    refuses "The data folder $folder can't be used" "$program" --data-dir "$folder"
done
[[ -z $(ls "$data") ]] || fail "a refused start left files"

start
refuses "already" "$program" --data-dir "$data"
click_into_a_game
xdotool windowsize --sync "$window" 900 600
click 450 300
kill -TERM "$game"
exits_cleanly "on SIGTERM"
[[ -s $data/brio_persistent ]] || fail "no progress was saved"

# Where no window manager answers, the game's own size for the window is the screen's.
start --fullscreen
geometry=$(xdotool getwindowgeometry "$window")
[[ $geometry == *"Position: 0,0 "*"Geometry: 1280x1024"* ]] || fail "the full screen is $geometry"
kill -TERM "$game"
exits_cleanly "in full screen"

# The desktop's list of folders is read only without a data folder.
env HOME="$odd" XDG_CONFIG_HOME="$odd/desktop" XDG_DATA_HOME="$odd/data" "$program" 2>"$odd/said" &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Hustings Havoc$' >/dev/null || fail "no window opened"
kill -TERM "$game"
exits_cleanly "with a FIFO for the list of folders"
grep -q "user-dirs.dirs can't be read" "$odd/said" || fail "a FIFO for the list of folders went unsaid"

# No such sound driver exists, so this launch has no sound device either.
ALSOFT_DRIVERS=none start
quit_from_the_title
exits_cleanly "after Yes"

for device in android ios amazon simulator; do
    rm -rf "${data:?}"/*
    for launch in first second; do
        start --device "$device"
        # The gift's file is saved only once the game has taken a step.
        click 5 5
        kill -TERM "$game"
        exits_cleanly "after its $launch launch as $device"
        for file in brio_persistent rewardsData timedRewardsData; do
            [[ -s $data/$file && ! -e $data/$file.damaged-1 ]] || fail "$file is missing or unreadable as $device"
        done
    done
done

echo "Window test passed"
