#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from this build, unpacks it into a scratch root as dpkg
# would, and checks what a user gets: the program runs from there, and the
# desktop files, icons and package fields are in place.
set -euo pipefail
build=$1
work=$2
version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/install-deps --package installs it)"
    [ -n "${CI:-}" ] && exit 1
    exit 77
  fi
done

rm -rf "$work"
mkdir -p "$work/root" "$work/home/run"
chmod 700 "$work/home/run"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/memdeck_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single memdeck .deb in $work/out"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = memdeck ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = hamradio ] || fail "Section is $(field Section)"
# The project maintains the package, under a name and an address.
[[ $(field Maintainer) =~ ^memdeck\ [^\<]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] ||
  fail "Maintainer is not the project with an address: $(field Maintainer)"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6serialport6 libudev1 libc6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/memdeck \
  usr/share/applications/memdeck.desktop \
  usr/share/metainfo/io.github.memdeck.memdeck.metainfo.xml \
  usr/share/mime/packages/memdeck.xml \
  usr/share/icons/hicolor/scalable/apps/memdeck.svg \
  usr/share/icons/hicolor/48x48/apps/memdeck.png \
  usr/share/icons/hicolor/256x256/apps/memdeck.png \
  usr/share/icons/hicolor/scalable/mimetypes/application-x-memdeck.svg \
  usr/share/icons/hicolor/16x16/mimetypes/application-x-memdeck.png \
  usr/share/icons/hicolor/256x256/mimetypes/application-x-memdeck.png \
  usr/share/man/man1/memdeck.1.gz \
  usr/bin/memdeck-cli \
  usr/share/man/man1/memdeck-cli.1.gz \
  usr/share/bash-completion/completions/memdeck-cli \
  usr/share/doc/memdeck/examples/memdeck-backup.service \
  usr/share/doc/memdeck/examples/memdeck-backup.timer \
  usr/share/doc/memdeck/copyright \
  usr/share/doc/memdeck/changelog.gz \
  usr/share/memdeck/translations/memdeck_de.qm; do
  [ -f "$work/root/$f" ] || fail "the package lacks /$f"
done
[ -x "$work/root/usr/bin/memdeck" ] || fail "/usr/bin/memdeck is not executable"
# Nothing of the build folder may leak into the installed program.
if command -v readelf >/dev/null && readelf -d "$work/root/usr/bin/memdeck" | grep -q 'R.*PATH'; then
  fail "the installed program carries a run path"
fi

# In its own home, so it neither meets a running memdeck nor touches the user's settings.
out=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" \
  XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_RUNTIME_DIR="$work/home/run" QT_QPA_PLATFORM=offscreen \
  timeout 15 "$work/root/usr/bin/memdeck" --version 2>&1) ||
  fail "memdeck --version from the package ended with $?: $out"
[[ $out == *"memdeck $version"* ]] || fail "memdeck --version said: $out"

# The changelog's newest entry is this version, signed by the maintainer.
top=$(gzip -dc "$work/root/usr/share/doc/memdeck/changelog.gz" | head -n 1)
[[ $top == "memdeck ($version) "* ]] || fail "the changelog starts with: $top"
gzip -dc "$work/root/usr/share/doc/memdeck/changelog.gz" | grep -q "^ -- $(field Maintainer)  " ||
  fail "the changelog's entry is not signed by the Maintainer"

# The manual page is of this version and documents every option --help lists.
gzip -dc "$work/root/usr/share/man/man1/memdeck.1.gz" | grep -q "^\\.TH MEMDECK 1 .* \"memdeck $version\"" ||
  fail "the manual page is not the one of memdeck $version"
help=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  timeout 15 "$work/root/usr/bin/memdeck" --help 2>&1) || fail "memdeck --help ended with $?"
if command -v man >/dev/null; then
  page=$(MANWIDTH=200 man --warnings -l "$work/root/usr/share/man/man1/memdeck.1.gz" 2>&1 |
    sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g')
  options=$(grep -oE '^ +(-[a-zA-Z?], )?--?[a-z][a-z-]*' <<<"$help" | tr ',' '\n' | tr -d ' ')
  [ -n "$options" ] || fail "no options found in --help: $help"
  for option in $options; do
    grep -qF -- "$option" <<<"$page" || fail "the manual page does not document $option"
  done
  for section in OPTIONS FILES SETTINGS "EXIT STATUS"; do
    grep -qx "$section" <<<"$page" || fail "the manual page has no $section section"
  done
fi
# The installed program finds its German catalogue from the user's locale.
german=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=de_DE.UTF-8 \
  QT_QPA_PLATFORM=offscreen timeout 15 "$work/root/usr/bin/memdeck" --help 2>&1) ||
  fail "memdeck --help in German ended with $?"
