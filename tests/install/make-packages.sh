#!/bin/sh
# Makes this build's Debian packages into OUT (gzip: much quicker to make than
# the release's xz, and read the same way) for the install tests.
#   make-packages.sh BUILD_DIR OUT_DIR
set -e
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cd "$build"
cpack -G DEB -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
rm -rf "$out/_CPack_Packages"
ls -l "$out"/*.deb
