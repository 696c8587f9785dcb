#!/usr/bin/env bash
# End-to-end run of the real game under Xvfb: keys at start-up, drops, undo, redo and a hint,
# three pieces laid by keys, a whole solve by mouse (after Ctrl+N), a new game after it, the replay
# of saved solutions, the collection, a challenge, its time in the Scores window and the next
# challenge by N, the window fitted to a 1366 x 768 screen, and
# the help and collection windows wholly on a 1280 x 720 screen and on a 2560 x 1440 one at scale 2.
#
# Usage: tools/e2e.sh [screenshot.png]
# The game is build/app/plumbrix-puzzle, or $PLUMBRIX_BIN. Needs Xvfb, xdotool and ImageMagick
# (import, convert). Runs on a display, data home and working folder of its own, checks the
# screen's pixels, and ends everything it started. Exit 0 on success. With PLUMBRIX_E2E_START_ONLY
# set it stops after checking the window and the pieces at start-up.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${PLUMBRIX_BIN:-$here/../build/app/plumbrix-puzzle}
shot=${1:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/plumbrix-e2e.XXXXXX")
xvfb_pid=
app_pid=

cleanup() {
    local status=$?
    set +e
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "e2e: FAIL: $*" >&2
    if [ -s "$work/app.log" ]; then
        echo "e2e: the game said:" >&2
        sed 's/^/  /' "$work/app.log" >&2
    fi
    exit 1
}

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ -x "$bin" ] || fail "no game at $bin (build it, or set PLUMBRIX_BIN)"
bin=$(realpath "$bin")

# A data home that already holds the default player's solutions: one real solution saved on
# three days. A second player's name starts with D, the game's own key.
code='10;13;1;12;3;4;2;9;11;5;6;7;8;0;120;0;120;180;240;0;60;180;0;120;300;0;0;0;0;0;0;0;0;-1;0;0;0;0;0'
data="$work/data/Dravento/Plumbrix_Puzzle_No_5280"
mkdir -p "$data" "$work/cwd"
printf '0\r\nDora\r\n' >"$data/puzzle_game_players.txt"
: >"$data/Dora.txt"
for date in '2026-01-01   08:00' '2026-02-02   09:00' '2026-03-03   10:00'; do
    printf '%s;"%s"\r\n' "$code" "$date" >>"$data/Player.txt"
done

# A display of our own, WIDTHxHEIGHT: Xvfb picks a free number and writes it to fd 3.
start_display() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# Sets X, Y, WIDTH and HEIGHT to the geometry of window $1 once it stands still (the game places
# its window after showing it), waiting up to 10 s.
settled_geometry() {
    local before= now= _
    for _ in $(seq 50); do
        now=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || now=
        [ -n "$now" ] && [ "$now" = "$before" ] && break
        before=$now
        sleep 0.2
    done
    [ -n "$now" ] || fail "no geometry of window $1"
    eval "$now"
}

