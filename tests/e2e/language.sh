#!/usr/bin/env bash
# The real program under LANGUAGE=de: German window titles on the way to the
# main window, the German menu bar as a screen reader reads it, and --help in
# German without a display.
set -euo pipefail
program=${1:?usage: language.sh PATH-TO-PIMWICK}
# The accessibility bus lives on a session bus of the test's own.
if [ -z "${PIMWICK_E2E_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
  exec env PIMWICK_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
e2e_language=de
title="Willkommen bei Pimwicks Razire Vadid  "

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo xprop /usr/bin/python3
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

help=$(LANGUAGE=de "$program" --help)
grep -q '^Aufruf: pimwick' <<<"$help" || fail "--help is not German: $help"

start_session
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
trap 'kill $bus_pid 2>/dev/null || true; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
echo "main window after $SECONDS s; answered: $(tr '\n' '|' <"$tmp/answered")"
# A fresh data folder: the message about the missing user list, then Select User.
grep -qx "Benutzer wählen" "$tmp/answered" || fail "Select User did not show as 'Benutzer wählen'"

menus=$(/usr/bin/python3 "$(dirname "$0")/lib/menu_names.py" "$app_pid" | tr '\n' '|')
echo "menu bar: $menus"
[ "$menus" = "&Spiel|T&empo|&Tastensatz|Sch&wierigkeit|&Bestenliste|&Optionen|Be&nutzer|&Hilfe|" ] \
  || [ "$menus" = "Spiel|Tempo|Tastensatz|Schwierigkeit|Bestenliste|Optionen|Benutzer|Hilfe|" ] \
  || fail "the menu bar is not German: $menus"
echo "PASS"
