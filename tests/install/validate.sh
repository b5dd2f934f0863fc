#!/usr/bin/env bash
# One validator over one generated file; exit 77 (skipped) when the tool is missing.
#   validate.sh desktop FILE    desktop-file-validate: no errors, no warnings
#   validate.sh metainfo FILE   appstreamcli validate --no-net: no errors, no warnings
#   validate.sh manual FILE     man --warnings: nothing at all on stderr
set -euo pipefail
kind=${1:?usage: validate.sh desktop|metainfo|manual FILE}
file=${2:?usage: validate.sh desktop|metainfo|manual FILE}

need() {
  command -v "$1" >/dev/null && return 0
  echo "SKIP: $1 is not installed (scripts/install-deps.sh installs $2)"
  exit 77
}

status=0
case $kind in
  desktop)
    need desktop-file-validate desktop-file-utils
    out=$(desktop-file-validate "$file" 2>&1) || status=$?
    # Hints count too: two main categories would list the game twice in some menus.
    bad=$(grep -E ': (error|warning|hint): ' <<<"$out" || true) ;;
  metainfo)
    need appstreamcli appstream
    out=$(appstreamcli validate --no-net "$file" 2>&1) || status=$?
    bad=$(grep -E '^[EW]: ' <<<"$out" || true) ;;
  manual)
    need man man-db
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null) || status=$?
    bad=$out ;;
  *) echo "unknown kind $kind"; exit 2 ;;
esac
echo "$out"
[ "$status" = 0 ] || { echo "FAIL: the validator exited with $status"; exit 1; }
[ -z "$bad" ] || { echo "FAIL: $bad"; exit 1; }
echo "PASS: $file"
