#!/usr/bin/env bash
# Draws setup's icon and writes it as one icon file of twelve images: 16, 24,
# 32, 48, 128 and 256 pixels, each in 8-bit (palette, with a transparency
# mask) and 32-bit (alpha) colour. ImageMagick renders the images; this script
# writes the icon directory around them.
# Usage: make-icon.sh OUTPUT.ico [CONVERT]
set -euo pipefail
out=$1
convert=${2:-convert}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Artwork: a rounded blue square with a white tick.
"$convert" -size 256x256 xc:none \
  \( -size 232x232 gradient:'#3a78c9-#17386b' \) -geometry +12+12 -compose over -composite \
  \( -size 256x256 xc:black -fill white -draw 'roundrectangle 12,12 243,243 40,40' \) \
  -alpha off -compose copy_opacity -composite \
  -fill none -stroke white -strokewidth 26 -draw 'stroke-linejoin round stroke-linecap round polyline 62,132 108,180 194,80' \
  -depth 8 "$work/master.png"

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
size_of() { stat -c %s "$1"; }

# The image data of a one-image icon file: all but its 6-byte header and
# 16-byte directory entry.
image_of_icon() { tail -c +23 "$1"; }

# 32-bit: ImageMagick writes the alpha channel itself.
image_32() {
  local s=$1
  "$convert" "$work/master.png" -resize "${s}x${s}" "ico:$work/one.ico"
  image_of_icon "$work/one.ico" > "$work/img-$s-32"
}

# 8-bit: a palette image with an all-clear mask from ImageMagick, whose mask we
# replace by the transparent pixels (1 bits, rows bottom-up, each row a
# multiple of 32 bits).
image_8() {
  local s=$1 row=$(( (s + 31) / 32 * 4 ))
  "$convert" "$work/master.png" -resize "${s}x${s}" -background black -alpha remove -alpha off \
    -colors 256 -type Palette "bmp3:$work/pal.bmp"
  "$convert" "$work/pal.bmp" "ico:$work/one.ico"
  image_of_icon "$work/one.ico" > "$work/colour"
  head -c $(( $(size_of "$work/colour") - row * s )) "$work/colour" > "$work/img-$s-8"
  "$convert" "$work/master.png" -resize "${s}x${s}" -alpha extract -threshold 50% \
    -background white -extent "$((row * 8))x${s}" -flip "pbm:$work/mask.pbm"
  tail -c $((row * s)) "$work/mask.pbm" >> "$work/img-$s-8"
}

# 256 pixels: PNG images, as the icon format allows at that size.
image_256() {
  "$convert" "$work/master.png" "png32:$work/img-256-32"
  "$convert" "$work/master.png" -channel A -threshold 50% +channel -colors 255 "png8:$work/img-256-8"
}

images=()
for s in 16 24 32 48 128; do
  image_8 "$s"; image_32 "$s"
  images+=("$s 8" "$s 32")
done
image_256
images+=("256 8" "256 32")

{
  le16 0; le16 1; le16 ${#images[@]}
  offset=$((6 + 16 * ${#images[@]}))
  for entry in "${images[@]}"; do
    read -r s bits <<<"$entry"
    bytes=$(size_of "$work/img-$s-$bits")
    dim=$((s == 256 ? 0 : s))
    printf "\\x$(printf %02x $dim)\\x$(printf %02x $dim)\\x00\\x00"
    le16 1; le16 "$bits"; le32 "$bytes"; le32 "$offset"
    offset=$((offset + bytes))
  done
  for entry in "${images[@]}"; do
    read -r s bits <<<"$entry"
    cat "$work/img-$s-$bits"
  done
} > "$out.tmp"
mv "$out.tmp" "$out"
