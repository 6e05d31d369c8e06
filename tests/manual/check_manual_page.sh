#!/usr/bin/env bash
# The manual page renders without a single warning of groff's, and every option that
# `brantwood --help` or `brantwood rate --help` lists is documented in it.
# Usage: check_manual_page.sh GROFF MANUAL_PAGE BRANTWOOD
set -euo pipefail
groff=$1
page=$2
binary=$3

warnings=$("$groff" -ww -man -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "groff warns about $page:" >&2
  echo "$warnings" >&2
  exit 1
fi

# In roff, a dash of an option is written \-.
missing=()
for option in $({ "$binary" --help; "$binary" rate --help; } | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  if ! grep -qF -- "${option//-/\\-}" "$page"; then
    missing+=("$option")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Options of --help missing from $page: ${missing[*]}" >&2
  exit 1
fi
echo "The manual page renders cleanly and documents every option of --help."
