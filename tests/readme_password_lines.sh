#!/usr/bin/env bash
# Runs the README's two lines that set a password, as they are written there: the teacher's
# into a home of the test's own, the administrator's with /etc/xdg moved into the test's
# folder and sudo standing aside. Usage: readme_password_lines.sh README.md
set -euo pipefail
readme=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The one shell line of a ```bash block that writes the given file.
line_writing() {
    awk -v file="$1" '/^```bash$/ {inside = 1; next} /^```$/ {inside = 0} inside && index($0, file) {print}' "$readme"
}
teacher=$(line_writing '~/.config/Amberlin/amberlin.ini')
admin=$(line_writing '/etc/xdg/Amberlin/amberlin.ini')
[ "$(printf '%s\n' "$teacher" | wc -l)" -eq 1 ] && [ -n "$teacher" ] || { echo "FAIL: no single teacher's line in $readme"; exit 1; }
[ "$(printf '%s\n' "$admin" | wc -l)" -eq 1 ] && [ -n "$admin" ] || { echo "FAIL: no single administrator's line in $readme"; exit 1; }
admin=${admin//\/etc\/xdg/$work/etc/xdg}

failures=0
check() {
    if [ "$2" = "$3" ]; then echo "PASS: $1"; else echo "FAIL: $1: got '$2', expected '$3'"; failures=$((failures + 1)); fi
}

# Runs a line in a fresh bash with the given standard input and a home of its own.
run_line() {
    local line=$1 input=$2
    rm -rf "$work/home" "$work/etc"
    mkdir -p "$work/home"
    printf '%s' "$input" | HOME="$work/home" bash -c "sudo() { \"\$@\"; }; $line" > /dev/null 2> "$work/stderr" || true
}

# sha256sum of "sankaku" and of " a b " (blanks kept), written out by hand.
sankaku='[readout]
passwordSha256=2f9f42a84e07eda5b59a8f48fe57c402c27dfd3c10ebee1ce36e5b5db702436c'
blanks='[readout]
passwordSha256=31f3d5f3288a0017755536ca6b2e8c2659f9be9ce1cadc013dc216ac6d39c143'

for who in teacher admin; do
    if [ "$who" = teacher ]; then
        line=$teacher; file="$work/home/.config/Amberlin/amberlin.ini"
    else
        line=$admin; file="$work/etc/xdg/Amberlin/amberlin.ini"
    fi
    run_line "$line" $'sankaku\n'
    check "$who: the digest of the new password" "$(cat "$file" 2>/dev/null)" "$sankaku"
    run_line "$line" $' a b \n'
    check "$who: blanks around the password are kept" "$(cat "$file" 2>/dev/null)" "$blanks"
    run_line "$line" $'\n'
    check "$who: an empty password writes nothing" "$(find "$work/home" "$work/etc" -type f 2>/dev/null | wc -l)" 0
    check "$who: an empty password is refused aloud" "$(grep -c 'Refused' "$work/stderr")" 1
done

[ "$failures" -eq 0 ]
