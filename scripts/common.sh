# Shared by ./play and ./check, which set $root to the project's folder.

# Installs what is missing from packages.txt.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$root/packages.txt")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This machine has no apt. Zovav needs the equivalents of: ${wanted[*]}" >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET [cmake options]
configure() {
    if [ $# -gt 1 ] || [ ! -f "$root/build/$1/build.ninja" ]; then
        cmake -S "$root" --log-level=WARNING --preset "$@" >/dev/null
    fi
}

# How many jobs a build or a test run takes at once: every core, unless ZOVAV_JOBS says fewer.
jobs() {
    echo "${ZOVAV_JOBS:-$(nproc)}"
}

# build PRESET [targets]
build() {
    configure "$1"
    ninja -C "$root/build/$1" -j "$(jobs)" "${@:2}"
}
