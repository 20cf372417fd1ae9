#!/usr/bin/env bash
# The zip and the MSI read back, without installing them. Every file in both carries the
# build's source date. In the MSI's File table a file with a version resource has that
# version and language, is checked against its header's checksum and has no hash, so that
# Windows Installer compares it by version and a repair replaces a damaged one; every other
# file has a hash. The exe is such a file, with the product's version as its first three
# parts, and is the same exe as in the zip. The zip's README.txt is UTF-8 with a byte-order
# mark and CR LF line ends.
# Usage: packages_test.sh WINDRES PACKAGE.zip PACKAGE.msi SOURCE_DATE_FILE
set -euo pipefail
windres=$1
zip=$2
msi=$3
source_date=$(cat "$4")

# shellcheck source=../../testing/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../testing/processes.sh"
# shellcheck source=pe_resources.sh
source "$(dirname "${BASH_SOURCE[0]}")/pe_resources.sh"

for tool in msiinfo gcab zipinfo unzip; do
    command -v "$tool" >/dev/null || skip "no $tool to read the packages with (scripts/setup test installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both formats keep a time to two seconds, written as in UTC.
dos_time=$((source_date - source_date % 2))
cab_date=$(date -u -d "@$dos_time" '+%Y-%m-%d %H:%M:%S')
zip_date=$(date -u -d "@$dos_time" '+%Y%m%d.%H%M%S')

# rows TABLE: the MSI table's rows, tab-separated, without msiinfo's three header lines.
rows() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }

# The zip.
TZ=UTC zipinfo -T "$zip" >"$work/zip.list" || fail "cannot list $zip"
entries=$(awk '/^-/ { print $7, $8 }' "$work/zip.list")
[ -n "$entries" ] || fail "no files listed in $zip"
while read -r date name; do
    [ "$date" = "$zip_date" ] || fail "$name in the zip is dated $date, not $zip_date"
done <<<"$entries"
log "zip: $(wc -l <<<"$entries") files, all dated $cab_date UTC"

# Its README.txt: UTF-8 that every Notepad reads as such, so it starts with the byte-order
# mark, and Windows' line ends.
unzip -p "$zip" README.txt >"$work/README.txt" || fail "no README.txt in $zip"
[ "$(head -c 3 "$work/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "README.txt does not start with UTF-8's byte-order mark"
iconv -f UTF-8 -t UTF-8 "$work/README.txt" >/dev/null 2>&1 || fail "README.txt is not UTF-8"
! grep -qv $'\r$' "$work/README.txt" || fail "README.txt has a line not ended by CR LF"
log "README.txt: UTF-8 with a byte-order mark, CR LF line ends"

# The MSI's cabinet, its files named by their File table keys.
mapfile -t cabinets < <(rows Media | cut -f4)
if [ ${#cabinets[@]} -ne 1 ] || [[ ${cabinets[0]} != '#'* ]]; then
    fail "the MSI has not one cabinet inside it: ${cabinets[*]}"
fi
msiinfo extract "$msi" "${cabinets[0]#\#}" >"$work/files.cab"
mkdir "$work/files"
gcab -x -C "$work/files" "$work/files.cab" >/dev/null || fail "cannot unpack the MSI's cabinet"
listed=$(TZ=UTC gcab -l "$work/files.cab")
[ -n "$listed" ] || fail "no files in the MSI's cabinet"
while read -r name _ day time _; do
    [ "$day $time" = "$cab_date" ] || fail "$name in the MSI is dated $day $time, not $cab_date"
done <<<"$listed"
log "MSI: $(wc -l <<<"$listed") files, all dated $cab_date UTC"

# Each File row: key|version|language|attributes.
file_rows=$(rows File | awk -F '\t' '{ print $1 "|" $5 "|" $6 "|" $7 }')
hashed=$(rows MsiFileHash | cut -f1)
product_version=$(rows Property | awk -F '\t' '$1 == "ProductVersion" { print $2 }')
exe_version=""
while IFS='|' read -r key version language attributes; do
    file=$work/files/$key
    [ -f "$file" ] || fail "File row $key has no file in the cabinet"
    has_hash=false
    grep -qxF "$key" <<<"$hashed" && has_hash=true
    script=$(resources "$windres" "$file") || script=""
    resource_version=$(file_version <<<"$script")
    if [ -n "$resource_version" ]; then
        [ "$version" = "$resource_version" ] ||
            fail "$key: the File table's version is '$version', its version resource's $resource_version"
        resource_language=$(version_language <<<"$script")
        [ "$language" = "$resource_language" ] ||
            fail "$key: the File table's language is '$language', its version resource's $resource_language"
        ((attributes & 1024)) || fail "$key: not checked against its checksum (attributes $attributes)"
        ! $has_hash || fail "$key has a version and a MsiFileHash row, which marks it unversioned"
        log "$key: version $version, language $language, attributes $attributes, no hash"
    else
        [ -z "$version" ] || fail "$key has no version resource but the File table gives it $version"
        $has_hash || fail "$key has neither a version nor a MsiFileHash row"
        log "$key: unversioned, hashed"
    fi
    [ "$key" != butterflies.exe ] || exe_version=$version
done <<<"$file_rows"
[ "$exe_version" = "$product_version.0" ] ||
    fail "butterflies.exe's version in the MSI is '$exe_version', not the product's $product_version.0"
unzip -p "$zip" butterflies.exe | cmp -s - "$work/files/butterflies.exe" ||
    fail "the zip and the MSI carry different butterflies.exe"
echo "packages: all checks passed"
