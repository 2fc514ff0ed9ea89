#!/usr/bin/env bash
# Kills the real game in a real window while it saves a reward: a costume bought in the shop, the free gift, the daily
# reward or a paid draw of the booth. The next launch must find each whole, as it was or as it became.
# Usage: kill_rewards.sh BUILD KILLS SEED EVIDENCE. Prints what it saw, a count to a line. A kill that finds a reward
# broken leaves the folder as the kill left it, the logs and the screen (an XWD picture) in EVIDENCE.
set -euo pipefail
source "$(dirname "$0")/window.sh"
in_a_display "$0" "$@"

build=$(realpath "$1")
kills=$2
seed=$3
evidence=$4
program=$build/hustings-havoc
work=$(mktemp -d)
data=$work/data
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work" "$HAVOC_SCREEN"' EXIT
RANDOM=$seed
windows=(purchase gift day booth)
costume=olaf_quillby_beach
outcomes=(old new)
declare -A tally
mkfifo "$HAVOC_SCREEN/never"
# The tally alone goes to the standard output; what the programs print, to a log.
exec 3>&1 >"$work/game.log"

print_tally() {
    local what
    for what in "${!tally[@]}"; do
        echo "${tally[$what]} $what" >&3
    done
}

count() {
    tally[$1]=$((${tally[$1]:-0} + ${2:-1}))
}

fail() {
    echo "Kill $kill, in the $reward (seed $seed): $*" >&2
    rm -rf "$evidence"
    mkdir -p "$evidence"
    cp -r "$work"/. "$evidence/"
    cp "$HAVOC_SCREEN/Xvfb_screen0" "$evidence/screen.xwd" 2>/dev/null || true
    print_tally
    exit 1
}

# The device's clock of havoc-drive starts at noon on 7 January 2030; this sets it to the time in milliseconds.
clock_at() {
    awk -v now="$1" -v start="$(date -ud '2030-01-07 12:00' +%s)" 'BEGIN { printf "clock %.7f\n", (now / 1000 - start) / 3600 }'
}

# drive FILE LINE...: in the data folder at this moment, printing the `state` lines to FILE.
drive() {
    { clock_at "$(date +%s%3N)" && printf '%s\n' "${@:2}"; } |
        "$build/havoc-drive" --data-dir "$data" - >"$work/$1" 2>"$work/$1.log" || fail "havoc-drive failed: see $1.log"
}

# stored KEY FILE: what the last state holds for that top-level key of the store.
stored() {
    tail -n 1 "$work/$2" | grep -o "\"store\":.*" | grep -o "\"$1\":\(\[[^]]*\]\|[^,}]*\)" | cut -d: -f2-
}

# A player who has chosen a candidate, before the shop, or past the first steps, before a game.
prepare() {
    if [[ $reward == purchase || $reward == booth ]]; then
        drive before 'until scene pickCandidate' 'until button chooseButton' 'tap chooseButton' 'until scene title' \
            'set coins 1000' state
    else
        drive before 'until scene pickCandidate' 'set chosenAvatar "olaf_quillby"' 'set chosenCostume "olaf_quillby"' \
            'set unlockedAvatars ["olaf_quillby"]' 'set tutorialStep 2' 'set forceTutorial 2' 'set useGacha true' \
            'set ratePrompt -1' state
    fi
}

await_title() {
    await_look "the title" 395 745 35b85c 225 720 fff8ea
}

# press X Y WHAT X Y RRGGBB...: clicks there, again every few seconds, until WHAT shows.
press() {
    local deadline=$((SECONDS + 60)) next=0
    until looks "${@:4}"; do
        ((SECONDS < deadline)) || fail "$3 never showed"
        ((SECONDS < next)) || { click "$1" "$2" && next=$((SECONDS + 3)); }
        sleep 0.1
    done
}

# Up to the click that gives the reward, whose point it puts in $target.
lead_to_reward() {
    await_title
    if [[ $reward == purchase || $reward == booth ]]; then
        press 55 740 "the shop" 100 150 325bc7 20 790 274298
        # The costume beside the candidate; a second click would turn the carousel on.
        click 318 380
        await_look "the costume for sale" 20 740 e5383b
        if [[ $reward == purchase ]]; then
            press 65 750 "the question of the store" 100 300 e9585a 300 490 35b85c
            target=(308 477)
        else
            press 380 750 "the booth" 95 215 ce3235 200 745 35b85c
            target=(225 730)
        fi
    else
        press 395 745 "the choice of race" 90 112 e5383b
        press 225 265 "the map" 60 615 3f9a5c 400 615 3f9a5c
        click 372 690
        local deadline=$((SECONDS + 60))
        until has_logged "Start Game Session"; do
            ((SECONDS < deadline)) || fail "the map led to no game"
            sleep 0.1
        done
        # A touch starts the field, and the hero stands until he is crushed. The touches that follow, in case the first
        # came too early, are too far apart to save him.
        press 225 360 "the offer to continue" 100 548 e5383b 350 548 e5383b
        await_look "the skip button" 250 760 ffc933
        press 225 760 "the hub" 225 370 ffd766 112 370 ffd766
        if [[ $reward == gift ]]; then
            target=(225 400)
        else
            press 112 400 "the daily reward" 40 250 35b85c 225 100 3563d1
            target=(90 300)
        fi
    fi
    # Until the buttons take clicks, after the popups' fades.
    sleep 1.5
}

