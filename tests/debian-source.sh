#!/usr/bin/env bash
# The Debian source package (debian/) agrees with the rest of the tree:
# - debian/copyright is what packaging/make-copyright.sh makes of .reuse/dep5 now;
# - one maintainer: debian/control's, the newest changelog entry's and dep5's contact;
# - debian/rules configures with the package preset's settings (CMakePresets.json), less the
#   two that debhelper passes itself (build type None, prefix /usr);
# - every autopkgtest named in debian/tests/control is an executable script.
#   debian-source.sh SOURCE_DIR
set -uo pipefail
src="$1"
failed=0
fail() {
    echo "$*"
    failed=1
}

made="$(bash "$src/packaging/make-copyright.sh" "$src/.reuse/dep5" \
    "$src/packaging/copyright-comment.txt" "$src/LICENSES")" || fail "make-copyright.sh failed"
if [ "$made" != "$(cat "$src/debian/copyright")" ]; then
    fail "debian/copyright is not what .reuse/dep5 makes; make it again with:"
    echo "    bash packaging/make-copyright.sh .reuse/dep5 packaging/copyright-comment.txt LICENSES >debian/copyright"
fi

control="$(sed -n 's/^Maintainer: //p' "$src/debian/control")"
changelog="$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$src/debian/changelog" | head -1)"
contact="$(sed -n 's/^Upstream-Contact: //p' "$src/.reuse/dep5")"
[ -n "$control" ] || fail "debian/control has no Maintainer"
[ "$control" = "$changelog" ] || fail "maintainer: control '$control', changelog '$changelog'"
[ "$control" = "$contact" ] || fail "maintainer: control '$control', .reuse/dep5 '$contact'"
case "$control" in
    *example* | *invalid* | *localhost* | *noreply*) fail "the maintainer is a placeholder: $control" ;;
esac

preset="$(python3 - "$src/CMakePresets.json" <<'PY'
import json, sys
presets = json.load(open(sys.argv[1]))["configurePresets"]
package = next(p for p in presets if p["name"] == "package")
own = {"CMAKE_BUILD_TYPE": "None", "CMAKE_INSTALL_PREFIX": "/usr"}  # debhelper's own
for key, value in sorted(package["cacheVariables"].items()):
    if own.get(key) == value:
        continue
    print(f"-D{key}={value}")
PY
)"
rules="$(grep -oE -- '-D[A-Z_]+=[^ \\]+' "$src/debian/rules" | sort)"
if [ "$preset" != "$rules" ]; then
    fail "debian/rules does not configure with the package preset's settings:"
    diff <(echo "$preset") <(echo "$rules") | sed 's/^/    /'
fi
grep -q -- '--buildsystem=cmake' "$src/debian/rules" || fail "debian/rules does not build with cmake"

for t in $(sed -n 's/^Tests: //p' "$src/debian/tests/control"); do
    [ -x "$src/debian/tests/$t" ] || fail "autopkgtest $t is not an executable debian/tests/$t"
done
[ "$(cat "$src/debian/source/format")" = "3.0 (native)" ] || fail "debian/source/format"
exit "$failed"
