#!/usr/bin/env bash
# Formats every C++ file of the project with the repository's .clang-format.
# Usage: scripts/format.sh            formats the files in place
#        scripts/format.sh --check    changes nothing; lists the files that are
#                                     not formatted and fails when there are any
# One pinned clang-format, 19, the same on Debian 12 and Debian 13 (each
# has clang-format-19 in its main archive): versions break some lines
# differently, so the check gives one verdict only with one version.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-fix}
case "$mode" in
  fix | --check) ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

formatter=clang-format-19
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is not installed (Debian package $formatter; scripts/setup.sh --tests installs it)" >&2
  exit 2
fi
version=$("$formatter" --version)

# Our sources, wherever they are, but never what a build or a tool left behind.
files=()
while IFS= read -r -d '' file; do files+=("$file"); done < <(
  find . \( -path './build*' -o -path './out' -o -path './.*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print0 | sort -z)

if [[ "$mode" == fix ]]; then
  "$formatter" -i --style=file "${files[@]}"
  exit 0
fi

# One run over all files; each place that would change is reported as
# "./FILE:LINE:COLUMN: error: ...".
report=$("$formatter" --style=file --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
mapfile -t unformatted < <(sed -n 's|^\./\(.*\):[0-9]*:[0-9]*: error: .*|\1|p' <<<"$report" | sort -u)
if [[ $status -ne 0 && ${#unformatted[@]} -eq 0 ]]; then
  echo "$report" >&2
  echo "clang-format failed" >&2
  exit 2
fi
if [[ ${#unformatted[@]} -gt 0 ]]; then
  echo "Not formatted by .clang-format with $version (scripts/format.sh formats them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "All ${#files[@]} C++ files are formatted ($version)."
