#!/usr/bin/env bash
# The main menu in the desktop window, driven by keys as a player drives it: one run per case, each
# from its own prepared store, ending in a screenshot at 360x640 and at 1280x720.
# Usage: menu_screens.sh SIDESTEP OUT_FOLDER   (needs a display, or run it under xvfb-run -a)
set -u
game=$1
out=$2
mkdir -p "$out"
export ALSOFT_DRIVERS=null
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
failed=0

# name | keys after the main page has come in (one each half second) | stored ints (KEY=VALUE ...)
cases=(
  "main||"
  "chapters|Enter|"
  "chapter-1|Enter,Enter|"
  "story-1|Enter,Enter,Down,Enter|"
  "news|Down,Enter|"
  "statistics|Down,Down,Enter|"
  "end-summary|Down,Down,Enter,Enter|"
  "options|Down,Down,Down,Enter|"
  "settings|Down,Down,Down,Down,Enter|"
  "erase|Down,Down,Down,Down,Enter,Down,Down,Down,Enter|"
  "quit|Down,Down,Down,Down,Down,Down,Enter|"
  "chapter-1-after-a-win|Enter,Enter|1_0_Task_2=3 1_0_Task_3=3 1_1=3"
  "chapters-after-chapter-1|Enter|1_5_Task_3=3 2_0=3 2_1=3"
  "chapter-2-opened|Enter,Down,Enter|1_5_Task_3=3 2_0=3 2_1=3"
  "statistics-prepared|Down,Down,Enter|TotalMoves=1234 TotalCameraCatch=2 TotalLevelsCompleted=17 TotalEnemiesKilled=31 TotalCases=9 TotalQTEAtempts=12 TotalSniperShots=4 TotalDoors=22 TotalHintsUsed=3 ACH_PROGRESS=5 TotalTerminals=6"
  "news-fifth-article|Down,Enter,Enter,Enter,Enter,Enter|2_8=3 4_9=3 5_7=3"
  "shortcut-chapter-3-and-4|Enter|3_1=3 4_1=3"
  "shortcut-chapter-5|Enter|5_1=3"
  "end-of-game||EndGameDue=3 GameFinished=3 TotalMoves=2310 TotalCases=41 TotalDoors=57 TotalQTEAtempts=33 TotalEnemiesKilled=64 TotalSniperShots=9 TotalTerminals=7 TotalCameraCatch=5 TotalHintsUsed=11"
  "news-sixth-article|Down,Enter,Enter,Enter,Enter,Enter,Enter|2_8=3 4_9=3 5_7=3 GameFinished=3"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name keys stored <<<"$entry"
  for size in 360x640 1280x720; do
    home=$(mktemp -d)
    mkdir -p "$home/sidestep"
    sqlite3 "$home/sidestep/prefs.sqlite" \
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
    for pair in $stored; do
      sqlite3 "$home/sidestep/prefs.sqlite" "INSERT INTO prefs VALUES ('${pair%%=*}', 'int', ${pair#*=});"
    done
    if [ -n "${LANGUAGE_CODE:-}" ]; then
      sqlite3 "$home/sidestep/prefs.sqlite" "INSERT INTO prefs VALUES ('CurrentLanguage', 'string', '$LANGUAGE_CODE');"
    fi
    script=""
    at=2.5
    IFS=',' read -ra pressed <<<"$keys"
    for key in "${pressed[@]}"; do
      script="$script${script:+,}$at:$key"
      at=$(echo "$at + 0.5" | bc)
    done
    frames=$(echo "($at + 1) * 60 / 1" | bc)
    picture="$out/menu-${LANGUAGE_CODE:+$LANGUAGE_CODE-}$name-$size.png"
    if ! XDG_DATA_HOME=$home "$game" --size "$size" --frames "$frames" ${script:+--script "$script"} \
        --screenshot "$picture" >/dev/null 2>"$out/$name-$size.log"; then
      echo "menu_screens: $name at $size did not run (see $out/$name-$size.log)"
      failed=1
    fi
    rm -rf "$home"
  done
done
exit $failed
