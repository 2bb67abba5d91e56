#!/usr/bin/env bash
# Builds the Debian package with scripts/package and checks it as apt and Debian would: its
# control fields (Depends worked out from the libraries, naming Qt's widgets library), that it
# carries exactly what `cmake --install` installs, owned by root with plain permissions, that
# its program runs without a display, and that lintian finds no error (its other findings are
# printed). CI runs it after the test suites.
set -uo pipefail
cd "$(dirname "$0")/../.."
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

deb=$(scripts/package | tail -1) && [ -f "$deb" ] || {
    echo "FAIL: scripts/package made no package" >&2
    exit 1
}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zervane-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
field() { dpkg-deb --field "$deb" "$1"; }

# The control fields.
dpkg-deb --extract "$deb" "$scratch/deb"
version_line=$(env -i "$scratch/deb/usr/bin/zervane" --version) || fail "the packaged zervane --version failed"
[ "$(field Package)" = zervane ] || fail "Package: $(field Package)"
[ "$version_line" = "zervane $(field Version)" ] ||
    fail "Version: $(field Version), but the program says '$version_line'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$deb" = "build/package/zervane_$(field Version)_$(field Architecture).deb" ] || fail "file name $deb"
depends=$(field Depends)
[[ ", $depends" =~ ,\ libqt6widgets6( |,|$) ]] || fail "Depends names no Qt widgets library: $depends"
[[ ", $depends" =~ ,\ libc6( |,|$) ]] || fail "Depends names no C library: $depends"
[ -n "$(field Section)" ] || fail "no Section"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[ -n "$(head -1 <<<"$description")" ] || fail "no short description"
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "no long description"

# The package's files are those that `cmake --install` installs under /usr.
DESTDIR="$scratch/installed" cmake --install build/release --prefix /usr >/dev/null ||
    fail "cmake --install"
(cd "$scratch/installed" && find . -type f | sort) >"$scratch/installed.list"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$scratch/packaged.list"
diff -u "$scratch/installed.list" "$scratch/packaged.list" >&2 ||
    fail "the package's files differ from those installed (- installed only, + packaged only)"
dpkg-deb --contents "$deb" | awk '$2 != "root/root" { print }' | grep . >&2 &&
    fail "files not owned by root"
dpkg-deb --contents "$deb" | awk '$1 !~ /^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--)$/ { print }' | grep . >&2 &&
    fail "files with unusual permissions"

# lintian: no error; every other finding is shown for the record.
lintian_output=$(lintian --display-info --fail-on error "$deb" 2>&1)
lintian_status=$?
grep -v '^running with root privileges' <<<"$lintian_output" | sed 's/^/lintian: /'
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

[ "$failures" -eq 0 ] && echo "package: $deb, Depends: $depends; all checks pass"
exit $((failures > 0))
