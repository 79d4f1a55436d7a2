#!/usr/bin/env bash
# Runs scripts/setup (the file given) for the test suite as a normal user
# would: with a user's PATH, and as the user nobody when started by root, so
# that a package missing for such a user fails here instead of being
# installed. The script comes on standard input: nobody needs no access to the
# source tree.
set -euo pipefail
user=()
if [[ $(id -u) -eq 0 ]]; then
  user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
exec env PATH=/usr/local/bin:/usr/bin:/bin "${user[@]}" bash -s -- test <"$1"
