#!/usr/bin/env bash
# Plays the same short game on each of the eight landmarks through the
# program's script mode and puts the screenshots side by side:
# docs/playfield_all_landmarks.png (top row: after nine perfect drops with two
# combos; bottom row: the end of the game, the top on the tower).
# Needs python3 (to choose the landmark in a fresh store) and ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/tornelo
[ -x "$bin" ] || { echo "qa_landmarks: build the game first (make)" >&2; exit 1; }
out=${1:-docs/playfield_all_landmarks.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A frame time that turns the swing by exactly half a period in 75 frames:
# every tap after 75 frames lands on the centre line (a perfect drop).
dt=0.016755161
for i in 0 1 2 3 4 5 6 7; do
  dir=$work/store$i
  printf 'frames 1\n' > "$work/one.txt"
  "$bin" --script "$work/one.txt" --data-dir "$dir"
  python3 - "$dir/prefs.db" "$i" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key, value in (("buildindex", int(sys.argv[2])), ("firstgame", 1), ("tutorial", 0)):
    db.execute("update entries set value=? where key=?", (value, key))
db.commit()
PY
  {
    echo "click OnClickPlay"
    for _ in 1 2 3 4 5 6 7 8; do echo "frames 75 $dt"; echo "click OnClickGameButton"; done
    echo "frames 75 $dt"; echo "click OnClickGameButton"
    echo "frames 60 $dt"; echo "screenshot $work/mid$i.png"
    # A quarter swing out (a cut to half the width), then a half swing to the
    # other side: a miss.
    echo "frames 52 $dt"; echo "click OnClickGameButton"
    echo "frames 75 $dt"; echo "click OnClickGameButton"
    echo "frames 30"; echo "screenshot $work/end$i.png"
  } > "$work/game$i.txt"
  "$bin" --script "$work/game$i.txt" --data-dir "$dir" --seed 3
done
montage "$work"/mid?.png "$work"/end?.png -tile 8x2 -geometry 216x384+3+3 "$out"
echo "wrote $out"
