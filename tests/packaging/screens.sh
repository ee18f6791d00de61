#!/usr/bin/env bash
# Writes into the documents (README.md, doc/manual.md and man/NAME.1) the
# last screen of each program run from a script with the keys below, and its
# batch example, so that the documents show what the programs really print.
#   tests/packaging/screens.sh [BIN]          rewrite the documents
#   tests/packaging/screens.sh --check [BIN]  only tell whether they are up to date
# BIN is the folder of the built programs, build/bin by default.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
bin=$(cd "${1:-$root/build/bin}" && pwd)

# Each program and the keys of its session, as a printf format.
sessions=(
  'coordtransport a45\n10\n50000\n30\n2\nc'
  'gaussconv b1\n45\n12\nn\n'
  'azimuthtransport a45\n100000\n30\nc'
  'pointdistance \n\n\n45\n7\n41\n12\nc'
  'angleconv 1\n10\n30\n0\nu'
  'cartconv a45\n9\n100\nn\n'
  'slopeconv 1\n45\nu'
  'tempconv 1\n100\nu'
)

# Each program, its batch options and its input lines, as a printf format.
batches=(
  'coordtransport|-b|45 10 50000 30 2\n45 10 100000 30\n'
  'gaussconv|-b -z 1|45 12\n44,5;10,25\n'
  'azimuthtransport|-b|45 100000 30\n'
  'pointdistance|-b|45N 7E 41N 12E\n91 7 41 12\n'
  'angleconv|-b -u dec|45.5\n-10.5\n'
  'cartconv|-b -r -e IRE24|4462248.936 706750.8 4487499.747\n'
  'slopeconv|-b -v|45\n-10\n'
  'tempconv|-b -u F|32\n212\n'
)

# Further batch runs the documents show, each under its own label
# ("<!-- batch of LABEL -->"): LABEL, the program, its options, its input.
examples=(
  'a survey line with --exact|pointdistance|-b --exact --header -c 1,2,3,4|lat1 long1 lat2 long2\n0 -12 0.00905 -12\n'
  'a step at 80 N with --exact|coordtransport|-b --exact --header -c 1,2,3,4,5|lat0 long0 sigma alfa0 nIter\n80 10 100000 45 1\n80 10 10000 45 10\n'
)

# A batch run as a terminal shows it: the command, its output, what was
# said on standard error, the exit status.
batchTranscript() {
  local name=$1 options=$2 input=$3 output errors status=0
  errors=$(mktemp)
  # shellcheck disable=SC2059,SC2086  # the input is a printf format; the options are words
  output=$(printf "$input" | "$bin/$name" $options 2>"$errors") || status=$?
  printf '$ printf '\''%s'\'' | %s %s\n' "$input" "$name" "$options"
  printf '%s\n' "$output"
  cat "$errors"
  printf '$ echo $?\n%s\n' "$status"
  rm -f "$errors"
}

# The session as a terminal shows it: the command, the screen without its
# empty rows at the end, what was said on standard error, the exit status.
transcript() {
  local name=$1 keys=$2 screen errors status=0
  errors=$(mktemp)
  # shellcheck disable=SC2059  # the keys are a printf format
  screen=$(printf "$keys" | "$bin/$name" 2>"$errors") || status=$?
  printf '$ printf '\''%s'\'' | %s\n' "$keys" "$name"
  printf '%s\n' "$screen"
  cat "$errors"
  printf '$ echo $?\n%s\n' "$status"
  rm -f "$errors"
}

markdown() {
  printf '```text\n'
  cat
  printf '```\n'
}

# Literal lines for a manual page, at the left margin.
roff() {
  printf '.PP\n.in 0\n.EX\n'
  sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^[.']/\\\\\&&/" -e 's/^$/\\\&/'
  printf '.EE\n.in\n'
}

# Replaces the lines between the marker lines `begin` and `end` of `file`
# with standard input; returns 1 when the file lacks the markers.
fill() {
  local file=$1 begin=$2 end=$3 block
  block=$(mktemp)
  cat >"$block"
  if ! grep -qxF -- "$begin" "$file" || ! grep -qxF -- "$end" "$file"; then
    rm -f "$block"
    return 1
  fi
  # The markers go through the environment: awk -v would read their backslashes.
  BEGIN_LINE=$begin END_LINE=$end BLOCK=$block awk '
    $0 == ENVIRON["BEGIN_LINE"] { print; while ((getline line < ENVIRON["BLOCK"]) > 0) print line; skip = 1; next }
    $0 == ENVIRON["END_LINE"] { skip = 0 }
    !skip { print }' "$file" >"$file.new"
  mv "$file.new" "$file"
  rm -f "$block"
}

# Fills the Markdown documents that show `what` (screen, batch) of `name`
# with the transcript in `text`; at least one of them must.
fillMarkdown() {
  local name=$1 what=$2 text=$3 filled=false file
  for file in "${markdownFiles[@]}"; do
    markdown <"$text" | fill "$work/$file" "<!-- $what of $name -->" "<!-- end of the $what -->" &&
      filled=true
  done
  if ! $filled; then
    echo "no document has the lines '<!-- $what of $name -->' and '<!-- end of the $what -->'" >&2
    return 1
  fi
}

# Fills the manual page of `name` between its marker lines `what` begin and end.
fillPage() {
  local name=$1 what=$2 text=$3
  if ! roff <"$text" | fill "$work/man/$name.1" ".\\\" $what begin" ".\\\" $what end"; then
    echo "man/$name.1: no lines '.\\\" $what begin' and '.\\\" $what end'" >&2
    return 1
  fi
}

markdownFiles=(README.md doc/manual.md)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/man" "$work/doc"
for file in "${markdownFiles[@]}"; do cp "$root/$file" "$work/$file"; done
for session in "${sessions[@]}"; do
  name=${session%% *}
  keys=${session#* }
  cp "$root/man/$name.1" "$work/man/$name.1"
  transcript "$name" "$keys" >"$work/$name.txt"
  fillMarkdown "$name" screen "$work/$name.txt"
  fillPage "$name" screen "$work/$name.txt"
done

for batch in "${batches[@]}"; do
  IFS='|' read -r name options input <<<"$batch"
  batchTranscript "$name" "$options" "$input" >"$work/$name.batch.txt"
  fillMarkdown "$name" batch "$work/$name.batch.txt"
  fillPage "$name" batch "$work/$name.batch.txt"
done

for example in "${examples[@]}"; do
  IFS='|' read -r label name options input <<<"$example"
  batchTranscript "$name" "$options" "$input" >"$work/example.batch.txt"
  fillMarkdown "$label" batch "$work/example.batch.txt"
done

stale=0
for file in "${markdownFiles[@]}" man/*.1; do
  [ -f "$work/$file" ] || continue
  if ! cmp -s "$work/$file" "$root/$file"; then
    if $check; then
      diff -u "$root/$file" "$work/$file" || true
      stale=1
    else
      cp "$work/$file" "$root/$file"
      echo "updated $file"
    fi
  fi
done
if [ $stale -ne 0 ]; then
  echo "the screens in the documents are out of date: run tests/packaging/screens.sh" >&2
  exit 1
fi
