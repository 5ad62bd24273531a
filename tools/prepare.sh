# Sourced by ./play and ./check: installs the Debian packages that are missing, then configures and builds a preset.
#
#     prepare_build PRESET [TARGET...]

set -euo pipefail

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^[[:space:]]*\(#\|$\)' "$project_root/packages.txt")
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing ${missing[*]}" >&2
    local elevate=()
    [ "$(id -u)" -eq 0 ] || elevate=(sudo)
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Half the cores, so that a build leaves the machine usable.
build_jobs() {
    local cores
    cores=$(nproc)
    echo $((cores > 2 ? cores / 2 : 1))
}

prepare_build() {
    local preset=$1
    shift
    install_missing_packages
    cd "$project_root"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    cmake --build --preset "$preset" -j "$(build_jobs)" "${targets[@]}"
}
