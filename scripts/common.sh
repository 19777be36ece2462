# Sourced by the other scripts: goes to the top of the project and offers the steps that they share.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# How many things to do at once.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# install_missing_packages LIST-OR-PACKAGE...: the packages named, and those in the lists (files of
# one to a line).
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of $* yourself." >&2
    return
  fi
  local package wanted=() missing=() as_root=()
  for package in "$@"; do
    if [[ -f $package ]]; then wanted+=($(sed 's/#.*//' "$package")); else wanted+=("$package"); fi
  done
  for package in "${wanted[@]}"; do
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

# build PRESET FOLDER TARGET...: configures again if a target is unknown, as the tests are when
# their packages were installed after the folder was set up.
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] && ninja -C "$folder" -t query "$@" >/dev/null 2>&1 ||
    cmake --preset "$preset"
  cmake --build "$folder" --parallel "$jobs" --target "$@"
}
