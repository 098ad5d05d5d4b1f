#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop and Debian expect:
# the desktop entry, the AppStream metainfo, the icons and the manual page by Debian's own
# checkers, the program run from the prefix, and the CPack package by lintian. Any error or
# warning of a checker fails the test; its notes and hints are shown.
#
#   check_install.sh BUILD_FOLDER SOURCE_FOLDER VERSION PRINT_TO_PDF
set -euo pipefail
build=$1
source=$2
version=$3
print_to_pdf=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install: $*" >&2; exit 1; }
# Shows a checker's report and fails when a line of it is an error or a warning.
judge() {  # name, pattern of an error or warning line, report
  [ -z "$3" ] || printf '%s:\n%s\n' "$1" "$3"
  if grep -Eq "$2" <<<"$3"; then fail "$1 reports errors or warnings"; fi
}
id=io.github.numerant.Numerant
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

installed=(bin/numerant "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  share/man/man1/numerant.1.gz share/doc/numerant/copyright share/doc/numerant/changelog.Debian.gz
  share/lintian/overrides/numerant)
for size in 32 64 128 256; do installed+=("share/icons/hicolor/${size}x$size/apps/numerant.png"); done
for file in "${installed[@]}"; do [ -f "$prefix/$file" ] || fail "$file is not installed"; done

report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $report"
judge desktop-file-validate 'error|warning' "$report"
grep -qx 'Exec=numerant' "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not run numerant"
grep -qx 'Icon=numerant' "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not show the icon"

# The whole tree: the metainfo, and the desktop entry and icon it names.
report=$(appstreamcli validate-tree --no-net --strict --pedantic "$prefix" 2>&1) || { echo "$report"; fail "appstreamcli validate-tree failed"; }
judge "appstreamcli validate-tree" '^ *[EW]: ' "$report"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml")
[ "$release" = "$version" ] || fail "the metainfo's release is $release, not $version"
shot=$(sed -n 's|.*<image[^>]*>.*/dist/\([^<]*\)</image>.*|\1|p' "$prefix/share/metainfo/$id.metainfo.xml")
[ -f "$source/dist/$shot" ] || fail "the metainfo's screenshot $shot is not in dist/"
read -r width height < <(identify -format '%w %h\n' "$source/dist/$shot")
grep -q "width=\"$width\" height=\"$height\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not give the screenshot's size, $width x $height"

# The emblem at its own size, and the larger icons its pixels repeated.
emblem=$prefix/share/icons/hicolor/32x32/apps/numerant.png
compare -metric AE "$source/resources/AppIcon.xpm" "$emblem" null: 2>/dev/null ||
  fail "the 32 x 32 icon is not the emblem"
for size in 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/numerant.png
  [ "$(identify -format '%w %h' "$icon")" = "$size $size" ] || fail "the $size icon has another size"
  convert "$emblem" -sample "${size}x$size" "$work/sampled.png"
  compare -metric AE "$work/sampled.png" "$icon" null: 2>/dev/null ||
    fail "the $size x $size icon is not the emblem pixel for pixel"
done

report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/man1/numerant.1.gz" 2>&1 >/dev/null)
judge "man --warnings" '.' "$report"
for option in --help --version --import --export; do
  zgrep -q -- "\\\\-\\\\-${option#--}" "$prefix/share/man/man1/numerant.1.gz" || fail "the manual page does not tell $option"
done

module=$(find "$prefix" -name libnumerant_print.so)
[ -n "$module" ] || fail "the print module is not installed"
# The program looks for it in the folder that it names from its own (a text of 16-bit characters).
folder=$(strings -e l "$prefix/bin/numerant" | grep -m1 -x '[./a-z0-9_-]*/numerant/modules' || true)
[ -n "$folder" ] && [ "$(dirname "$module")" -ef "$prefix/bin/$folder" ] ||
  fail "the print module is not where the program looks for it ($folder)"
# A program of the build beside the installed one prints through the module that it finds there,
# as "Print..." does; it is taken away again before the tree is packaged.
cp "$print_to_pdf" "$prefix/bin/print_to_pdf"
printed=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/print_to_pdf" "$work/printed.pdf") ||
  { rm -f "$prefix/bin/print_to_pdf"; fail "printing from the installed tree failed: $printed"; }
rm -f "$prefix/bin/print_to_pdf"
loaded=$(sed -n 's/^module: //p' <<<"$printed")
[ -n "$loaded" ] && [ "$loaded" -ef "$module" ] || fail "printing did not load the installed module: $printed"
[ -s "$work/printed.pdf" ] && [ "$(head -c 5 "$work/printed.pdf")" = "%PDF-" ] ||
  fail "printing from the installed tree wrote no PDF"
said=$("$prefix/bin/numerant" --version)
[ "$said" = "numerant $version" ] || fail "the installed program says '$said'"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
package=$(ls "$work"/package/*.deb)
[ "$(dpkg-deb -f "$package" Version)" = "$version-1" ] || fail "the package's version is not $version-1"
[ "$(zcat "$prefix/share/doc/numerant/changelog.Debian.gz" | sed -n '1s/.*(\(.*\)).*/\1/p')" = "$version-1" ] ||
  fail "the changelog's newest entry is not $version-1"
# The package holds what was installed, under /usr.
(cd "$prefix" && find . -type f | sed 's|^\.|./usr|') | sort >"$work/expected"
dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/packaged"
diff "$work/expected" "$work/packaged" || fail "the package does not hold what was installed"
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$package" \
  >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian failed"; }
judge lintian '^[EW]: ' "$(grep -v '^running with root privileges' "$work/lintian.log" || true)"
echo "install: every check passed"
