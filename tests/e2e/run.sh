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

exit $((failures > 0))
