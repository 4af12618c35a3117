#!/usr/bin/env bash
# Renders the application icon's PNG sizes from vtmessenger.svg (needs rsvg-convert, Debian
# package librsvg2-bin). The PNGs are committed, so a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" vtmessenger.svg -o "${size}x${size}/vtmessenger.png"
done
