#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf (with FreeType) and SDL2_mixer for the browser from Debian's own
# source packages, as static libraries installed under one prefix. The prefix is keyed by the
# versions of the source packages and by this script (its options), so a second build finds it
# and returns at once. They are built for size (-Oz) with only what the game uses: SDL without
# joysticks, haptics, sensors or power; SDL_image with PNG and SVG only; SDL_mixer with no
# codec (the game plays raw sound it made itself); FreeType with TrueType fonts only.
# Usage: build-deps.sh DEPS_DIR   (prints the prefix on its last line)
set -euo pipefail
deps="$(realpath -m "$1")"
mkdir -p "$deps"

say() { echo "web-deps: $*" >&2; }
die() { echo "web-deps: error: $*" >&2; exit 1; }

# apt's lists are the system's: changed as root.
as_root() { if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi; }

SOURCES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)

# Debian's source lists, next to the system's binary ones: a deb-src copy of each deb822 file.
ensure_deb_src() {
    local list=/etc/apt/sources.list.d/scoop-web-src.sources
    if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then return 0; fi
    say "adding Debian source lists ($list) and updating apt"
    local tmp
    tmp="$(mktemp)"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        [ "$f" = "$list" ] && continue
        grep -q 'debian' "$f" || continue
        sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
        echo >>"$tmp"
    done
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb[[:space:]]+[^[:space:]]*debian' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' \
            >"${tmp}.list" || true
    fi
    [ -s "$tmp" ] || [ -s "${tmp}.list" ] || die "found no Debian apt sources to copy as deb-src"
    if [ -s "$tmp" ]; then as_root install -m 644 "$tmp" "$list"; fi
    if [ -s "${tmp}.list" ]; then
        as_root install -m 644 "${tmp}.list" /etc/apt/sources.list.d/scoop-web-src.list
    fi
    rm -f "$tmp" "${tmp}.list"
    as_root apt-get update -qq || die "apt-get update failed"
    apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1 ||
        die "apt still finds no source package for libsdl2 (check the deb-src lists)"
}

# The version apt would fetch for a source package.
source_version() {
    apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'
}

ensure_deb_src
key=""
for s in "${SOURCES[@]}"; do
    v="$(source_version "$s")"
    [ -n "$v" ] || die "no source version found for $s"
    key+="$s-$v;"
done
key+="$(sha1sum <"${BASH_SOURCE[0]}")"
key="$(echo "$key" | sha1sum | cut -c1-12)"
prefix="$deps/prefix-$key"
if [ -f "$prefix/.complete" ]; then
    say "cached: $prefix"
    echo "$prefix"
    exit 0
fi

src="$deps/src-$key"
rm -rf "$src" "$prefix"
mkdir -p "$src" "$prefix"
say "fetching sources: ${SOURCES[*]}"
(cd "$src" && apt-get source -qq --download-only "${SOURCES[@]}" >/dev/null) ||
    die "apt-get source failed"
(cd "$src" && for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done) ||
    die "unpacking the sources failed (is dpkg-dev installed?)"

srcdir() { find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 8 ] && jobs=8

# One CMake project, configured for emscripten and installed into the prefix.
cmake_build() {
    local name="$1" dir="$2"
    shift 2
    say "building $name"
    local b="$src/build-$name"
    emcmake cmake -S "$dir" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_C_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$b.log" 2>&1 ||
        { tail -30 "$b.log" >&2; die "configuring $name failed (log: $b.log)"; }
    cmake --build "$b" -j "$jobs" >>"$b.log" 2>&1 ||
        { tail -30 "$b.log" >&2; die "building $name failed (log: $b.log)"; }
    cmake --install "$b" >>"$b.log" 2>&1 || die "installing $name failed (log: $b.log)"
}

cmake_build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
# FreeType's modules for the labels' one TrueType font: its outlines (sfnt, truetype), their
# hinting (the font's own or the autofitter's) and the anti-aliased rasteriser. Fonts of other
# kinds, bitmap fonts, variable fonts and the other rasterisers are left out.
ft="$(srcdir freetype)"
cat >"$ft/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
sed -i -e 's|^#define TT_CONFIG_OPTION_GX_VAR_SUPPORT|/* #undef TT_CONFIG_OPTION_GX_VAR_SUPPORT */|' \
    -e 's|^#define TT_CONFIG_OPTION_BDF|/* #undef TT_CONFIG_OPTION_BDF */|' \
    -e 's|^#define FT_CONFIG_OPTION_USE_LZW|/* #undef FT_CONFIG_OPTION_USE_LZW */|' \
    -e 's|^#define FT_CONFIG_OPTION_USE_ZLIB|/* #undef FT_CONFIG_OPTION_USE_ZLIB */|' \
    "$ft/include/freetype/config/ftoption.h"
cmake_build freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build sdl2-image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
cmake_build sdl2-ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
cmake_build sdl2-mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF

for lib in libSDL2.a libSDL2_image.a libSDL2_ttf.a libSDL2_mixer.a libfreetype.a; do
    [ -f "$prefix/lib/$lib" ] || die "$lib was not installed into $prefix/lib"
done
touch "$prefix/.complete"
rm -rf "$src"
say "built: $prefix"
echo "$prefix"
