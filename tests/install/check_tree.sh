#!/usr/bin/env bash
# Checks an installed Amberlin tree: the program, its output module (which the installed program
# must find and use, and whose absence it must refuse clearly), the desktop entry, the icon at
# every size and the AppStream metainfo, and that they name one another consistently.
#
#   check_tree.sh PREFIX_DIR APP_ID VERSION SOURCE_DIR SIZE...
#
# PREFIX_DIR is the installed prefix as seen on disk (for example $DESTDIR/usr). SOURCE_DIR is
# the packaging folder, whose desktop entry and metainfo must arrive unchanged. Prints one line
# per fault and exits 1 if there was any.
set -uo pipefail

if (($# < 5)); then
    echo "usage: $0 PREFIX_DIR APP_ID VERSION SOURCE_DIR SIZE..." >&2
    exit 2
fi
prefix=$1 app_id=$2 version=$3 source_dir=$4
shift 4
sizes=("$@")

faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}

# The first N bytes of a file as unsigned decimal numbers, separated by single spaces.
bytes() { # FILE OFFSET COUNT
    od -An -v -tu1 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

# --- The program ------------------------------------------------------------------------------
binary=$prefix/bin/amberlin
if [[ ! -f $binary ]]; then
    fault "no program at bin/amberlin"
elif [[ ! -x $binary ]]; then
    fault "bin/amberlin is not executable"
elif [[ $(bytes "$binary" 0 4) != "127 69 76 70" ]]; then
    fault "bin/amberlin is not an ELF executable"
fi

# --- The output module: print, PDF and SVG, loaded by the program when first used ------------
mapfile -t modules < <(find "$prefix/lib" -path '*/amberlin/libamberlin_output.so' 2>/dev/null)
if ((${#modules[@]} != 1)); then
    fault "expected one output module at lib/.../amberlin/libamberlin_output.so, found ${#modules[@]}"
elif [[ $(bytes "${modules[0]}" 0 4) != "127 69 76 70" ]]; then
    fault "${modules[0]#"$prefix"/} is not an ELF library"
elif [[ -x $binary ]]; then
    # The installed program finds it from its own place and writes SVG and PDF with it; with it
    # gone, it says so in one line, ends with status 1 and writes nothing.
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/amberlin-output.XXXXXX")
    run() { env -u AMBERLIN_OUTPUT_DIR "$binary" "$@" 2>"$scratch/err"; }
    run --export "$scratch/figure.svg" || fault "the installed program cannot export SVG: $(cat "$scratch/err")"
    grep -q '<svg' "$scratch/figure.svg" 2>/dev/null || fault "the exported SVG holds no drawing"
    run --worksheet "$scratch/sheet.pdf" --angles 30,60 ||
        fault "the installed program cannot write a worksheet: $(cat "$scratch/err")"
    [[ $(head -c 4 "$scratch/sheet.pdf" 2>/dev/null) == %PDF ]] || fault "the worksheet is not a PDF"
    mv "${modules[0]}" "$scratch/module.so"
    run --export "$scratch/missing.svg"
    status=$?
    [[ $status == 1 ]] || fault "without the module, --export SVG ended with status $status, not 1"
    [[ $(wc -l <"$scratch/err") == 1 ]] && grep -q libamberlin_output.so "$scratch/err" ||
        fault "without the module, the refusal is not one line naming it: $(cat "$scratch/err")"
    [[ ! -e $scratch/missing.svg ]] || fault "without the module, a file was written anyway"
    mv "$scratch/module.so" "${modules[0]}"
    rm -rf "$scratch"
fi

# --- The desktop entry ------------------------------------------------------------------------
desktop=$prefix/share/applications/$app_id.desktop
# The value of KEY in the [Desktop Entry] group, empty if it is missing.
entry() {
    awk -v key="$1" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" {
            eq = index($0, "=")
            if (eq > 0 && substr($0, 1, eq - 1) == key) { print substr($0, eq + 1); exit }
        }' "$desktop"
}
if [[ ! -f $desktop ]]; then
    fault "no desktop entry at share/applications/$app_id.desktop"
else
    cmp -s "$desktop" "$source_dir/$app_id.desktop" ||
        fault "the installed desktop entry differs from packaging/$app_id.desktop"
    [[ $(entry Type) == Application ]] || fault "desktop entry: Type is not Application"
    exec_line=$(entry Exec)
    [[ ${exec_line%% *} == amberlin ]] || fault "desktop entry: Exec is '$exec_line', not amberlin"
    [[ $(entry Icon) == "$app_id" ]] || fault "desktop entry: Icon is '$(entry Icon)', not $app_id"
    for key in Name 'Name[ja]' Comment 'Comment[ja]'; do
        [[ -n $(entry "$key") ]] || fault "desktop entry: $key is missing or empty"
    done
    # Japanese text needs bytes outside printable ASCII.
    for key in 'Name[ja]' 'Comment[ja]'; do
        entry "$key" | LC_ALL=C grep -q '[^ -~]' || fault "desktop entry: $key has no Japanese in it"
    done
    categories=";$(entry Categories)"
    for category in Education Math; do
        [[ $categories == *";$category;"* ]] ||
            fault "desktop entry: Categories '$(entry Categories)' lacks $category"
    done
fi

# --- The icons --------------------------------------------------------------------------------
# A PNG file starts with an eight-byte signature, then the IHDR chunk: four bytes of length,
# "IHDR", then the width and the height as big-endian 32-bit numbers.
png_signature="137 80 78 71 13 10 26 10"
for size in "${sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [[ ! -f $icon ]]; then
        fault "no icon at share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        continue
    fi
    if [[ $(bytes "$icon" 0 8) != "$png_signature" || $(bytes "$icon" 12 4) != "73 72 68 82" ]]; then
        fault "the ${size}x${size} icon is not a PNG image"
        continue
    fi
    read -r -a d <<<"$(bytes "$icon" 16 8)"
    width=$(( (d[0] << 24) | (d[1] << 16) | (d[2] << 8) | d[3] ))
    height=$(( (d[4] << 24) | (d[5] << 16) | (d[6] << 8) | d[7] ))
    [[ $width == "$size" && $height == "$size" ]] ||
        fault "the icon in ${size}x${size} is ${width}x${height} pixels"
done

# --- The AppStream metainfo -------------------------------------------------------------------
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [[ ! -f $metainfo ]]; then
    fault "no metainfo at share/metainfo/$app_id.metainfo.xml"
else
    cmp -s "$metainfo" "$source_dir/$app_id.metainfo.xml" ||
        fault "the installed metainfo differs from packaging/$app_id.metainfo.xml"
    grep -q "<component type=\"desktop-application\">" "$metainfo" ||
        fault "metainfo: not a desktop-application component"
    grep -q "<id>$app_id</id>" "$metainfo" || fault "metainfo: the id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fault "metainfo: does not launch $app_id.desktop"
    grep -q "<binary>amberlin</binary>" "$metainfo" || fault "metainfo: does not provide amberlin"
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fault "metainfo: no release entry for version $version"
    for tag in name summary; do
        grep -q "<$tag xml:lang=\"ja\">" "$metainfo" || fault "metainfo: no Japanese $tag"
    done
fi

# --- Nothing that belongs only to the build ---------------------------------------------------
while IFS= read -r -d '' file; do
    relative=${file#"$prefix"/}
    case $relative in
        bin/amberlin | share/* | lib/amberlin/libamberlin_output.so | lib/*/amberlin/libamberlin_output.so) ;;
        *) fault "unexpected file installed: $relative" ;;
    esac
done < <(find "$prefix" \( -type f -o -type l \) -print0)

if ((faults)); then
    echo "$faults fault(s) in the installed tree"
    exit 1
fi
echo "installed tree is complete: program, desktop entry, ${#sizes[@]} icons, metainfo"
