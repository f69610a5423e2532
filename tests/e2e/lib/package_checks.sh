# Debian's own judges of a package, for package_e2e.sh (source it after
# x_session.sh, which gives Fail). Each fails the test on any error or warning
# and shows the tool's whole verdict; notes of lower rank are shown and pass.

# lintian's informational tags that name a fault this package once had: a
# program built without Debian's hardening flags or stripped of less than
# Debian strips, a menu entry without keywords.
fixed_lintian_tags='hardening-[a-z-]*|binary-has-unneeded-section|desktop-entry-lacks-keywords-entry'

# CheckWithLintian DEB: the release's own lintian, informational tags shown.
CheckWithLintian() {
    local deb=$1 verdict=$session_dir/lintian.log
    echo "lintian $(lintian --version | awk '{ print $NF }') on $(basename "$deb")"
    # It warns on standard error when run as root, as CI's fresh root does.
    lintian --display-info --fail-on none --tag-display-limit 0 "$deb" >"$verdict" 2>"$session_dir/lintian.err" ||
        { cat "$session_dir/lintian.err" >&2; Fail "lintian could not check the package"; }
    sed 's/^/  /' "$verdict"
    ! grep -Eq '^[EW]: ' "$verdict" || Fail "lintian reports errors or warnings"
    ! grep -Eq "^I: [^ ]+ ($fixed_lintian_tags)( |$)" "$verdict" ||
        Fail "lintian reports a fault this package had fixed"
}

# CheckAppStreamOf ROOT: the metadata software centres read, with the menu
# entry it names, as installed under ROOT; nothing is fetched from the network.
CheckAppStreamOf() {
    local root=$1 verdict=$session_dir/appstream.log
    echo "appstreamcli $(appstreamcli --version | awk '{ print $NF }') validate-tree"
    local status=0
    appstreamcli validate-tree --no-net "$root" >"$verdict" 2>&1 || status=$?
    sed 's/^/  /' "$verdict"
    [[ $status -eq 0 ]] || Fail "appstreamcli finds faults in the metadata (status $status)"
    ! grep -Eq '^ *[EW]: ' "$verdict" || Fail "appstreamcli reports errors or warnings"
}

# CheckDesktopEntriesOf ROOT: every menu entry installed under ROOT.
CheckDesktopEntriesOf() {
    local entry verdict=$session_dir/desktop-file.log
    for entry in "$1"/usr/share/applications/*.desktop; do
        echo "desktop-file-validate $(basename "$entry")"
        local status=0
        desktop-file-validate "$entry" >"$verdict" 2>&1 || status=$?
        sed 's/^/  /' "$verdict"
        [[ $status -eq 0 ]] || Fail "desktop-file-validate rejects $(basename "$entry")"
        ! grep -Eq ': (error|warning): ' "$verdict" ||
            Fail "desktop-file-validate reports errors or warnings in $(basename "$entry")"
    done
}

# CheckVersionsOf ROOT VERSION: the changelog and the releases software
# centres show both begin with the package's version.
CheckVersionsOf() {
    local root=$1 version=$2 changelog=$session_dir/changelog
    gzip -dc "$root/usr/share/doc/mavelo/changelog.gz" >"$changelog"
    local logged
    logged=$(dpkg-parsechangelog -l "$changelog" -S Version) || Fail "dpkg-parsechangelog cannot read the changelog"
    [[ "$logged" == "$version" ]] || Fail "the changelog's last entry is $logged, the package is $version"
    local released
    released=$(grep -o -m1 '<release version="[^"]*"' "$root"/usr/share/metainfo/*.metainfo.xml | cut -d'"' -f2 || true)
    [[ "$released" == "$version" ]] || Fail "the metadata's last release is '$released', the package is $version"
    echo "The changelog and the metadata name version $version"
}
