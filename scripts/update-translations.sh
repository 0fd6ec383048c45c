#!/usr/bin/env bash
# Brings the translation files up to date with the program's texts: first the
# list of texts kept outside C++ (help pages, desktop entry, AppStream entry,
# manual pages) is rewritten as C++, then lupdate adds every new or changed
# text to each translations/orlavex_<language>.ts, keeps what is already
# translated, and drops what has gone. Rerun it whenever a text changes.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "lupdate not found: run scripts/setup.sh" >&2; exit 1; }

python3 tools/generators/translation_sources.py

languages=(de fr es it pt_BR nl pl ru uk ja zh_CN ko)
# The folders whose code the program is built from; tests and benchmarks hold
# no text a user sees. lupdate's notes on code it does not need to understand
# are left out, and so are line numbers, so that moving code leaves the files alone.
for language in "${languages[@]}"; do
  "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -source-language en -target-language "$language" \
    app dialogs map resources time ui tools/render translations/sources -ts "translations/orlavex_${language}.ts" \
    2>&1 | { grep -v "Ignoring definition of undeclared qualified class" || true; } >&2
done
