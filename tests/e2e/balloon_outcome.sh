# Sourced by the balloon journeys' checks with LEVEL and COUNTDOWN (yes|no) set: the level was
# won, then (after play again) failed, a countdown's time label ending on 0.0 in red, and its way
# back showed the chooser page that holds it, with the music on.
set -euo pipefail
fail() {
  echo "balloon level $LEVEL: $*" >&2
  exit 1
}
section() { awk -v m="== $1" '$0 == m { on = 1; next } /^== / { on = 0 } on' "$OUT"; }
has() { section "$1" | grep -q "picture=$2"; }

has win game582_gamewin.png || fail "no win overlay after the win"
! has win game582_gamefail.png || fail "a fail overlay after the win"
[ "$(section win | grep -c 'picture=resultbg.png')" -eq 1 ] || fail "not one result overlay after the win"
has fail game582_gamefail.png || fail "no fail overlay after play again and the fail"
! has fail game582_gamewin.png || fail "a win overlay on the replayed level"
if [ "$COUNTDOWN" = yes ]; then
  section fail | grep -q 'text="       0.0" colour=244,39,68' || fail "the countdown did not end on a red 0.0"
fi
section back | grep -q '^  Game582GateSence ' || fail "the way back did not lead to the chooser"
has back "game582_gate$LEVEL.png" || fail "the chooser page does not hold level $LEVEL"
[ "$(grep -c '^sound music bgmusic_game582_gate.mp3 loop$' "$OUT")" -ge 2 ] || fail "the chooser music did not start again"
echo "balloon level $LEVEL: won, failed after play again, back on its chooser page"
