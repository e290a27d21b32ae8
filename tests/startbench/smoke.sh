#!/bin/sh
# startbench shows TMK27P's window with the new document's 81 channel rows and
# reports; the empty window reports at the size it is given, also with text.
set -eu
program=$1
empty=$2
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
# The programs' settings, and a home of the run's own.
export TMK_SETTINGS_DIR="$settings" XDG_CONFIG_HOME="$settings" HOME="$settings" XDG_CACHE_HOME="$settings/.cache" \
  XDG_DATA_HOME="$settings/.local/share" XDG_STATE_HOME="$settings/.local/state"
check() {
  expected=$1; shift
  line=$(timeout 60 "$@" 2>/dev/null | grep shown_ns=) || { echo "no report from $*"; exit 1; }
  case $line in
    *"$expected"*maxrss_kb=*) ;;
    *) echo "unexpected report from $*: $line"; exit 1 ;;
  esac
  echo "$line"
}
check "grid_rows=81" "$program"
check "grid_rows=0" "$empty" 400x300 | grep -q "size=400x300" || { echo "empty window not at its size"; exit 1; }
check "grid_rows=0" "$empty" 400x300 --text | grep -q "size=400x300" || { echo "window with text not at its size"; exit 1; }
