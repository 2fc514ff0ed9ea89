#!/usr/bin/env bash
# Starts the real game in a real window under Xvfb. Usage: smoke.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/window.sh"
in_a_display "$0" "$@"

program=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$data" "$HAVOC_SCREEN"' EXIT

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

start
refuses "already" "$program" --data-dir "$data"
click_into_a_game
xdotool windowsize --sync "$window" 900 600
click 450 300
kill -TERM "$game"
exits_cleanly "on SIGTERM"
[[ -s $data/brio_persistent ]] || fail "no progress was saved"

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
