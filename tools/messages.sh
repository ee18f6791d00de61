#!/usr/bin/env bash
# The messages of the code against the catalogues in po/.
#   tools/messages.sh          fails, naming them, when the code has a message
#                              that a catalogue lacks (or has only as fuzzy)
#   tools/messages.sh --update merges the code's messages into each catalogue
#                              (new ones untranslated, for a translator to fill)
# Messages are the texts of language::tr, trLater and trCount and of
# numbers::translatable in the programs' and layers' sources, tests aside.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
template=$(mktemp --suffix=.pot)
trap 'rm -f "$template"' EXIT
find batch launch language numbers io screen script terminal geodesy programs \
     -path '*/tests' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort |
  xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=tr --keyword=trLater --keyword=translatable --keyword=trCount:1,2 \
           --no-wrap --sort-by-file -o "$template" -f -
for catalogue in po/*.po; do
  if [ "${1:-}" = --update ]; then
    msgmerge --quiet --no-wrap --no-fuzzy-matching --update --backup=none "$catalogue" "$template"
  else
    msgcmp "$catalogue" "$template"
  fi
done
