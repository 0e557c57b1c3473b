#!/bin/sh
# Runs a program in a Wayland session of its own, weston drawing on the current X display at
# an output scale: with-weston.sh SCALE PROGRAM [ARGUMENTS...]
# Weston's X11 backend gives the session a keyboard, which its headless one lacks: keys typed
# into the X display (xdotool) reach the focused Wayland window, and the X display shows what
# the compositor shows. The desktop is one plain colour, with no panel, that no window of the
# program uses, so that the windows stand out from it (WESTON_BACKGROUND names it), and
# windows appear, close and take the focus without animations, which pictures would catch
# half-way.
set -e
scale=$1
shift
runtime=$(mktemp -d)
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT
cat >"$runtime/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0xff$WESTON_BACKGROUND
INI
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --scale="$scale" \
  --width=800 --height=600 --config="$runtime/weston.ini" --socket=wayland-test \
  --log="$runtime/weston.log" &
weston=$!
tries=0
until [ -S "$runtime/wayland-test" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$weston" 2>/dev/null; then
    echo "with-weston.sh: weston did not start" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
status=0
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-test "$@" || status=$?
exit "$status"
