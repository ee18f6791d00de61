# The Debian packages the suite's scripts need, and the install step they
# share. Sourced by ./run, ./test, ./bench and .ci/run:
#   install_missing WHO GROUP...
# installs with apt-get every package of the GROUPs this machine lacks: as
# root directly, otherwise through sudo when it asks no password; else it
# names the packages and stops the script. WHO names the script in messages.

# One line per package: its name, a command that shows it is there even when
# it came from elsewhere ("-" for none), and the groups that need it:
#   build  ./run and everything else: compiling the programs
#   test   ./test
#   bench  ./bench
#   accuracy  benchmarks/accuracy
#   ci     .ci/run (which runs ./test too)
geosuite_packages='
g++               g++             build
cmake             cmake           build
ninja-build       ninja           build
libgeographiclib-dev -            build
libproj-dev       -               build
proj-data         -               build
gettext           msgfmt          build
libgtest-dev      -               test bench accuracy
tmux              tmux            test
screen            screen          test
xterm             xterm           test
xvfb              Xvfb            test
x11-apps          xwd             test
xfonts-base       -               test
man-db            man             test
locales-all       -               test
dpkg-dev          dpkg-shlibdeps  test
lintian           lintian         test
pkgconf           pkg-config      test
python3-dev       -               test bench
pybind11-dev      -               test bench
python3-numpy     -               test bench
python3-pytest    -               test
python3-pyproj    -               test bench
libncurses-dev    -               bench
libbenchmark-dev  -               bench
proj-bin          geod            bench accuracy
geographiclib-tools GeodSolve     bench
parallel          parallel        test bench
clang             clang++         ci
libclang-rt-dev   -               ci
'

# Whether PACKAGE is there: its COMMAND is on PATH, or dpkg has it installed.
# Without dpkg a library cannot be told apart, and the build will say.
has_package() {
  local package=$1 command=$2
  if [ "$command" != - ] && command -v "$command" >/dev/null; then return 0; fi
  if ! command -v dpkg-query >/dev/null; then [ "$command" = - ]; return; fi
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ]
}

# The packages of the GROUPs that are not there, on one line.
missing_packages() {
  local package command groups group
  while read -r package command groups; do
    [ -n "$package" ] || continue
    for group in "$@"; do
      if [[ " $groups " == *" $group "* ]]; then
        has_package "$package" "$command" || printf '%s ' "$package"
        break
      fi
    done
  done <<<"$geosuite_packages"
}

install_missing() {
  local who=$1 missing as_root=() log
  shift
  read -r -a missing <<<"$(missing_packages "$@")"
  [ ${#missing[@]} -gt 0 ] || return 0
  if ! command -v apt-get >/dev/null; then
    echo "$who: this machine lacks what the Debian packages ${missing[*]} hold;" \
         "install it with the system's package manager, then run $who again" >&2
    exit 1
  fi
  if [ "$(id -u)" != 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      as_root=(sudo -n)
    else
      echo "$who: this machine lacks the Debian packages ${missing[*]}" >&2
      echo "$who: install them as root, then run $who again:" \
           "sudo apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "$who: installing ${missing[*]} with apt-get (a minute or two)" >&2
  log=$(mktemp)
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
         apt-get -q -o DPkg::Lock::Timeout=600 update >"$log" 2>&1 ||
     ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
         apt-get -q -y -o DPkg::Lock::Timeout=600 install "${missing[@]}" >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    rm -f "$log"
    echo "$who: apt-get failed to install ${missing[*]}" >&2
    exit 1
  fi
  rm -f "$log"
  read -r -a missing <<<"$(missing_packages "$@")"
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$who: after apt-get this machine still lacks ${missing[*]}" >&2
    exit 1
  fi
}
