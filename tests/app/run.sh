#!/usr/bin/env bash
# Drives the real executable from its command line, as a player or a tester would.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # name, expected exit code, command...
    local name=$1 want=$2
    shift 2
    "$@" >"$work/out" 2>&1
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL $name: exit $got, wanted $want"
        sed 's/^/  | /' "$work/out" | tail -n 20
        failures=$((failures + 1))
        return 1
    fi
    echo "ok   $name"
}

expect_output() {  # name, text
    if ! grep -qF -- "$2" "$work/out"; then
        echo "FAIL $1: output lacks '$2'"
        sed 's/^/  | /' "$work/out" | tail -n 20
        failures=$((failures + 1))
    fi
}

check help 0 "$game" --help && expect_output help "--headless"
check version 0 "$game" --version && expect_output version "fleetline "
check unknown-option 2 "$game" --no-such-option && expect_output unknown-option "no-such-option"
check headless-run 0 "$game" --headless --seconds 5 --seed 1 --save-dir "$work/save"
expect_output headless-run "Stopped after"
[ -f "$work/save/prefs.db" ] || { echo "FAIL headless-run: no save file in the save folder"; failures=$((failures + 1)); }

expect_one_error() {  # name: the run logged exactly one error line
    local n
    n=$(grep -c '^\[error\]' "$work/out")
    [ "$n" -eq 1 ] || { echo "FAIL $1: $n error lines, wanted 1"; failures=$((failures + 1)); }
}

check named-scene 0 "$game" --headless --scene Boot --seconds 1 --save-dir "$work/save"
expect_output named-scene "Scene Boot"
check hangar-scene 0 "$game" --headless --scene Loadout --seconds 1 --save-dir "$work/save"
expect_output hangar-scene "Scene Loadout"
check content-found-from-anywhere 0 env -C / "$(realpath "$game")" --headless --scene Boot --seconds 1 --save-dir "$work/save"

content="$work/content"
mkdir -p "$content/scenes" "$work/empty"
echo '{"scenes": ["Arena", "Broken"]}' >"$content/scenes/build.json"
echo '{"objects": [{"name": "Buoy", "transform": {"position": [0, 0, 10]}}]}' >"$content/scenes/Arena.json"
echo '{"objects": [{"name": "Ship", "components": [{"type": "NoSuchComponent"}]}]}' >"$content/scenes/Broken.json"
check other-content 0 "$game" --headless --content "$content" --scene Arena --seconds 1 --save-dir "$work/save"
expect_output other-content "Scene Arena"
check broken-scene 1 "$game" --headless --content "$content" --scene Broken --seconds 1 --save-dir "$work/save"
expect_output broken-scene \
    'Cannot load scenes/Broken.json: object "Ship", field "components[0].type": unknown component type "NoSuchComponent"'
expect_one_error broken-scene
check missing-scene 1 "$game" --headless --content "$content" --scene Nope --seconds 1 --save-dir "$work/save"
expect_output missing-scene "Cannot load scenes/Nope.json: no such file"
check not-content 1 "$game" --headless --content "$work/empty" --seconds 1 --save-dir "$work/save"
expect_output not-content "Not a content folder (no scenes/build.json): $work/empty"
cp -r "$content" "$work/badlist"
echo '{"scenes": ["Arena", ' >"$work/badlist/scenes/build.json"
check truncated-build-list 1 "$game" --headless --content "$work/badlist" --scene Arena --seconds 1 --save-dir "$work/save"
expect_output truncated-build-list "Cannot load scenes/build.json: not valid JSON"
expect_one_error truncated-build-list
check seconds-nan 2 "$game" --headless --seconds nan --save-dir "$work/save"
expect_output seconds-nan 'fleetline: --seconds: must be a number of seconds, 0 or more, not "nan"'
[ "$(wc -l <"$work/out")" -eq 1 ] || { echo "FAIL seconds-nan: more than one line"; failures=$((failures + 1)); }
check describe-types 0 "$game" --describe-types && expect_output describe-types '"type": "Vehicle"'

