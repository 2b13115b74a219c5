#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder, reads its control fields and
# contents, unpacks it with dpkg-deb and checks the unpacked tree.
#
#   test_deb.sh BINARY_DIR CONFIG APP_ID VERSION PACKAGING_DIR SIZE...
#
# CPACK_COMMAND and DPKG_DEB name the tools. The temporary folder is removed at the end,
# whatever the outcome.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary_dir=$1 config=$2 version=$4
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/amberlin-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

config_args=()
[[ -n $config ]] && config_args=(-C "$config")

if ! "$CPACK_COMMAND" -G DEB --config "$binary_dir/CPackConfig.cmake" -B "$work/out" \
        "${config_args[@]}" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "cpack -G DEB failed"
    exit 1
fi

shopt -s nullglob
debs=("$work"/out/*.deb)
if ((${#debs[@]} != 1)); then
    cat "$work/cpack.log"
    echo "expected one .deb from cpack, found ${#debs[@]}"
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}

# --- Control fields ---------------------------------------------------------------------------
"$DPKG_DEB" --info "$deb" >/dev/null || fault "dpkg-deb cannot read the package"
field() { "$DPKG_DEB" -f "$deb" "$1"; }

[[ $(field Package) == amberlin ]] || fault "Package is '$(field Package)', not amberlin"
[[ $(field Version) == "$version" ]] || fault "Version is '$(field Version)', not $version"
if command -v dpkg >/dev/null; then
    arch=$(dpkg --print-architecture)
    [[ $(field Architecture) == "$arch" ]] ||
        fault "Architecture is '$(field Architecture)', not $arch"
fi
[[ -n $(field Maintainer) ]] || fault "no Maintainer"
[[ -n $(field Description) ]] || fault "no Description"

depends=$(field Depends)
echo "Depends: $depends"
# The package names of the Depends field, one per line, without versions or architectures.
# An alternative (a | b) is kept as one line, so that only a plain dependency counts below.
mapfile -t needed < <(
    tr ',' '\n' <<<"$depends" | sed -E 's/\([^)]*\)//g; s/:[a-z0-9]+//g; s/[[:space:]]+/ /g; s/^ //; s/ $//' |
        grep -v '^$'
)
# Qt SVG and Qt Print Support come in through the output module, which dpkg-shlibdeps reads too.
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6printsupport6 \
    fonts-ipafont-gothic qt6-translations-l10n; do
    found=0
    for item in "${needed[@]}"; do
        [[ $item == "$package" ]] && found=1
    done
    ((found)) || fault "Depends lacks $package"
done
for item in "${needed[@]}"; do
    case $item in
        *-dev | *-dev\ * | *-dbg | qt6-base-dev-tools | cmake | g++*)
            fault "Depends names a build-only package: $item" ;;
    esac
done

# Qt's Wayland plugin is a package apart: recommended, so that the program opens on Wayland.
recommends=$(field Recommends)
tr ',' '\n' <<<"$recommends" | sed -E 's/\([^)]*\)//g; s/[[:space:]]//g' | grep -qx qt6-wayland ||
    fault "Recommends lacks qt6-wayland (it is '$recommends')"

# --- Contents ---------------------------------------------------------------------------------
# Every entry is owned by root and lies under /usr.
while read -r mode owner _ _ _ path _; do
    [[ $owner == root/root ]] || fault "$path is owned by $owner"
    [[ $path == ./usr/* ]] || fault "$path lies outside /usr"
    [[ $mode == -* && $path == ./usr/bin/amberlin && $mode != -rwxr-xr-x ]] &&
        fault "$path has mode $mode"
    [[ $mode == -* && $path == */libamberlin_output.so && $mode != -rw-r--r-- ]] &&
        fault "$path has mode $mode"
done < <("$DPKG_DEB" -c "$deb")

"$DPKG_DEB" -x "$deb" "$work/root"
"$here/check_tree.sh" "$work/root/usr" "$@" || faults=$((faults + 1))

if ((faults)); then
    echo "the Debian package is faulty"
    exit 1
fi
echo "the Debian package is complete"
