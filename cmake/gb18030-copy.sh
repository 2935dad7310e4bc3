#!/bin/sh
# gb18030-copy.sh IN OUT: a GB18030 copy of the UTF-8 source IN that names IN in its messages.
set -eu
in=$1
out=$2
mkdir -p "$(dirname "$out")"
{ printf '#line 1 "%s"\n' "$in"; iconv -f UTF-8 -t GB18030 "$in"; } > "$out.tmp"
# A GB18030 trail byte may be a backslash: at a line end it would join the next line.
if [ "$(LC_ALL=C grep -c '\\$' "$in")" != "$(LC_ALL=C grep -c '\\$' "$out.tmp")" ]; then
  echo "$in: a character ends a line with a backslash in GB18030" >&2
  rm -f "$out.tmp"
  exit 1
fi
mv "$out.tmp" "$out"
