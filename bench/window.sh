#!/usr/bin/env bash
# Measures the real game in a window of 450x800 on a virtual display: the time from its launch to its first frame, its
# resident memory in play, and the processor time that it takes while suspended.
set -euo pipefail
build=$(dirname "$0")/../build/release
work=$(mktemp -d)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -noreset -screen 0 450x800x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
export DISPLAY=":$(head -1 "$work/display")"
"$build/havoc-drive" --data-dir "$work/data" - 2>/dev/null <<'END'
until button chooseButton
tap chooseButton
until scene title
set tutorialStep 11
END

# await_screen black|lit. The display is a file with a short header and four bytes for each pixel. One process watches
# it, since starting many would slow the game down.
await_screen() {
    perl -e 'open F, $ARGV[0]; alarm 30;
        do { select undef, undef, undef, 0.002; sysseek F, 450 * 400 * 4, 0; sysread F, $pixel, 3 }
        until ($pixel eq "\0\0\0" ? "black" : "lit") eq $ARGV[1]' "$work/Xvfb_screen0" "$1"
}
launch() {
    "$build/hustings-havoc" --size 450x800 --data-dir "$work/data" 2>/dev/null &
    game=$!
}
click_after() { sleep "$1" && xdotool mousemove "$2" "$3" click 1; }
megabytes() { awk -v key="$1:" '$1 == key { print int($2 / 1024) }' "/proc/$game/status"; }
nanoseconds_run() { cat "/proc/$game/task/"*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

for _ in {1..9}; do
    await_screen black
    start=${EPOCHREALTIME/[.,]/}
    launch
    await_screen lit
    echo $(((${EPOCHREALTIME/[.,]/} - start) / 1000)) >>"$work/launches"
    kill "$game"
    wait "$game"
done
echo "launch to first frame, ms: $(sort -n "$work/launches" | xargs)"

launch
click_after 5 395 750 # play
click_after 1 225 250 # primaries
click_after 2 225 690 # a state
sleep 8
echo "resident in play, MB: $(megabytes VmRSS), of which libraries $(megabytes RssFile); peak $(megabytes VmHWM)"

# Without a window manager, nothing has the focus until it is given.
xdotool windowfocus "$(xdotool search --name 'Hustings Havoc')" sleep 0.5
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')" sleep 1
before=$(nanoseconds_run)
sleep 5
echo "processor time in 5 s suspended, ms: $((($(nanoseconds_run) - before) / 1000000))"