[[ $german == *"Zu importierende Speicherdateien"* ]] ||
  fail "memdeck --help under LANG=de_DE.UTF-8 is not German: $german"

# The command-line twin runs without a display, and its manual page documents
# every option and every exit status its --help lists.
cli="$work/root/usr/bin/memdeck-cli"
cliout=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" timeout 15 "$cli" --version 2>&1) ||
  fail "memdeck-cli --version from the package ended with $?: $cliout"
[[ $cliout == *"memdeck-cli $version"* ]] || fail "memdeck-cli --version said: $cliout"
clihelp=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" timeout 15 "$cli" --help 2>&1) ||
  fail "memdeck-cli --help ended with $?"
gzip -dc "$work/root/usr/share/man/man1/memdeck-cli.1.gz" |
  grep -q "^\\.TH MEMDECK-CLI 1 .* \"memdeck $version\"" ||
  fail "memdeck-cli's manual page is not the one of memdeck $version"
if command -v man >/dev/null; then
  clipage=$(MANWIDTH=200 man --warnings -l "$work/root/usr/share/man/man1/memdeck-cli.1.gz" 2>&1 |
    sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g')
  clioptions=$(grep -oE '^ +(-[a-zA-Z?], )?--?[a-z][a-z-]*' <<<"$clihelp" | tr ',' '\n' | tr -d ' ')
  for option in $clioptions; do
    grep -qF -- "$option" <<<"$clipage" || fail "memdeck-cli's manual page does not document $option"
  done
  for code in 0 1 2 3 4 5 6 7 130; do
    [[ $clihelp == *"$code "* ]] || fail "memdeck-cli --help does not list exit status $code"
    grep -qE "^ +$code( |$)" <<<"$clipage" || fail "memdeck-cli's manual page lacks exit status $code"
  done
fi
# It finds the desktop's German catalogue where the desktop does.
clide=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=de_DE.UTF-8 \
  timeout 15 "$cli" --help 2>&1) || fail "memdeck-cli --help in German ended with $?"
[[ $clide == *"Befehle:"* ]] || fail "memdeck-cli --help under LANG=de_DE.UTF-8 is not German: $clide"
bash -n "$work/root/usr/share/bash-completion/completions/memdeck-cli" ||
  fail "the bash completion is not valid bash"
# The example units are clean to systemd, run against the packaged program
# and its manual page.
if command -v systemd-analyze >/dev/null; then
  units="$work/units"
  mkdir -p "$units" "$work/man/man1"
  cp "$work/root/usr/share/man/man1/memdeck-cli.1.gz" "$work/man/man1/"
  for unit in memdeck-backup.service memdeck-backup.timer; do
    sed "s|/usr/bin/memdeck-cli|$cli|" "$work/root/usr/share/doc/memdeck/examples/$unit" >"$units/$unit"
  done
  verify=$(cd "$units" && MANPATH="$work/man" XDG_RUNTIME_DIR="$work/home/run" \
    systemd-analyze --user verify ./memdeck-backup.service ./memdeck-backup.timer 2>&1) ||
    fail "systemd-analyze verify of the example units: $verify"
  [ -z "$verify" ] || fail "systemd-analyze verify of the example units said: $verify"
fi

echo "$(basename "$deb"): runs from the package, says $out; its manual page documents" \
  "$(wc -w <<<"$options") options"
