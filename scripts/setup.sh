# What ./play and ./check share. Sourced, with $root set to the project's folder.

# Installs whichever of packages.txt are missing. Away from Debian and its kin, it lists them once.
install_packages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/packages.txt")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [[ -d $root/build ]] || echo "This system needs its counterparts of these Debian packages: ${wanted[*]}" >&2
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "That takes root, and there is no sudo." >&2 && return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local folder=$root/build/$1
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
    ninja -C "$folder" "${@:2}" >&2
}
