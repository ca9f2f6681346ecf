#!/usr/bin/env bash
# Draws the options program's images into OUT_DIR with ImageMagick: shapes
# only, no fonts, so the build needs nothing but ImageMagick itself.
#   logo.bmp      the dialog's logo, 94 x 94 at 8 bits per pixel
#   banner.bmp    the second bitmap
#   logo.png      the PNG image
#   verbaconf.ico the program's icon (48, 32, 16); small.ico the small one (16)
set -euo pipefail
out=${1:?usage: make-images.sh OUT_DIR}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A "T" over a Greek lambda on a blue-to-teal field, drawn at 4x and reduced.
convert -size 376x376 gradient:'#1d3557-#2a9d8f' \
  -fill none -stroke '#e9c46a' -strokewidth 24 -draw "stroke-linejoin round polyline 196,304 266,112 336,304" \
  -stroke none -fill white \
  -draw "roundrectangle 44,64 236,104 10,10" -draw "roundrectangle 120,64 160,316 10,10" \
  -fill none -stroke '#f1faee' -strokewidth 10 -draw "roundrectangle 12,12 364,364 36,36" \
  "$tmp/logo-large.png"

convert "$tmp/logo-large.png" -resize 94x94 -dither None -colors 256 -type Palette BMP3:"$out/logo.bmp"
convert "$tmp/logo-large.png" -resize 256x256 -depth 8 -strip -define png:exclude-chunks=date,time "$out/logo.png"
convert "$tmp/logo-large.png" -define icon:auto-resize=48,32,16 "$out/verbaconf.ico"
convert "$tmp/logo-large.png" -define icon:auto-resize=16 "$out/small.ico"
convert -size 164x48 gradient:'#2a9d8f-#1d3557' -rotate 90 -resize 164x48\! \
  -fill '#e9c46a' -draw "circle 24,24 24,8" -type TrueColor BMP3:"$out/banner.bmp"

# The dialog's static sizes itself to the logo: refuse anything but 94 x 94 x 8.
read -r width height _ <<<"$(od -An -j18 -N8 -t d4 "$out/logo.bmp")"
bits=$(od -An -j28 -N2 -t u2 "$out/logo.bmp" | tr -d ' ')
if [ "$width" != 94 ] || [ "$height" != 94 ] || [ "$bits" != 8 ]; then
  echo "make-images: logo.bmp is ${width}x${height} at $bits bits, not 94x94 at 8" >&2
  exit 1
fi