# The shipped fighter and pilot templates, spawned and boarded in a scene of their own.
shipped="$work/shipped"
cp -r "$(dirname "$0")/../../data" "$shipped"
cat >"$shipped/scenes/Spawn.json" <<'JSON'
{"objects": [
  {"name": "Pilot", "extends": "SpaceObjects/EnemyGameAgent",
   "components": [{"type": "GameAgent", "fields": {"startingVehicle": "Ship"}}]},
  {"name": "Ship", "extends": "SpaceObjects/SpacefighterEnemy0"}
]}
JSON
check shipped-templates 0 "$game" --headless --content "$shipped" --scene Spawn --seconds 1 --save-dir "$work/save"
expect_output shipped-templates "Scene Spawn"
if grep -q '^\[error\]' "$work/out"; then
    echo "FAIL shipped-templates: errors in the log"
    grep '^\[error\]' "$work/out" | sed 's/^/  | /'
    failures=$((failures + 1))
fi

# A broken template the mission spawns stops the game at load with one error, before any waypoint.
truncated="$work/truncated"
cp -r "$(dirname "$0")/../../data" "$truncated"
head -c 100 "$shipped/SpaceObjects/SpacefighterEnemy4.json" >"$truncated/SpaceObjects/SpacefighterEnemy4.json"
check truncated-enemy 1 "$game" --headless --content "$truncated" --scene Game --seconds 20 --save-dir "$work/truncated-save"
expect_output truncated-enemy 'Cannot load scenes/Game.json: object "MissionController", field "MissionController spawns": template "SpaceObjects/SpacefighterEnemy4" cannot be loaded'
expect_one_error truncated-enemy
if grep -q "Waypoint 0\|Mission won" "$work/out"; then
    echo "FAIL truncated-enemy: the mission ran"
    failures=$((failures + 1))
fi

# A mission: the waypoints it drew, what it spawned for them and the commander's announcement.
check mission 0 "$game" --headless --scene Game --level 1 --seconds 30 --seed 3 --save-dir "$work/mission"
expect_output mission "Level 1"
expect_output mission "Mission for level 1: 1 waypoints"
expect_output mission "Waypoint 0: name="
expect_output mission "MESSAGE="
if grep -q "Waypoint 0: .*objective=DestroyEnemyShips" "$work/out"; then
    expect_output mission "MISSIONCONTROLLER CreateEnemyShips enemyN=0"
    expect_output mission "MISSIONCONTROLLER gameAgentScript!= nullTrue"
fi
check level-below-one 2 "$game" --headless --scene Game --level 0 --seconds 1 --save-dir "$work/mission"
check level-set 0 "$game" --headless --scene Game --level 5 --seconds 1 --save-dir "$work/level"
expect_output level-set "Mission for level 5: 2 waypoints"
check level-kept 0 "$game" --headless --scene Game --seconds 1 --save-dir "$work/level"
expect_output level-kept "Mission for level 5: 2 waypoints"
check controls-unknown 2 "$game" --headless --controls Touch --seconds 1 --save-dir "$work/controls"
expect_output controls-unknown 'must be Keyboard, Joystick or Mobile, not "Touch"'
check controls-mobile 0 "$game" --headless --scene Game --controls Mobile --seconds 1 --save-dir "$work/controls"
if grep -q "Unknown controls mode" "$work/out"; then
    echo "FAIL controls-mobile: the saved mode did not read back"
    failures=$((failures + 1))
fi

# The autopilot plays two missions in a row: a line per waypoint it finished, one per mission, the
# summary, and the saved level moved on by the missions won.
check autopilot-missions 0 "$game" --headless --autopilot --missions 2 --level 1 --seed 1 --save-dir "$work/autopilot"
results=$(grep -cE '^Mission (won|lost): level [0-9]+ in [0-9]+\.[0-9] s$' "$work/out")
[ "$results" -eq 2 ] || { echo "FAIL autopilot-missions: $results mission lines, wanted 2"; failures=$((failures + 1)); }
expect_output autopilot-missions "Mission won: level 1 in "
expect_output autopilot-missions "Waypoint 1 of 1 finished: "
expect_output autopilot-missions "Missions played: 2, won "
if grep -q '^\[error\]' "$work/out"; then
    echo "FAIL autopilot-missions: errors in the log"
    grep '^\[error\]' "$work/out" | sed 's/^/  | /'
    failures=$((failures + 1))