drafts_of() {
    compgen -G "$data/$1.part-*" >/dev/null
}

# Reads with no new process, which would take longer than the moment lasts.
ledger_holds_costume() {
    local ledger=
    read -rd "" ledger <"$data/services/purchases.json" || true
    [[ $ledger == *\"hustings_havoc_$costume\"* ]]
}

# The moment that an aimed kill waits for: the ledger holds the costume (the store may not yet), the store's save is in
# place while the reward file's is on its way, or the booth's draw is being saved.
is_aimed_moment() {
    case $reward in
    purchase) ledger_holds_costume 2>/dev/null ;;
    gift | day) [[ $store_draft_seen ]] && ! drafts_of brio_persistent ;;
    booth) drafts_of brio_persistent ;;
    esac
}

# kill_in_reward X Y: half the kills come after a delay from a millisecond to one and a half seconds of the click, the
# others at the moment that the reward's saves are half done.
kill_in_reward() {
    local delay deadline store_draft_seen=
    delay=$(awk -v u="$RANDOM" 'BEGIN { printf "%.4f", 10 ^ (-3 + u / 32767 * (3 + log(1.5) / log(10))) }')
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1
    if ((RANDOM % 2)); then
        count "$reward: kills aimed at a moment within the saves"
        deadline=$((SECONDS + 3))
        until is_aimed_moment || ((SECONDS >= deadline)); do
            [[ $store_draft_seen ]] || ! drafts_of brio_persistent || store_draft_seen=yes
        done
        ((SECONDS >= deadline)) || count "$reward: kills aimed that met their moment"
    else
        read -rt "$delay" <>"$HAVOC_SCREEN/never" || true
    fi
    kill -KILL "$game"
    kill_time=$(date +%s%3N)
    wait "$game" 2>/dev/null || true
    game=
}

# The launch after the kill: the real game, up to its title, then havoc-drive reading the store, at the time of the
# kill so that the gift's wait has not run out.
relaunch() {
    ! compgen -G "$data/*.damaged*" >/dev/null || fail "the kill left a save that can't be read"
    local splashes deadline=$((SECONDS + 60))
    splashes=$(grep -c '"category":"user"' "$data/services/analytics.jsonl")
    start
    # Past the splash, on a title that may point at a forced step.
    until (($(grep -c '"category":"user"' "$data/services/analytics.jsonl") > splashes)); do
        ((SECONDS < deadline)) || fail "the launch after the kill never got past its splash"
        sleep 0.1
    done
    sleep 1
    kill -TERM "$game"
    exits_cleanly "after its launch after the kill"
    ! compgen -G "$data/*.damaged*" >/dev/null || fail "the launch after the kill set a save aside"
    local lines=('until scene title' state)
    [[ $reward == gift || $reward == day ]] &&
        lines+=('render gameScene {"us_state": "vermont"}' 'wait 2000' 'tap 375 600' 'until button skipButton'
            'tap skipButton' 'until button replayButton' 'wait 1000' state)
    { clock_at "$kill_time" && printf '%s\n' "${lines[@]}"; } |
        "$build/havoc-drive" --data-dir "$data" - >"$work/after" 2>"$work/after.log" ||
        fail "havoc-drive failed after the kill: see after.log"
}

# Whether the reward is found taken, and its coins with it, or neither. A purchase must also agree with the ledger.
judge() {
    local old new taken=0
    old=$(stored coins before)
    new=$(stored coins after)
    case $reward in
    purchase)
        [[ $(stored unlockedAvatars after) == *\"$costume\"* ]] && taken=1
        # A new player has no ledger until a purchase is booked in it. On Android the costume then leaves it again.
        if ((!taken)) && [[ -e $work/killed/services/purchases.json ]]; then
            count "purchase: bought and left locked"
            ! ledger_holds_costume || fail "the ledger holds the bought costume and the store has it locked, so" \
                "\"Unlock \$0.99\" asks again"
            fail "the ledger has booked and used up the costume, and the store has it locked"
        fi
        ((new == old)) || fail "$new coins after $old"
        ;;
    gift | day)
        local button=${reward}Button amount=500
        [[ $reward == day ]] && button=dailyButton amount=50
        [[ $(tail -n 1 "$work/after" | grep -o '"buttons":\[[^]]*\]') == *\"$button\"* ]] || taken=1
        ((new == old + taken * amount)) || fail "$new coins after $old, with the $reward found ${outcomes[taken]}"
        ;;
    booth)
        [[ $(stored unlockedAvatars after) != "$(stored unlockedAvatars before)" ]] && taken=1
        ((new == old - taken * 500)) || fail "$new coins after $old, with the draw found ${outcomes[taken]}"
        ;;
    esac
    count "$reward: found the ${outcomes[taken]} reward"
}

for ((kill = 0; kill < kills; ++kill)); do
    reward=${windows[(seed + kill) % 4]}
    rm -rf "$data" "$work"/*.log
    mkdir "$data"
    prepare
    start
    lead_to_reward
    kill_in_reward "${target[@]}"
    count "kills in rewards of the real window"
    find "$data" -name '*.part-*' | grep -q . && count "kills with a file half saved"
    cp -r "$data" "$work/killed"
    relaunch
    judge
    rm -rf "$work/killed"
done
print_tally
