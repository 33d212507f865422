#!/usr/bin/env bash
# compare_debs.sh A.deb B.deb: exits 0 when the two packages are the same bytes;
# otherwise says where they differ (diffoscope where installed, else the
# archive members, the file lists and each file that differs) and exits 1.
set -uo pipefail
a=$1 b=$2
if cmp -s "$a" "$b"; then
  echo "identical: $(sha256sum < "$a" | cut -d' ' -f1)"
  exit 0
fi
echo "the packages differ: $a $b"
if command -v diffoscope >/dev/null; then
  diffoscope --no-progress --text - "$a" "$b"
  exit 1
fi
cmp "$a" "$b"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for side in a b; do
  deb=${!side}
  mkdir -p "$scratch/$side/files" "$scratch/$side/control"
  ar tv "$deb" > "$scratch/$side/members"
  dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time > "$scratch/$side/list"
  dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time > "$scratch/$side/control-list"
  dpkg-deb -x "$deb" "$scratch/$side/files"
  dpkg-deb -e "$deb" "$scratch/$side/control"
done
for what in members list control-list; do
  diff -u "$scratch/a/$what" "$scratch/b/$what" | sed "s|^|$what: |"
done
(cd "$scratch/a" && find files control -type f) | sort | while read -r file; do
  if [ -f "$scratch/b/$file" ] && ! cmp -s "$scratch/a/$file" "$scratch/b/$file"; then
    echo "differs: /$file: $(cmp "$scratch/a/$file" "$scratch/b/$file" 2>&1 | head -1)"
  fi
done
exit 1
