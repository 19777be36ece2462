# Sourced by the other scripts: goes to the top of the project and offers the steps that they share.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# How many things to do at once.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# install_missing_packages [MORE...]
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' scripts/packages.txt) "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET
build() {
  [[ -f $2/build.ninja ]] || cmake --preset "$1"
  cmake --build "$2" --parallel "$jobs" --target "$3"
}
