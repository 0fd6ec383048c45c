#!/usr/bin/env bash
# Checks that every include of the product's own code points down the house
# and never back: each folder (and each room of ui/) may include only the
# folders named for it here, and only ui/ talks to Qt. Prints every include
# that breaks the rule and exits non-zero when there is one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

ui_all="ui/resource ui/draw ui/profile ui/window ui/access ui/help ui/dialog ui/system"
declare -A may_use=(
  [ui/resource]=""
  [ui/draw]=""
  [ui/profile]="ui/resource"
  [ui/window]="ui/draw ui/resource"
  [ui/access]="ui/window ui/draw ui/resource"
  [ui/help]="ui/window ui/draw ui/resource"
  [ui/dialog]="ui/help ui/window ui/draw ui/resource"
  [ui/system]="ui/access ui/profile ui/window ui/draw ui/resource"
  [resources]="$ui_all"
  [time]="$ui_all resources"
  [map]="$ui_all resources time"
  [dialogs]="$ui_all resources time"
  [app]="$ui_all resources time map dialogs"
)
own_folders="${!may_use[*]}"

# The folder an include path names: a room of ui/, or a top folder.
folder_of() {
  case "$1" in
    ui/*/*) echo "${1%/*}" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
  esac
}

status=0
for folder in $own_folders; do
  allowed=" $folder ${may_use[$folder]} "
  while IFS= read -r file; do
    while IFS= read -r line; do
      path=${line#*\"}; path=${path%%\"*}
      target=$(folder_of "$path")
      case " $own_folders " in *" $target "*) ;; *) continue ;; esac
      if [[ "$allowed" != *" $target "* ]]; then
        echo "$file: $folder may not include $path"
        status=1
      fi
    done < <(grep -E '^#include "' "$file" || true)
    if [[ "$folder" != ui/* ]] && grep -qE '^#include <Q' "$file"; then
      echo "$file: only ui/ includes Qt"
      status=1
    fi
  done < <(find "$folder" -name '*.h' -o -name '*.cpp')
done
exit $status
