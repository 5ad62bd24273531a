#!/usr/bin/env bash
# Starts the game in a real window on a virtual display, clicks into it, and fails unless it is still running after a
# few seconds, and then quits cleanly when asked to (SDL turns SIGTERM into a request to quit).
set -euo pipefail
cd "$(dirname "$0")/.."

data=$(mktemp -d)
trap 'rm -rf "$data"; kill "${server:-}" 2>/dev/null || true' EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

build/release/pelmora --data-dir "$data" 2>"$data/console.txt" &
game=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --sync --onlyvisible --name '^Pelmora$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "window-smoke: no window appeared" >&2
    cat "$data/console.txt" >&2
    exit 1
fi
xdotool mousemove --window "$window" 270 600 click 1
sleep 3
if ! kill -0 "$game" 2>/dev/null; then
    echo "window-smoke: the game ended by itself" >&2
    cat "$data/console.txt" >&2
    exit 1
fi
kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
    echo "window-smoke: the game did not quit when asked to" >&2
    kill "$game"
    exit 1
fi
wait "$game"
echo "window-smoke: the window opened, took a click and closed"
