#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of this build into a folder of its own with CPack, and checks its
# name, its control fields and its file list.
#   DebianPackage.sh BUILD-DIR WORK-DIR VERSION
set -euo pipefail
build=$1 work=$2 version=$3
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev cpack:cmake; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "SKIPPED: ${tool%%:*} is not installed (apt-get install ${tool#*:}, or run scripts/install-deps)"
    exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work"
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
deb=$work/quillfern_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { fail "no $deb; made: $(ls "$work")"; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == quillfern ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == utils ]] || fail "Section: $(field Section)"
[[ $(field Priority) == optional ]] || fail "Priority: $(field Priority)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[[ -n $(field Homepage) ]] || fail "no Homepage"
# Computed from the programs (shlibdeps): Qt's libraries and the C library, with versions.
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libstdc++6; do
  [[ ", $depends" == *", $lib (>= "* ]] || fail "Depends lacks $lib with a version: $depends"
done
description=$(field Description)
[[ $(head -n1 <<<"$description") == "batch renamer for files and folders" ]] || fail "synopsis: $(head -n1 <<<"$description")"
(($(wc -l <<<"$description") > 3)) || fail "no long description"

listing=$(dpkg-deb --contents "$deb")
files=$(awk '{print $NF}' <<<"$listing" | sed 's|^\./|/|')
for path in \
  /usr/bin/quillfern /usr/bin/quillfern-cli \
  /usr/share/applications/io.quillfern.quillfern.desktop \
  /usr/share/metainfo/io.quillfern.quillfern.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/quillfern.svg /usr/share/icons/hicolor/48x48/apps/quillfern.png \
  /usr/share/man/man1/quillfern.1.gz /usr/share/man/man1/quillfern-cli.1.gz \
  /usr/share/bash-completion/completions/quillfern-cli \
  /usr/share/kio/servicemenus/io.quillfern.quillfern.desktop \
  /usr/share/nemo/actions/io.quillfern.quillfern.nemo_action \
  /usr/share/file-manager/actions/io.quillfern.quillfern.desktop \
  /usr/share/doc/quillfern/copyright /usr/share/doc/quillfern/changelog.gz \
  /usr/share/quillfern/translations/quillfern_de.qm /usr/share/quillfern/translations/quillfern_fr.qm; do
  grep -qxF "$path" <<<"$files" || fail "not in the package: $path"
done
outside=$(grep -vE '^/(usr/)?$|^/usr/' <<<"$files" || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
owners=$(awk '{print $2}' <<<"$listing" | sort -u)
[[ $owners == root/root ]] || fail "owners other than root: $owners"
# Programs stripped, executables 0755, everything else 0644.
bad_modes=$(awk '$1 !~ /^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--)$/ {print $1, $NF}' <<<"$listing")
[[ -z $bad_modes ]] || fail "unusual modes: $bad_modes"
mkdir "$work/unpacked"
dpkg-deb --extract "$deb" "$work/unpacked"
for program in quillfern quillfern-cli; do
  ! readelf -S "$work/unpacked/usr/bin/$program" 2>/dev/null | grep -q '\.debug_info' || fail "$program is not stripped"
done
# Debian's own checker, where it is installed: no error (its warnings are printed for the reader).
if command -v lintian >/dev/null; then
  report=$(lintian --no-cfg "$deb" 2>/dev/null || true)
  [[ -n $report ]] && echo "$report"
  ! grep -q '^E:' <<<"$report" || fail "lintian reports errors"
fi
((failed == 0)) && echo "$(basename "$deb"): control fields and file list as expected"
exit $failed
