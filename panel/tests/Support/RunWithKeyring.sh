#!/bin/sh
# Runs a test program against a real Secret Service: gnome-keyring in the
# D-Bus session of dbus-run-session, with its login keyring in a temporary
# home, created and unlocked with a throwaway password (an empty one leaves
# it locked). Arguments: the program and its arguments.
set -eu
home=$(mktemp -d)
keyring=""
cleanup() {
    if [ -n "$keyring" ]; then kill "$keyring" 2>/dev/null || true; fi
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/share" XDG_CONFIG_HOME="$home/config"
# The login keyring that --unlock creates is the default collection.
mkdir -p "$home/share/keyrings"
printf 'login' >"$home/share/keyrings/default"
printf 'test' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$home/keyring.log" 2>&1 &
keyring=$!
# The daemon owns its bus name once it serves requests.
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$keyring" 2>/dev/null; then
        echo "RunWithKeyring: gnome-keyring-daemon did not start" >&2
        cat "$home/keyring.log" >&2
        exit 1
    fi
    sleep 0.05
done
PW_SECRET_SERVICE=1 "$@"
