#!/usr/bin/env bash
# Runs a command beside an empty, unlocked keyring on a session bus of its own. All output goes to stderr.
set -euo pipefail
exec >&2

if [[ -z ${THROWAWAY_KEYRING:-} ]]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    env -u DISPLAY -u GNOME_KEYRING_CONTROL THROWAWAY_KEYRING=1 HOME="$home" XDG_DATA_HOME="$home" \
        XDG_RUNTIME_DIR="$home" dbus-run-session -- "$0" "$@"
    exit
fi

gnome-keyring-daemon --foreground --unlock --components=secrets < <(printf throwaway) &
trap 'kill $!' EXIT

# Asked too early, the bus would start a second, locked keyring.
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
    string:org.freedesktop.secrets &>/dev/null; do
    kill -0 $!
    sleep 0.05
done
"$@"
