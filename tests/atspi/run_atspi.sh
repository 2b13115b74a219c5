#!/usr/bin/env bash
# Runs one accessibility test against the real program: an X server of its own (Xvfb), a
# private D-Bus session with the AT-SPI bus on it, the program with Qt's accessibility bridge
# switched on, and a python3 script that reads the bus with pyatspi and drives the program
# with xdotool.
#
# Usage: run_atspi.sh PROGRAM SCRIPT.py [ARGS...]
#        run_atspi.sh --command COMMAND [ARGS...]
# The script gets the program's process id in AMBERLIN_PID and its ARGS; its exit status is
# the test's. With --command, the command runs in the same session instead of program and
# script, as a Qt program with its accessibility bridge on: for widget tests that need the
# bridge active. Everything started here is stopped when the test ends.
#
# Needs the Debian packages xvfb, xdotool, dbus, at-spi2-core, python3-pyatspi and
# gir1.2-atspi-2.0.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 PROGRAM SCRIPT.py [ARGS...] | $0 --command COMMAND [ARGS...]" >&2
    exit 2
fi
program=$1
script=$2
shift 2

# Debian's python3, where pyatspi is installed, whatever python3 comes first in PATH.
python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
for needed in Xvfb xdotool dbus-daemon dbus-send "$python" "$bus_launcher"; do
    if ! command -v "$needed" > /dev/null; then
        echo "missing $needed: run scripts/setup" >&2
        exit 1
    fi
done

work=$(mktemp -d)
pids=()
stop_all() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# Waits up to 20 s for a command to succeed.
wait_for() {
    local tries=200
    until "$@" > /dev/null 2>&1; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "timed out waiting for: $*" >&2
            return 1
        fi
        sleep 0.1
    done
}

mkdir -m 700 "$work/runtime"
mkdir -p "$work/config" "$work/xdg" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/config
export XDG_STATE_HOME=$work/state
export XDG_CONFIG_DIRS=$work/xdg
export HOME=$work/home
unset WAYLAND_DISPLAY SESSION_MANAGER AT_SPI_BUS_ADDRESS

# The X server picks a free display and tells its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
wait_for test -s "$work/display"
export DISPLAY=:$(head -n1 "$work/display")

dbus-daemon --session --nofork --nosyslog --print-address=4 4> "$work/bus" 2> "$work/dbus.log" &
pids+=($!)
wait_for test -s "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

"$bus_launcher" --launch-immediately 2> "$work/at-spi.log" &
pids+=($!)
wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
status=0
if [ "$program" = --command ]; then
    "$script" "$@" || status=$?
    exit "$status"
fi

"$program" > "$work/program.out" 2> "$work/program.err" &
program_pid=$!
pids+=("$program_pid")

AMBERLIN_PID=$program_pid "$python" "$script" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    for log in program.err program.out at-spi.log; do
        if [ -s "$work/$log" ]; then
            echo "--- $log" >&2
            cat "$work/$log" >&2
        fi
    done
fi
exit "$status"
