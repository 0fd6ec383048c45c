#!/usr/bin/env bash
# Fails when the translation files lag behind the program's texts: runs
# scripts/update-translations.sh on a copy of the sources and compares the
# generated C++ and the .ts files with the committed ones.
set -euo pipefail
root=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copy" -xf -
"$copy/scripts/update-translations.sh" 2>/dev/null
status=0
for file in "$root"/translations/sources/*.cpp "$root"/translations/*.ts; do
  relative=${file#"$root"/}
  if ! cmp -s "$file" "$copy/$relative"; then
    echo "out of date: $relative (run scripts/update-translations.sh)" >&2
    status=1
  fi
done
exit $status
