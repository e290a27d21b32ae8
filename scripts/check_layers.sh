#!/usr/bin/env bash
# Fails when a folder under src/ includes a folder that includes it back,
# directly or through others. Checked twice: between every folder
# (src/comm/ui, src/comm, ...) and between the rooms they belong to (the
# first folder level: src/comm, src/channels, ...).
set -euo pipefail
cd "$(dirname "$0")/.."

# One "from to" line per include of a header in another folder of src/.
edges() {
  local level=$1
  local folders
  folders=$(cd src && find . -mindepth 1 -type d | sed 's|^\./||')
  grep -rHo --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' src |
    awk -v level="$level" -v folders="$folders" '
      BEGIN { n = split(folders, f, "\n"); for (i = 1; i <= n; i++) isdir[f[i]] = 1 }
      {
        file = $0; sub(/:.*/, "", file); sub(/^src\//, "", file)
        if (file !~ /\//) next
        from = file; sub(/\/[^\/]*$/, "", from)
        header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
        if (header !~ /\//) next
        to = header; sub(/\/[^\/]*$/, "", to)
        if (!(to in isdir)) next
        if (level == "rooms") { sub(/\/.*/, "", from); sub(/\/.*/, "", to) }
        if (from != to) print from, to
      }' | sort -u
}

status=0
for level in folders rooms; do
  if ! out=$(edges "$level" | tsort 2>&1 >/dev/null); then
    echo "check_layers: the $level of src/ include each other in a circle:" >&2
    echo "$out" | sed -n 's/^tsort: //p' >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "check_layers: no circle between the folders of src/"
exit "$status"
