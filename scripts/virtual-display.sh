# Sourced: starts a virtual X display when none answers and exports DISPLAY; stops it on exit.
# A display number counts as taken when its lock or socket file exists, when a server answers on
# it or when Xvfb cannot listen on it: a server of another root (a chroot) shares the abstract
# socket names but not /tmp.
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  for number in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    virtual_display_pid=$!
    for _ in $(seq 50); do
      kill -0 "$virtual_display_pid" 2>/dev/null || break
      DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && break 2
      sleep 0.1
    done
    kill "$virtual_display_pid" 2>/dev/null || true
  done
  trap 'kill $virtual_display_pid 2>/dev/null || true' EXIT
  export DISPLAY=":$number"
  korvel_virtual_display=1
fi