# The game with data home $1 and working folder $2 (and Qt's scale factor $3, 1 unless given);
# sets wid to its window.
start_game() {
    (cd "$2" && exec env XDG_DATA_HOME="$1" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${3:-1}" "$bin") \
        >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || fail "the game ended at start-up"
        wid=$(xdotool search --onlyvisible --name '^Plumbrix Puzzle No\. 5280$' 2>/dev/null |
            head -n1) || true
        [ -n "$wid" ] && break
        sleep 0.2
    done
    [ -n "$wid" ] || fail "the game window did not appear"
}

# The id of the visible window titled $1 (a pattern, matched whole), waited for up to 10 s;
# nothing when none came.
window_titled() {
    local id= _
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && break
        sleep 0.2
    done
    echo "$id"
}

# The game and its display ended, and a display of WIDTHxHEIGHT $1 started in their place.
new_display() {
    # A killed process's wait fails (status 143), which is expected here.
    kill "$app_pid" 2>/dev/null && { wait "$app_pid" 2>/dev/null || true; }
    app_pid=
    kill "$xvfb_pid" 2>/dev/null && { wait "$xvfb_pid" 2>/dev/null || true; }
    xvfb_pid=
    start_display "$1"
}

start_display 1600x1000
start_game "$work/data" "$work/cwd"
settled_geometry "$wid"
# The menu bar lies above the 1440 x 860 scene and the status line below it.
chrome=$((HEIGHT - 860))
[ "$WIDTH" = 1440 ] && [ "$chrome" -gt 0 ] && [ "$chrome" -lt 120 ] ||
    fail "window is ${WIDTH}x$HEIGHT, not bars above and below 1440x860"
# The menu bar's height: the player selector's top edge lies 8 scene pixels below it, and the
# first pixel down the column at x = 1000 that is not the light ground of the bars is that edge.
# Taken once the window shows its first picture.
edge=
for _ in $(seq 50); do
    import -window root "$work/screen.png"
    edge=$(convert "$work/screen.png" -crop "1x$chrome+$((X + 1000))+$Y" -colorspace Gray \
        -depth 8 txt:- | awk -F'[,:() ]+' 'NR > 1 && $5 < 200 { print $2; exit }')
    [ -n "$edge" ] && break
    sleep 0.2
done
[ -n "$edge" ] || fail "no player selector below the menu bar"
menu=$((edge - 8))
[ "$menu" -gt 0 ] && [ "$menu" -lt "$chrome" ] || fail "a menu bar $menu pixels tall"
window_y=$Y
window_height=$HEIGHT
origin_x=$X
origin_y=$((Y + menu))

# Screen position of a point in the scene (the client area below the menu bar).
sx() { echo $((origin_x + $1)); }
sy() { echo $((origin_y + $1)); }

screen="$work/screen.png"
snap() { import -window root "$screen"; }

# Every check waits for the state it needs, up to 10 s, instead of sleeping a fixed time: glides,
# windows and repaints take longer while other tests load the machine. A failure says what was
# seen.
# Runs the check "$@" on fresh snapshots of the screen until it holds; the last snapshot stays for
# the checks that follow. False when the check never held.
until_shown() {
    local deadline=$((SECONDS + 10))
    while :; do
        snap
        "$@" && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
# Waits until the command "$@" succeeds (a file's line, a window gone); false when it never did.
until_true() {
    local deadline=$((SECONDS + 10))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
# What the last snapshot shows at client point (x, y), for a failure's message.
seen() { echo "the screen shows $(pixel "$1" "$2") at $1,$2"; }

# "r,g,b" of the last snapshot at client point (x, y).
pixel() {
    local x y
    x=$(sx "$1")
    y=$(sy "$2")
    convert "$screen" -format \
        "%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]" \
        info:
}

# "r,g,b" of the last snapshot at each client point of x1 y1 x2 y2 ..., one a line: one reading
# of the picture for all of them.
pixels() {
    local format= x y
    while [ $# -ge 2 ]; do
        x=$(sx "$1")
        y=$(sy "$2")
        shift 2
        format+="%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],"
        format+="%[fx:int(255*p{$x,$y}.b+0.5)]\n"
    done
    convert "$screen" -format "$format" info:
}

is_blue() { # the blue disc of a piece
    local r g b
    IFS=, read -r r g b <<<"$(pixel "$1" "$2")"
    [ "$b" -ge 200 ] && [ "$r" -le 60 ] && [ "$g" -le 60 ]
}
is_dark() { # the black of a spike
    local r g b
    IFS=, read -r r g b <<<"$(pixel "$1" "$2")"
    [ $((r + g + b)) -le 150 ]
}
is_background() {
    [ "$(pixel "$1" "$2")" = "$background" ]
}

# Drags with the left button from client point (x1, y1) to (x2, y2) in `steps` moves; with
# `arc` the pointer goes round (cx, cy) instead, from angle a1 to a2 (degrees, clockwise).
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 steps=8 i
    xdotool mousemove "$(sx "$x1")" "$(sy "$y1")"
    sleep 0.1
    xdotool mousedown 1
    for i in $(seq 1 $steps); do
        xdotool mousemove "$(sx $((x1 + (x2 - x1) * i / steps)))" \
            "$(sy $((y1 + (y2 - y1) * i / steps)))"
        sleep 0.03
    done
    xdotool mouseup 1
}
arc() {
    local cx=$1 cy=$2 r=$3 a1=$4 a2=$5 steps=6 i x y
    read -r x y <<<"$(awk -v c="$cx" -v d="$cy" -v r="$r" -v a="$a1" \
        'BEGIN { t = a * atan2(0, -1) / 180; printf "%d %d", c + r * cos(t), d + r * sin(t) }')"
    xdotool mousemove "$(sx "$x")" "$(sy "$y")"
    sleep 0.1
    xdotool mousedown 1
    for i in $(seq 1 $steps); do
        read -r x y <<<"$(awk -v c="$cx" -v d="$cy" -v r="$r" -v a="$a1" -v b="$a2" -v i="$i" \
            -v n="$steps" 'BEGIN { t = (a + (b - a) * i / n) * atan2(0, -1) / 180;
                                  printf "%d %d", c + r * cos(t) + 0.5, d + r * sin(t) + 0.5 }')"
        xdotool mousemove "$(sx "$x")" "$(sy "$y")"
        sleep 0.03
    done
    xdotool mouseup 1
}

# A checksum of the pixels of a client rectangle in the last snapshot.
region_sum() {
    convert "$screen" -crop "$3x$4+$(sx "$1")+$(sy "$2")" +repage rgb:- | md5sum
}

# The game's other windows (its message dialogs share its title).
dialog_id() {
    xdotool search --onlyvisible --name '^Plumbrix Puzzle No\. 5280$' 2>/dev/null |
        grep -vx "$wid" | head -n1
}
# Waits for a message dialog, checks that it is centred on the window, and closes it with Enter.
close_dialog() {
    local dlg= _
    for _ in $(seq 50); do
        dlg=$(dialog_id) || true
        [ -n "$dlg" ] && break
        sleep 0.1
    done
    [ -n "$dlg" ] || fail "no message dialog appeared ($1)"
    local X Y WIDTH HEIGHT SCREEN WINDOW # the dialog's, once it stands where it was placed
    settled_geometry "$dlg"
    local dx=$X dy=$Y dw=$WIDTH dh=$HEIGHT
    local off_x=$((2 * dx + dw - 2 * origin_x - 1440))
    local off_y=$((2 * dy + dh - 2 * window_y - window_height))
    [ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ] ||
        fail "the dialog is not centred on the window (off by $((off_x / 2)), $((off_y / 2)); dialog ${dw}x$dh at $dx,$dy, window at $origin_x,$window_y)"
    xdotool windowfocus --sync "$dlg" key Return
    for _ in $(seq 30); do
        [ -z "$(dialog_id)" ] && return 0
        sleep 0.1
    done
    fail "the message dialog did not close ($1)"
}

# Slot centres (client coordinates), slots 1 to 13.
slot_cx=(0 188 324 460 596 120 256 392 528 664 188 324 460 596)
slot_cy=(0 130 130 130 130 250 250 250 250 250 370 370 370 370)
# Centre of piece p's tray place.
tray_cx() { echo $((($1 - 1) % 7 * 200 + 100)); }
tray_cy() { if [ "$1" -le 7 ]; then echo 560; else echo 760; fi; }

until_shown is_blue 100 585 || fail "piece 1 is not in its tray place ($(seen 100 585))"
background=$(pixel 1430 300) # nothing is drawn there
# 25 px below a slot's centre: inside a piece's blue disc, clear of the selection disc.
for s in 1 2; do
    is_background "${slot_cx[$s]}" $((slot_cy[s] + 25)) || fail "slot $s is not empty at start"
done
if [ -n "${PLUMBRIX_E2E_START_ONLY:-}" ]; then # enough to show the game starts with its pictures
    [ -n "$shot" ] && cp "$screen" "$shot"
    echo "e2e: passed (start-up only)"
    exit 0
fi

# Keys at start-up belong to the game: the player, the players file and the buttons stay. The
# window gets the keyboard as a window manager would give it; inside it, Qt places the focus.
xdotool windowfocus --sync "$wid"
sleep 0.3
players_before=$(md5sum <"$data/puzzle_game_players.txt")
# The panel is taken once it has settled: the window gaining the keyboard repaints parts of it
# (a gradient's edge row may then differ by one colour level), and that is not a key's doing.
snap
panel_before=$(region_sum 704 0 736 300)
for _ in $(seq 20); do
    sleep 0.25
    snap
    panel_now=$(region_sum 704 0 736 300)
    [ "$panel_now" = "$panel_before" ] && break
    panel_before=$panel_now
done
xdotool key d
sleep 0.2
xdotool key Next space Home a
sleep 0.5
snap
[ "$(region_sum 704 0 736 300)" = "$panel_before" ] ||
    fail "keys at start-up changed the player selector or the buttons"
[ "$(md5sum <"$data/puzzle_game_players.txt")" = "$players_before" ] ||
    fail "keys at start-up rewrote the players file"
xdotool key d # the diagnostic line off again

# Piece 1 dropped between slots 1 and 2, nearer to slot 2: it goes into slot 2.
drag 100 560 280 130
until_shown is_blue 324 155 || fail "piece 1 did not go into the nearer slot 2 ($(seen 324 155))"
is_background 188 155 || fail "slot 1 should still be empty ($(seen 188 155))"
until_shown is_background 100 585 || fail "piece 1 is still shown in the tray ($(seen 100 585))"

# Piece 12 (one spike, at the top) into slot 1, then turned 60 degrees by its rim.
drag 900 760 188 130
until_shown is_blue 188 155 || fail "piece 12 did not land in slot 1 ($(seen 188 155))"
until_shown is_dark 188 45 || fail "piece 12's spike is not at the top ($(seen 188 45))"
arc 188 130 58 0 60
until_shown is_dark 262 88 || fail "piece 12's spike did not turn to the upper right ($(seen 262 88))"
until_shown is_background 188 45 || fail "piece 12 still shows a spike at the top ($(seen 188 45))"

# Undo and redo: Ctrl+Z turns piece 12 back, the Undo button takes it out of slot 1, Ctrl+Y
# brings it back.
xdotool key ctrl+z
until_shown is_dark 188 45 || fail "Ctrl+Z did not turn piece 12 back ($(seen 188 45))"
xdotool mousemove "$(sx 834)" "$(sy 342)" click 1
until_shown is_background 188 155 ||
    fail "Undo did not take piece 12 out of slot 1 ($(seen 188 155))"
until_shown is_blue 900 785 || fail "Undo did not glide piece 12 back to the tray ($(seen 900 785))"
xdotool key ctrl+y
until_shown is_blue 188 155 || fail "Ctrl+Y did not put piece 12 back into slot 1 ($(seen 188 155))"

# From an empty board, a hint lays one piece.
# The number of slots that show a piece in the last snapshot, in `filled`.
count_filled() {
    local points=() shown
    for s in $(seq 1 13); do
        points+=("${slot_cx[$s]}" $((slot_cy[s] + 25)))
    done
    filled=0
    while read -r shown; do
        [ "$shown" = "$background" ] || filled=$((filled + 1))
    done < <(pixels "${points[@]}")
}
filled_is() { count_filled && [ "$filled" -eq "$1" ]; }
xdotool key ctrl+z ctrl+z
until_shown filled_is 0 || fail "two undos left $filled slots filled"
until_shown is_blue 100 585 || fail "two undos did not bring piece 1 back to the tray"
xdotool key h
until_shown filled_is 1 || fail "a hint on an empty board filled $filled slots, not one"

if [ -n "$shot" ]; then
    cp "$screen" "$shot"
else
    shot=$(mktemp "${TMPDIR:-/tmp}/plumbrix-e2e-XXXXXX.png")
    cp "$screen" "$shot"
fi
echo "e2e: screenshot $shot"

# Three pieces laid by keys alone after a new game. The first arrow shows the cursor on slot 1;
# the arrows step to the nearest place their way (the tray below the board included), Enter picks
# a piece up and puts it down, R turns the held piece 60 degrees clockwise.
xdotool mousemove "$(sx 994)" "$(sy 246)" click 1
until_shown filled_is 0 || fail "new game left $filled slots filled"
keys() { xdotool key --delay 60 "$@"; sleep 0.5; }
keys Right Down Down Down Down Right Right Right Right Return # piece 12, from its tray place
keys Up Up Up Up Left Left r Return                            # turned, into slot 1
keys Down Down Down Return                                     # piece 1 from the tray
keys Up Right Right Up Up Right Return                         # into slot 3
keys Down Down Down Down Right Right Right Right Return        # piece 13
keys Up Up Left Left Left Up                                   # carried over slot 5
until_shown is_background 1100 785 || fail "keys did not pick piece 13 up ($(seen 1100 785))"
until_shown is_blue 110 263 ||
    fail "the held piece 13 does not hang over slot 5 ($(seen 110 263))"
keys Return
until_shown is_blue 188 155 || fail "keys did not lay piece 12 into slot 1 ($(seen 188 155))"
until_shown is_dark 262 88 ||
    fail "R did not turn piece 12's spike to the upper right ($(seen 262 88))"
until_shown is_blue 460 155 || fail "keys did not lay piece 1 into slot 3 ($(seen 460 155))"
until_shown is_background 100 585 ||
    fail "piece 1 is still shown in the tray after keys moved it ($(seen 100 585))"
until_shown is_blue 120 275 || fail "keys did not lay piece 13 into slot 5 ($(seen 120 275))"

# A whole solve by mouse from a new game (Ctrl+N, the menu's key): drags from the tray, rim
# turns, one flip.
xdotool key ctrl+n
until_shown filled_is 0 || fail "Ctrl+N did not empty the board ($filled slots filled)"
slots=(0 10 13 1 12 3 4 2 9 11 5 6 7 8)
angles=(0 0 120 0 120 180 240 0 60 180 0 120 300 0)
for p in $(seq 1 13); do
    s=${slots[$p]}
    drag "$(tray_cx "$p")" "$(tray_cy "$p")" "${slot_cx[$s]}" "${slot_cy[$s]}"
    until_shown is_blue "${slot_cx[$s]}" $((slot_cy[s] + 25)) ||
        fail "piece $p did not land in slot $s ($(seen "${slot_cx[$s]}" $((slot_cy[s] + 25))))"
    turn=${angles[$p]}
    [ "$turn" -gt 180 ] && turn=$((turn - 360))
    if [ "$turn" -ne 0 ]; then
        arc "${slot_cx[$s]}" "${slot_cy[$s]}" 58 0 "$turn"
        sleep 0.3
    fi
    if [ "$p" -eq 8 ]; then
        xdotool mousemove "$(sx 834)" "$(sy 246)" click 1
        sleep 0.2
    fi
done
close_dialog "after the solve" # the solution is in the file already
congratulated() { [ "$(pixel 30 520)" = "192,192,192" ]; }
until_shown congratulated || fail "the solve was not congratulated ($(seen 30 520))"
for s in $(seq 1 13); do
    is_blue "${slot_cx[$s]}" $((slot_cy[s] + 25)) || fail "slot $s is empty after the solve"
done

# New game takes the congratulation away, and a first-row piece can be dragged again.
xdotool mousemove "$(sx 994)" "$(sy 246)" click 1
until_shown filled_is 0 || fail "New game left $filled slots filled after the solve"
drag 100 560 188 130
until_shown is_blue 188 155 ||
    fail "piece 1 could not be dragged after a solve and a new game ($(seen 188 155))"
until_shown is_background 30 520 ||
    fail "the congratulation is still shown after New game ($(seen 30 520))"

# The slideshow: a 3 s title, then the first record one second later.
# Whether every slot shows a piece at its centre in the last snapshot; `s` is the first that
# does not.
board_full() {
    local points=() r g b
    for s in $(seq 1 13); do
        points+=("${slot_cx[$s]}" "${slot_cy[$s]}")
    done
    s=0
    while IFS=, read -r r g b; do
        s=$((s + 1))
        [ "$b" -ge 200 ] && [ "$r" -le 60 ] && [ "$g" -le 60 ] || return 1
    done < <(pixels "${points[@]}")
}
xdotool mousemove "$(sx 1208)" "$(sy 246)" click 1
sleep 3 # the title shows for 3 s; the record comes within the 10 s that follow
until_shown board_full ||
    fail "the slideshow did not put a saved solution on the board (slot $s: $(seen "${slot_cx[$s]}" "${slot_cy[$s]}"))"
kill -0 "$app_pid" 2>/dev/null || fail "the game ended unexpectedly"

# The collection window: the G key opens it over the game, its first thumbnail shows a drawn
# board, and clicking it closes the window and puts that record on the board.
collection_step() {
    xdotool mousemove "$(sx 1208)" "$(sy 246)" click 1 # stop the slideshow
    sleep 0.3
    xdotool mousemove "$(sx 994)" "$(sy 246)" click 1 # new game: an empty board
    until_shown filled_is 0 || fail "new game left $filled slots filled"
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
    xdotool key g
    local cid
    cid=$(window_titled Collection)
    [ -n "$cid" ] || fail "G did not open the collection window"
    local X Y WIDTH HEIGHT
    settled_geometry "$cid"
    # The first tile's board lies about 20..200 px right and 70..190 px down in the window.
    local blue=
    thumbnail_drawn() {
        blue=$(convert "$screen" -crop "180x120+$((X + 20))+$((Y + 70))" +repage -fuzz 10% \
            -fill white -opaque blue -fill black +opaque white -format '%[fx:mean]' info:)
        awk -v b="$blue" 'BEGIN { exit !(b > 0.2) }'
    }
    until_shown thumbnail_drawn || fail "the first thumbnail shows no drawn board (blue share $blue)"
    xdotool mousemove $((X + 100)) $((Y + 130)) click 1
    collection_gone() { ! xdotool search --onlyvisible --name '^Collection$' >/dev/null 2>&1; }
    until_true collection_gone || fail "the collection window stayed open after a click"
    until_shown board_full ||
        fail "the chosen record is not on the board (slot $s: $(seen "${slot_cx[$s]}" "${slot_cy[$s]}"))"
}
collection_step

# Challenge 1 by mouse: the Challenges button opens its window, Enter plays the first unsolved
# challenge of level 1, and the five pieces it leaves are dragged into place (the series is the
# same on every machine, so its solution is known). A given piece cannot be dragged away.
challenge_step() {
    xdotool mousemove "$(sx 834)" "$(sy 178)" click 1
    local cid
    cid=$(window_titled Challenges)
    [ -n "$cid" ] || fail "the Challenges button opened no window"
    sleep 0.5
    xdotool windowfocus --sync "$cid" key Return
    challenges_gone() { ! xdotool search --onlyvisible --name '^Challenges$' >/dev/null 2>&1; }
    until_true challenges_gone || fail "the challenges window stayed open"
    # Given: piece 2 in slot 4, 3 in 10, 4 in 3, 5 in 12, 8 in 13, 10 in 5, 11 in 6, 12 in 7,
    # each with the dark body of its lock just below the slot's centre.
    local s
    locked() { [ "$(pixel $((slot_cx[$1] - 8)) $((slot_cy[$1] + 12)))" = "40,40,40" ]; }
    for s in 4 10 3 12 13 5 6 7; do
        until_shown locked "$s" ||
            fail "slot $s shows no locked given piece ($(seen $((slot_cx[s] - 8)) $((slot_cy[s] + 12))))"
    done
    for s in 1 2 8 9 11; do
        is_background "${slot_cx[$s]}" $((slot_cy[s] + 25)) ||
            fail "slot $s is not empty in challenge 1 ($(seen "${slot_cx[$s]}" $((slot_cy[s] + 25))))"
    done
    local given_before
    given_before=$(region_sum 536 70 120 120)
    drag 596 150 900 150
    sleep 0.6
    snap
    [ "$(region_sum 536 70 120 120)" = "$given_before" ] || fail "a given piece moved"

    local pieces=(1 9 13 6 7) slots=(1 2 8 9 11) turns=(0 120 120 -60 60) i p
    for i in 0 1 2 3 4; do
        p=${pieces[$i]}
        s=${slots[$i]}
        drag "$(tray_cx "$p")" "$(tray_cy "$p")" "${slot_cx[$s]}" "${slot_cy[$s]}"
        until_shown is_blue "${slot_cx[$s]}" $((slot_cy[s] + 25)) ||
            fail "piece $p did not land in slot $s ($(seen "${slot_cx[$s]}" $((slot_cy[s] + 25))))"
        if [ "${turns[$i]}" -ne 0 ]; then
            arc "${slot_cx[$s]}" "${slot_cy[$s]}" 58 0 "${turns[$i]}"
            sleep 0.3
        fi
    done
    close_dialog "the challenge's solution saved"
    # The label keeps the slideshow's brown, which it took in the steps before.
    label_shown() { ! is_background 30 520; }
    until_shown label_shown || fail "the challenge's solve was not congratulated ($(seen 30 520))"
    until_true grep -qx $'1\r' "$data/challenges/Player.txt" || fail "challenge 1 was not recorded"
}
challenge_step

# The solve's time went into the scores: Ctrl+I shows the Scores window, and N (the next
# challenge, offered once one is solved) lays the next unsolved challenge of level 1, which leaves
# some slots empty.
scores_step() {
    until_true grep -qE '^level 1;[0-9]+;[0-9]+;1;[0-9]{4}-[0-9]{2}-[0-9]{2}   [0-9]{2}:[0-9]{2}'$'\r''$' \
        "$data/scores/Player.txt" ||
        fail "the challenge's time is not in the scores file: $(cat "$data/scores/Player.txt" 2>&1)"
    xdotool windowfocus --sync "$wid" key ctrl+i
    local id
    id=$(window_titled Scores)
    [ -n "$id" ] || fail "Ctrl+I opened no Scores window"
    sleep 0.5
    xdotool windowfocus --sync "$id" key Escape
    scores_gone() { ! xdotool search --onlyvisible --name '^Scores$' >/dev/null 2>&1; }
    until_true scores_gone || fail "Escape did not close the Scores window"
    xdotool windowfocus --sync "$wid" key n
    next_laid() { count_filled && [ "$filled" -lt 13 ]; }
    until_shown next_laid || fail "N laid no next challenge"
    echo "e2e: challenge 1 timed into the scores; N laid the next challenge ($((13 - filled)) slots to fill)"
}
scores_step

# A 1366 x 768 screen, smaller than the game's 1440 x 860: on a display and data home of its own,
# the window opens smaller and wholly on the screen, and a drag at the scaled coordinates carries
# piece 1 from its tray place into slot 1.
small_screen_step() {
    new_display 1366x768
    mkdir -p "$work/small-data" "$work/small-cwd"
    start_game "$work/small-data" "$work/small-cwd"
    settled_geometry "$wid"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1366 ] && [ $((Y + HEIGHT)) -le 768 ] ||
        fail "window ${WIDTH}x$HEIGHT at $X,$Y is not wholly on the 1366x768 screen"
    origin_x=$X
    origin_y=$((Y + menu))
    # The scene is shown at k = height / 860 between the menu bar and the status line (the
    # height decides here), centred across.
    local k left
    k=$(awk -v h="$((HEIGHT - chrome))" 'BEGIN { printf "%.6f", h / 860 }')
    left=$(awk -v w="$WIDTH" -v k="$k" 'BEGIN { printf "%d", (w - int(1440 * k + 0.5)) / 2 }')
    at() { awk -v v="$1" -v k="$k" -v o="$2" 'BEGIN { printf "%d", v * k + o + 0.5 }'; }
    drag "$(at 100 "$left")" "$(at 560 0)" "$(at "${slot_cx[1]}" "$left")" "$(at "${slot_cy[1]}" 0)"
    until_shown is_blue "$(at "${slot_cx[1]}" "$left")" "$(at $((slot_cy[1] + 25)) 0)" ||
        fail "piece 1 did not land in slot 1 on the small screen ($(seen "$(at "${slot_cx[1]}" "$left")" "$(at $((slot_cy[1] + 25)) 0)"))"
    is_blue "$(at 100 "$left")" "$(at 585 0)" && fail "piece 1 is still in its tray place"
    echo "e2e: small screen: window ${WIDTH}x$HEIGHT at $X,$Y, piece 1 in slot 1"
}
small_screen_step

# The help (F1) and the collection (G) open wholly on a 1280 x 720 screen, and on a 2560 x 1440
# one at scale 2, which is as small in the game's own pixels.
windows_on_screen_step() {
    local size=$1 scale=$2 name id
    new_display "$size"
    mkdir -p "$work/data-$size" "$work/cwd-$size"
    start_game "$work/data-$size" "$work/cwd-$size" "$scale"
    settled_geometry "$wid"
    for name in 'How to play:F1' 'Collection:g'; do
        xdotool windowfocus --sync "$wid" key "${name#*:}"
        id=$(window_titled "${name%:*}")
        [ -n "$id" ] || fail "${name#*:} opened no ${name%:*} window on the ${size} screen"
        settled_geometry "$id"
        [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "${size%x*}" ] &&
            [ $((Y + HEIGHT)) -le "${size#*x}" ] ||
            fail "${name%:*} window ${WIDTH}x$HEIGHT at $X,$Y is not wholly on the $size screen"
        echo "e2e: $size at scale $scale: ${name%:*} window ${WIDTH}x$HEIGHT at $X,$Y"
        xdotool windowfocus --sync "$id" key Escape
        sleep 0.3
    done
}
windows_on_screen_step 1280x720 1
windows_on_screen_step 2560x1440 2

echo "e2e: passed"