fi
won=$(grep -c '^Mission won:' "$work/out")
check autopilot-level-kept 0 "$game" --headless --scene Game --seconds 1 --save-dir "$work/autopilot"
expect_output autopilot-level-kept "Mission for level $((1 + won)):"

# A recording replays to the line it ended on; a cut or foreign file is refused with one line, exit 2.
check record 0 "$game" --headless --scene Game --level 2 --seconds 20 --seed 4 --save-dir "$work/record" --record "$work/run.replay"
expect_output record "Replay end: step "
recorded=$(grep -o 'Replay end: .*' "$work/out")
check replay 0 "$game" --headless --replay "$work/run.replay"
expect_output replay "$recorded"
# The same across processes with the AI flying, kills and all.
check record-autopilot 0 "$game" --headless --autopilot --scene Game --level 5 --seconds 20 --seed 35 \
    --save-dir "$work/record-autopilot" --record "$work/autopilot.replay"
recorded=$(grep -o 'Replay end: .*' "$work/out")
check replay-autopilot 0 "$game" --headless --replay "$work/autopilot.replay"
expect_output replay-autopilot "$recorded"
# Into an empty save folder the replay saves what its run saved; a folder holding progress is refused.
check replay-into-save 0 "$game" --headless --replay "$work/autopilot.replay" --save-dir "$work/replayed"
expect_output replay-into-save "$recorded"
check replayed-save 0 "$game" --headless --scene Game --seconds 1 --save-dir "$work/replayed"
expect_output replayed-save "Mission for level $(echo "$recorded" | sed -n 's/.*, level \([0-9]*\),.*/\1/p'):"
check replay-onto-progress 2 "$game" --headless --replay "$work/autopilot.replay" --save-dir "$work/replayed"
expect_output replay-onto-progress "the save folder $work/replayed already holds progress"
[ "$(wc -l <"$work/out")" -eq 1 ] || { echo "FAIL replay-onto-progress: more than one line"; failures=$((failures + 1)); }
check record-unwritable 1 "$game" --headless --scene Game --seconds 1 --save-dir "$work/record" --record "$work/no/such/dir/x.replay"
expect_output record-unwritable "Cannot record $work/no/such/dir/x.replay: cannot create it"
head -c 60 "$work/run.replay" >"$work/cut.replay"
check replay-cut 2 "$game" --headless --replay "$work/cut.replay"
expect_output replay-cut "Cannot replay $work/cut.replay: the file is cut short (it has no end record)"
[ "$(wc -l <"$work/out")" -eq 1 ] || { echo "FAIL replay-cut: more than one line"; failures=$((failures + 1)); }
other="$work/other-data"
cp -r "$(dirname "$0")/../../data" "$other"
echo '{}' >"$other/extra.json"
check replay-other-build 2 "$game" --headless --content "$other" --replay "$work/run.replay"
expect_output replay-other-build "it was recorded by another build"

# A mission that never ends is lost once its time is up, and the next is played at the same level.
check missions-out-of-time 0 "$game" --headless --content "$content" --scene Arena --missions 2 --level 3 --save-dir "$work/arena"
expect_output missions-out-of-time "Mission out of time: level 3 not won in 900 s of play"
[ "$(grep -c '^Mission lost: level 3 in 900.0 s$' "$work/out")" -eq 2 ] ||
    { echo "FAIL missions-out-of-time: not two losses at level 3"; failures=$((failures + 1)); }
expect_output missions-out-of-time "Missions played: 2, won 0, lost 2, mean 900.0 s per mission"

# The mission inspector: fresh missions as JSON lines, without a scene and without touching a save.
check print-missions 0 "$game" --print-missions 3 --level 6 --seed 2 --save-dir "$work/inspect"
expect_output print-missions '{"mission":3,"level":6,"waypoints":[{"name":'
lines=$(grep -c '^{"mission":' "$work/out")
[ "$lines" -eq 3 ] || { echo "FAIL print-missions: $lines missions, wanted 3"; failures=$((failures + 1)); }
[ ! -e "$work/inspect/prefs.db" ] || { echo "FAIL print-missions: wrote a save"; failures=$((failures + 1)); }

