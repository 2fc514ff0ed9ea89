#!/usr/bin/env bash
# Plays on a data folder that is full or read-only, with a save in it and without. It mounts disks, so scripts/soak
# gives it a namespace of its own. Usage: bad_disks.sh BUILD
set -euo pipefail
build=$1
work=$(mktemp -d)
disk=$work/disk
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; umount --quiet --lazy "$disk" || true; rm -rf "$work"' EXIT
mkdir "$disk"

fail() {
    cat "$work/log" >&2
    echo "On a $fault disk with $save save, $*" >&2
    exit 1
}

# drive LINE...
drive() {
    printf '%s\n' "$@" | "$build/havoc-drive" --data-dir "$disk" - 2>"$work/log"
}

# Every file but the services' own, which may still find room in a block that they hold.
contents() {
    find "$disk" -type f -not -path "$disk/services/*" -exec md5sum {} + | sort
}

spoil_disk() {
    case $fault in
    full) ! cat /dev/zero >"$disk/ballast" 2>/dev/null ;;
    read-only) mount -o remount,ro "$disk" ;;
    esac
}

# A disk that is read-only at the start is refused before the window opens, in one line.
refuse_real_game() {
    local said status=0
    said=$("$build/hustings-havoc" --data-dir "$disk" 2>&1) || status=$?
    [[ $status == 1 && $said == *"The data folder $disk can't be used"* && $said != *$'\n'* ]] ||
        fail "the game gave $status and said: $said"
}

# It tries to save when it quits, at the latest.
run_real_game() {
    # What the graphics driver holds looks leaked once SDL has unloaded it.
    LSAN_OPTIONS=detect_leaks=0 "$build/hustings-havoc" --data-dir "$disk" 2>"$work/log" &
    game=$!
    # Until it listens for SIGTERM, the 15th signal.
    until (($(awk '/^SigCgt/ { print "0x" $2 }' "/proc/$game/status") >> 14 & 1)); do
        kill -0 "$game" || fail "the game didn't start"
        sleep 0.1
    done
    sleep 1
    kill -TERM "$game" || fail "the game ended by itself"
    wait "$game" || fail "the game exited with $?"
    game=
    grep -q "Could not save" "$work/log" || fail "the game didn't say that it couldn't save"
}

for fault in full read-only; do
    for save in a no; do
        mount -t tmpfs -o size=256k none "$disk"
        coins=0
        if [[ $save == a ]]; then
            coins=77
            drive 'until scene logoSplash' "set coins $coins" || fail "the save couldn't be made"
        fi
        spoil_disk
        before=$(contents)

        drive 'until scene logoSplash' "expect coins $coins" 'set coins 500' suspend resume \
            'until text Progress Not Saved' 'answer OK' 'until button chooseButton' 'tap chooseButton' \
            'until button playButton' 'tap playButton' 'until button primaryButton' 'tap primaryButton' \
            'until button stateButton' 'tap stateButton' 'expect coins 500' 'until scene gameScene' \
            'play flawless 120 until tutorialStep 2' || fail "the game didn't warn and go on"
        if [[ $fault == full ]]; then run_real_game; else refuse_real_game; fi
        [[ $(contents) == "$before" ]] || fail "the files have changed"
        drive 'until scene logoSplash' "expect coins $coins" || fail "the old progress is gone"

        umount "$disk"
        result=$([[ $fault == full ]] && echo "warned and went on" || echo "refused the folder")
        echo "On a $fault disk with $save save, the game $result and changed no file"
    done
done
