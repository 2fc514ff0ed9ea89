# What the scripts that drive the real window share. Sourced, by a script that defines `fail` and sets $program and
# $data; `start` sets $game and $window.

# in_a_display SCRIPT ARGUMENTS...: runs the script again on a display of its own, unless it is on one. The display's
# pixels are a file in the folder $HAVOC_SCREEN.
in_a_display() {
    [[ -z ${HAVOC_SCREEN:-} ]] || return 0
    HAVOC_SCREEN=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
    export HAVOC_SCREEN
    # Where the search for a free display starts: side by side, each script starts its own elsewhere.
    exec xvfb-run --auto-servernum --server-num=$((100 + $$ % 800)) \
        -s "-screen 0 1280x1024x24 -fbdir $HAVOC_SCREEN" "$@"
}

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null

start() {
    "$program" --size 450x800 --data-dir "$data" "$@" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Hustings Havoc$') || fail "no window opened"
    xdotool windowfocus --sync "$window"
}

# In pixels of the window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1 sleep 0.1
}

# Whether the game's analytics hold that text.
has_logged() {
    grep -qs "$1" "$data/services/analytics.jsonl"
}

exits_cleanly() {
    timeout 30 tail --pid="$game" -s 0.1 -f /dev/null || fail "the game didn't exit $1"
    wait "$game" || fail "the game exited with $? $1"
    game=
}

# colour X Y: as rrggbb, at that pixel of the window.
colour() {
    local screen=$HAVOC_SCREEN/Xvfb_screen0 header WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The size of the header, the bytes of a row and the colours of the map that follows the header.
    read -ra header < <(od -An -tu4 --endian=big -N 80 -w80 "$screen")
    od -An -tx1 -j $((header[0] + 12 * header[19] + (Y + $2) * header[12] + 4 * (X + $1))) -N 3 "$screen" |
        awk '{ print $3 $2 $1 }'
}

# looks X Y RRGGBB...: whether the window shows about those colours at those points.
looks() {
    local here wanted channel
    while (($#)); do
        here=$(colour "$1" "$2")
        wanted=$3
        for channel in 0 2 4; do
            (((0x${here:channel:2} - 0x${wanted:channel:2}) ** 2 <= 24 ** 2)) || return 1
        done
        shift 3
    done
}

# await_look WHAT X Y RRGGBB...: fails after a minute.
await_look() {
    local deadline=$((SECONDS + 60))
    until looks "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1 never showed"
        sleep 0.1
    done
}
