#!/usr/bin/env bash
# Installs the build into a temporary root with `cmake --install` and checks what arrived.
#
#   test_install_tree.sh BINARY_DIR CONFIG APP_ID VERSION PACKAGING_DIR SIZE...
#
# CMAKE_COMMAND and APPSTREAMCLI name the tools. The temporary root is removed at the end,
# whatever the outcome.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary_dir=$1 config=$2
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/amberlin-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

config_args=()
[[ -n $config ]] && config_args=(--config "$config")

if ! DESTDIR=$work/root "$CMAKE_COMMAND" --install "$binary_dir" --prefix /usr \
        "${config_args[@]}" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "cmake --install failed"
    exit 1
fi

"$here/check_tree.sh" "$work/root/usr" "$@"

# AppStream's own look at the installed tree: the metainfo is valid where it lies and the
# desktop entry it launches is installed beside it.
"$APPSTREAMCLI" validate-tree --no-net --strict --no-color "$work/root"
