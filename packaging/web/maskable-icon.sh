#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Scoop Studio
# SPDX-License-Identifier: MIT
# The home-screen app's maskable icon: the game's icon with its tile's colour to every edge
# and the emblem in the middle 80 %, so a phone's mask (circle, squircle) never cuts it.
#   maskable-icon.sh ICON_SVG SIZE OUT_PNG
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 ICON_SVG SIZE OUT_PNG" >&2; exit 2; }
svg="$(sed -e 's|viewBox="0 0 256 256"|viewBox="-32 -32 320 320"|' \
    -e 's|<rect x="8" y="8" width="240" height="240" rx="52"[^>]*/>|<rect x="-32" y="-32" width="320" height="320" fill="url(#tile)"/>|' "$1")"
case "$svg" in
    *'viewBox="-32 -32 320 320"'*'<rect x="-32" y="-32" width="320" height="320"'*) ;;
    *) echo "$0: $1 no longer has the 256 viewBox and rounded tile this expects" >&2; exit 1 ;;
esac
printf '%s\n' "$svg" | rsvg-convert -w "$2" -h "$2" -o "$3"
