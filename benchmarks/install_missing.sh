# Sourced by the benchmark scripts. install_missing PACKAGE FILE installs the
# Debian PACKAGE with apt-get when FILE is missing and the script runs as root.
install_missing() {
  if [ ! -e "$2" ] && [ "$(id -u)" = 0 ]; then
    { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$1"; } \
      >/dev/null 2>&1 || echo "($1 could not be installed)"
  fi
}