# Without a save folder the game plays on, saying what it looked for and that progress stays behind.
check no-home 0 env -u HOME -u XDG_DATA_HOME "$game" --headless --scene Boot --seconds 1
expect_output no-home "Cannot find a save folder: looked for \$XDG_DATA_HOME/fleetline and \$HOME/.local/share/fleetline"
expect_output no-home "Stopped after 60 frames, 1.00 s of game time. Progress will not be kept: no save folder was given"

# Something that is not a save where the save should be is moved aside like a broken save.
mkdir -p "$work/folder-save/prefs.db"
check save-is-a-folder 0 "$game" --headless --scene Boot --seconds 1 --save-dir "$work/folder-save"
expect_output save-is-a-folder "was unreadable (it is a folder); moved it to $work/folder-save/prefs.db.corrupt-"
[ -f "$work/folder-save/prefs.db" ] || { echo "FAIL save-is-a-folder: no fresh save"; failures=$((failures + 1)); }

# A run stopped by a signal finishes its frame, closes the save and says so; a second copy on the
# same save folder is told that progress is shared.
start_endless() {  # output file: a headless run with no end, started in the background; sets $pid
    "$game" --headless --scene Boot --save-dir "$work/signals" >"$1" 2>&1 &
    pid=$!
    for _ in $(seq 100); do grep -q "^\[info\] Level" "$1" && return 0; sleep 0.1; done
    echo "FAIL $1: the run never started"
    failures=$((failures + 1))
}
for stop in INT:130 TERM:143; do
    signal=${stop%:*} want=${stop#*:}
    start_endless "$work/endless"
    if [ "$signal" = INT ]; then
        check second-copy 0 "$game" --headless --scene Boot --seconds 1 --save-dir "$work/signals"
        expect_output second-copy "another copy of the game is playing from $work/signals: progress is shared with it"
    fi
    kill -s "$signal" "$pid"
    wait "$pid"
    got=$?
    cp "$work/endless" "$work/out"
    if [ "$got" -ne "$want" ]; then
        echo "FAIL SIG$signal: exit $got, wanted $want"
        failures=$((failures + 1))
    else
        echo "ok   SIG$signal"
    fi
    expect_output "SIG$signal" "Stopped after"
done

# With no scene named, play begins where a player's does: at the consent screen, which waits.
check first-scene 0 "$game" --headless --seconds 5 --save-dir "$work/first"
expect_output first-scene "Scene Privacy"
if grep -q "Mission for level" "$work/out"; then
    echo "FAIL first-scene: a mission began before consent"
    failures=$((failures + 1))
fi

# A windowed run (drawn off screen without a display) takes its screenshot after the default frame
# count, and under the sanitizers it ends clean: nothing leaks that the suppressions do not name.
if command -v xvfb-run >/dev/null; then
    check screenshot 0 xvfb-run -a "$game" --screenshot "$work/shot.png" --save-dir "$work/shot"
    expect_output screenshot "Stopped after 120 frames"
    [ -s "$work/shot.png" ] || { echo "FAIL screenshot: no picture"; failures=$((failures + 1)); }
fi

# The README names only options the game has, and links only to files inside the repository.
repo=$(realpath "$(dirname "$0")/../..")
"$game" --help >"$work/help"
for option in $(grep -o '`--[a-z-]*' "$repo/README.md" | tr -d '`' | sort -u); do
    grep -q -- "$option" "$work/help" || { echo "FAIL readme: $option is not an option"; failures=$((failures + 1)); }
done
for link in $(grep -o '](\([^)]*\))' "$repo/README.md" | sed 's/^](//; s/)$//'); do
    case "$(realpath -m "$repo/$link")" in
        "$repo"/*) ;;
        *) echo "FAIL readme: the link $link leaves the repository"; failures=$((failures + 1)) ;;
    esac
done

exit $((failures > 0))
