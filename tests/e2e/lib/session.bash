# Shared by the end-to-end scripts: a display, home and data folder of their own,
# the program started there, and the wait until its main window shows.
# Set $program and $title (and $program_args, an array, if the program needs
# options), then: require_tools ...; start_session; start_program.
# Afterwards $tmp, $app_pid and $wid are set, and $tmp/answered lists the titles
# of the windows answered on the way; stop_program ends the program; fail
# MESSAGE ends the test; focus_window gives the main window the keyboard as a
# learner's click would. field_origin, own_windows, popups_open, settings and
# choose (which calls the script's own press) are at the end.
# The display runs openbox, as a desktop does: activation, focus and menus then
# behave as a learner sees them. PIMWICK_E2E_WM=none runs without a window
# manager, where focus goes back to the root window after every popup.
# PIMWICK_E2E_SCREEN sets the screen (1024x768x24 unless given).

require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
}

cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "${PIMWICK_E2E_KEEP:-}" ]; then echo "screenshots kept in $tmp"; else rm -rf "$tmp"; fi
}

fail() {
  echo "FAIL: $*"
  import -window root "$tmp/failure.png" 2>/dev/null || true
  PIMWICK_E2E_KEEP=1  # what the screen showed stays for a look
  echo "--- program output:"; cat "$tmp/log" 2>/dev/null || true
  exit 1
}

start_session() {
  tmp=$(mktemp -d)
  xvfb_pid=""
  wm_pid=""
  app_pid=""
  window_manager=${PIMWICK_E2E_WM:-openbox}
  [ "$window_manager" = none ] || require_tools "$window_manager"
  trap cleanup EXIT
  # A display of its own, numbered by Xvfb itself so parallel runs never collide.
  # -noreset: by default the server resets whenever its last client leaves (a
  # script restarting the program without a window manager), and a connection
  # made during that reset is refused.
  Xvfb -displayfd 3 -screen 0 "${PIMWICK_E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$tmp/display")"
  # The display answers before anything is started on it.
  if command -v xdpyinfo >/dev/null; then
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY: $(cat "$tmp/xvfb.log")"
  fi
  # A fresh home and data folder, so the learner's own files are never touched.
  export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  # The scripts read the English texts; a script that tests a language sets
  # e2e_language before starting the session.
  export LANGUAGE=${e2e_language:-en}
  [ "$window_manager" = none ] || start_window_manager
  echo "window manager: $window_manager"
}

start_window_manager() {
  "$window_manager" --sm-disable >"$tmp/wm.log" 2>&1 &
  wm_pid=$!
  # It has taken the display once it owns the screen's window-manager selection.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || fail "$window_manager did not start"
    sleep 0.1
  done
  fail "$window_manager did not take the display"
}

focus_window() { focus_on "$wid"; }

# Any window of the program: a window manager gives the keyboard only to the
# active window, so there it is activated.
focus_on() {
  if [ "$window_manager" = none ]; then
    xdotool windowfocus --sync "$1"
  else
    xdotool windowactivate --sync "$1"
  fi
}

# Start-up may show a message box, the title screen and the user dialog before
# the main window: answer each with Return until the main window shows.
start_program() {
  "$program" "${program_args[@]}" >"$tmp/log" 2>&1 &
  app_pid=$!
  : >"$tmp/answered"
  wid=""
  local deadline=$((SECONDS + 40)) w name
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during start-up"
    wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
      name=$(xdotool getwindowname "$w" 2>/dev/null || true)
      # The main window may have shown since the search above: it gets no key.
      [ "$name" = "$title" ] && continue
      [ -z "$name" ] || echo "$name" >>"$tmp/answered"
      xdotool windowfocus --sync "$w" key Return 2>/dev/null || true
    done
    sleep 0.5
  done
  [ -n "$wid" ] || fail "the main window did not show within 40 s"
}

stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# The play field's origin on the screen, below the menu bar: sets $left and $top.
field_origin() {
  local info height
  info=$(xwininfo -id "$wid")
  height=$(sed -n 's/^ *Height: //p' <<<"$info")
  left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  top=$(( $(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") + height - 450 ))
}

# The main window and the windows inside it (the menu bar and the field are
# windows of their own); anything else of ours is a popup, box or dialog.
own_windows() {
  echo "$wid"
  for hex in $(xwininfo -tree -id "$wid" | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do echo $((hex)); done
}
popups_open() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vxF -f <(own_windows) | wc -l || true; }

# Where the centred main window's client area belongs: sets $centre_left and
# $centre_top. The outer window is centred across; down the screen the caption,
# the menu bar of MENU_HEIGHT and the field are, the frame's borders left out.
# Without a window manager there is no frame.
centred_client() {  # MENU_HEIGHT
  local border=0 frame_top=0 caption
  if [ "$window_manager" != none ]; then
    read -r border _ frame_top _ < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  fi
  caption=$((frame_top - border))
  centre_left=$(( (1024 - (640 + 2 * border)) / 2 + border ))
  centre_top=$(( (768 - $1 - caption - 450) / 2 + frame_top ))
}

# A two-byte field of the settings record at OFFSET.
settings() { od -A n -t d2 -j "$1" -N 2 "$XDG_DATA_HOME/pimwick/PIMWICK.REC" | tr -d ' '; }

# Chooses a menu item by its keys (through the script's own press) until the
# settings record shows its value: a loaded machine may open a menu later than
# the keys arrive.
choose() {  # OFFSET VALUE WHAT KEYS...
  local offset=$1 value=$2 what=$3
  shift 3
  for _ in 1 2 3; do
    press "$@"
    for _ in $(seq 20); do
      [ -f "$XDG_DATA_HOME/pimwick/PIMWICK.REC" ] && [ "$(settings "$offset")" = "$value" ] && return 0
      sleep 0.2
    done
    press Escape Escape
  done
  fail "$what did not store $value"
}
