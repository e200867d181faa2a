# Helpers for the checks of the journeys that talk to the web service: source it, then use
#   fail MESSAGE            the check fails with MESSAGE
#   section NAME            the output lines between "== NAME" and the next "== " marker
#   encode TEXT             TEXT percent-encoded as a form value (by Python, not by the app)
#   expect_request LINE     the stand-in got exactly the request "METHOD PATH BODY"
#   expect_requests N       it got N requests in all
#   user_id                 the user id the app made
# No pipefail: "section NAME | grep -q TEXT" stops reading at the first match, and the listing
# cut short must not count as a failure.
set -eu
journey=${journey:-journey}
fail() {
  echo "$journey: $*" >&2
  exit 1
}
section() { awk -v m="== $1" '$0 == m { on = 1; next } /^== / { on = 0 } on' "$OUT"; }
encode() { python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe="-._~"))' "$1"; }
expect_request() { grep -qxF -- "$1" "$REQUESTS" || fail "the service did not get: $1 (it got: $(cat "$REQUESTS"))"; }
expect_requests() {
  local got
  got=$(wc -l <"$REQUESTS")
  [ "$got" -eq "$1" ] || fail "the service got $got requests, not $1: $(cat "$REQUESTS")"
}
# The user id the app made at its first start (the second of the start on the virtual clock, so
# it depends on how long loading took): read from the first "settings" listing of the output.
user_id() { sed -n 's/^user_id=//p' "$OUT" | head -1; }
