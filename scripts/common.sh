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

  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "Missing: ${missing[*]}. Without sudo, have someone install them as root, with" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "or on another system their equivalents, and run this again." >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# The presets compile through ccache, which keeps its cache in the home folder. Where that cannot be
# written, ccache only runs the compiler.
if command -v ccache >/dev/null; then
  ccache_folder=$(ccache --get-config cache_dir)
  mkdir -p "$ccache_folder" 2>/dev/null && [[ -w $ccache_folder ]] || export CCACHE_DISABLE=1
fi

# Build folders of the project's share one cache of baked assets, unless told otherwise.
if [[ ! -v GLOOP_BAKE_CACHE ]]; then
  bake_cache=${XDG_CACHE_HOME:-$HOME/.cache}/gloop-kitchen/bake
  if mkdir -p "$bake_cache" 2>/dev/null && [[ -w $bake_cache ]]; then
    export GLOOP_BAKE_CACHE=$bake_cache
  fi
fi

# Mesa keeps the shaders that it compiles for the game and its tools in the build folder.
export MESA_SHADER_CACHE_DIR=$PWD/build/mesa-shader-cache

# Cache options (-DNAME=VALUE) that `build` sets up its folders with.
configure_options=()

# build PRESET FOLDER TARGET...: configures again if a target is unknown, as the tests are when
# their packages were installed after the folder was set up, or if the folder was set up without
# configure_options.
build() {
  local preset=$1 folder=$2 option configured=0
  shift 2
  if [[ -f $folder/build.ninja ]] && ninja -C "$folder" -t query "$@" >/dev/null 2>&1; then
    configured=1
    for option in "${configure_options[@]}"; do
      option=${option#-D}
      grep -qx "${option%%=*}:[A-Z]*=${option#*=}" "$folder/CMakeCache.txt" || configured=0
    done
  fi
  ((configured)) || cmake --preset "$preset" "${configure_options[@]}"
  cmake --build "$folder" --parallel "$jobs" --target "$@"
}
