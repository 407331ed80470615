#!/usr/bin/env bash
# render-help-page.sh <file.chm> <page.html> <out.png>
# Draws one page of a compiled help file as a picture: the help file is
# unpacked with chmls and the page rendered with wkhtmltoimage, under Xvfb
# when there is no display. For looking at the help as a reader sees it.
set -euo pipefail
chm="$1" page="$2" out="$3"
# The renderer is large and only this look at the help needs it, so the
# build's install script leaves it out.
command -v wkhtmltoimage >/dev/null || { echo "render-help-page.sh needs wkhtmltoimage (Debian package wkhtmltopdf)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmls extractall "$chm" "$work" >/dev/null 2>&1
[ -f "$work/$page" ] || { echo "$chm has no $page" >&2; exit 1; }
export XDG_RUNTIME_DIR="$work"  # private to this run, as Qt wants it
render=(wkhtmltoimage --quiet --enable-local-file-access --disable-javascript --width 640 "$work/$page" "$out")
if [ -n "${DISPLAY:-}" ]; then "${render[@]}"; else xvfb-run -a "${render[@]}"; fi
echo "$out"
