# Shared by ./run, ./test and CI: installs what is missing and builds. Meant to be sourced from the project's root.

packages_to_play=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev libfontconfig-dev fonts-quicksand fonts-wqy-microhei
    libglm-dev libbullet-dev librecast-dev libyaml-cpp-dev nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

# install_packages NAME...
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "There is no apt here. Copyhold needs what these Debian packages provide:" >&2
        printf '  %s\n' "$@" >&2
        return
    fi

    local missing=() package
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update --quiet
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --quiet --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build "build/$1" --parallel "$(nproc)" ${2:+--target "$2"}
}
