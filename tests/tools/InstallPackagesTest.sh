#!/usr/bin/env bash
# tools/install-packages as a user who is not root, with stand-ins for sudo and apt-get that install nothing.
set -uo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin" "$scratch/log"
chmod 755 "$scratch" "$scratch/bin"
# A copy, since the user may not reach the checkout: a clone in root's home is closed to others.
script=$scratch/install-packages
cp "$(dirname "$0")/../../tools/install-packages" "$script"
chmod 755 "$script"
chmod 777 "$scratch/log"
printf '%s\n' '# two that no system has' tumka-absent-one tumka-absent-two >"$scratch/list"
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n' "$scratch/log/apt" >"$scratch/bin/apt-get"
readonly command='apt-get install -y --no-install-recommends tumka-absent-one tumka-absent-two'

# Runs the script as nobody where the test is root, with a sudo whose body is given; prints its exit code.
run() {
  printf '#!/bin/sh\n%s\n' "$1" >"$scratch/bin/sudo"
  chmod 755 "$scratch"/bin/*
  rm -f "$scratch/log/apt"
  local become=()
  [[ $EUID -ne 0 ]] || become=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  "${become[@]}" env PATH="$scratch/bin:$PATH" "$script" "$scratch/list" >/dev/null 2>"$scratch/errors"
  echo $?
}

failed=0
expect() {
  local what=$1
  shift
  "$@" && return
  echo "FAILED: $what" >&2
  cat "$scratch/errors" "$scratch/log/apt" 2>/dev/null >&2
  failed=1
}

# No terminal to ask for the password on, or not in sudoers: it says so, and what to run, and tries nothing.
code=$(run 'echo "sudo: a terminal is required to read the password" >&2; exit 1')
expect 'a refused sudo fails' test "$code" = 1
expect 'a refused sudo is named' grep -qF 'sudo could not make this user root' "$scratch/errors"
expect 'a refused sudo prints the command' grep -qF "As root, run: $command" "$scratch/errors"
expect 'a refused sudo blames no network' test -z "$(grep network "$scratch/errors")"
expect 'a refused sudo runs no apt-get' test ! -e "$scratch/log/apt"

# A sudo that lets the user on runs the very command that the refusal prints.
code=$(run '[ "$1" = -v ] || exec "$@"')
expect 'sudo that works succeeds' test "$code" = 0
expect 'sudo that works refreshes the lists' grep -q ' update$' "$scratch/log/apt"
expect 'sudo that works installs as printed' grep -qF -- "${command#apt-get }" "$scratch/log/apt"

exit $failed
