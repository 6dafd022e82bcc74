#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Scoop Studio
# SPDX-License-Identifier: MIT
# The Debian copyright file (machine-readable format 1.0) made from the source tree's
# .reuse/dep5: its header (with the package's own comment instead of the tree's), its Files
# paragraphs as they stand, and the text of every licence they name from LICENSES/ (CC0-1.0
# points to Debian's common licences instead). debian/copyright and the copyright file the
# build installs are both this output.
#   make-copyright.sh DEP5 COMMENT_FILE LICENSES_DIR   the file, on standard output
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 DEP5 COMMENT_FILE LICENSES_DIR" >&2; exit 2; }
dep5="$1" comment="$2" licenses="$3"

# A text as the continuation lines of a field: a space before each line, " ." for a blank.
fold() {
    sed -e 's/[[:space:]]*$//' -e 's/^$/./' -e 's/^/ /' "$1"
}

# The header: the first paragraph's fields but its Comment.
awk 'NF == 0 { exit } /^Comment:/ { skip = 1; next } skip && /^ / { next } { skip = 0; print }' "$dep5"
echo "Comment:"
fold "$comment"
# The Files paragraphs, as dep5 has them; CC0-1.0's text is in Debian's common licences.
awk 'BEGIN { RS = ""; ORS = "\n" } NR > 1 {
        printf "\n%s\n", $0
        if ($0 ~ /\nLicense: CC0-1\.0$/)
            print " On Debian systems, the complete text of the CC0 1.0 Universal licence can be found in\n /usr/share/common-licenses/CC0-1.0."
    }' "$dep5"
# Every other licence named, once, with its text.
for name in $(sed -n 's/^License: //p' "$dep5" | awk '!seen[$0]++'); do
    [ "$name" = CC0-1.0 ] && continue
    [ -f "$licenses/$name.txt" ] || { echo "$0: no text for $name in $licenses" >&2; exit 1; }
    printf '\nLicense: %s\n' "$name"
    fold "$licenses/$name.txt"
done
