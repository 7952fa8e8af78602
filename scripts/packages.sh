# Sourced by the scripts that need Debian packages:
#   require_packages SCRIPT "package:probe" ...
# where probe is a command on PATH or an absolute path that shows the
# package is there. What is missing is named and then installed with
# apt-get when run as root; otherwise the one command to run is printed
# and the script exits 1.
require_packages() {
  local script=$1 need package probe
  shift
  local missing=()
  for need in "$@"; do
    package=${need%%:*} probe=${need#*:}
    if [[ $probe == /* ]]; then [ -e "$probe" ] && continue; else command -v "$probe" >/dev/null && continue; fi
    missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null; then
    echo "$script: missing ${missing[*]}; install them with the system's package manager" >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "$script: missing ${missing[*]}; install them with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "$script: installing ${missing[*]} with apt-get" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
