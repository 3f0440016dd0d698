#!/usr/bin/env bash
# The layer-rule script passes on the real tree, and fails on a copy with one
# planted bad include, naming the file and the include: one case at least for
# each rule, and each way an include can reach another folder ("../", from
# the root, an absolute path, a macro, lower-case Qt headers). The build runs
# it: a planted include fails `cmake --build` of a game library.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
script=$here/scripts/check_layers.sh
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! out=$(bash "$script" "$here" 2>&1); then fail "the real tree breaks a rule: $out"; fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# copy FOLDER...: a fresh copy of the tree's folders.
copy() {
  rm -rf "${tree:?}"/*
  for folder in "$@"; do
    [[ -e $here/$folder ]] && cp -r "$here/$folder" "$tree/"
  done
}
# plant FILE LINE: the game folders, with one more line in FILE (its third).
plant() {
  copy platform engine window tictactoe secret app
  mkdir -p "$tree/$(dirname "$1")"
  printf '#pragma once\n\n%s\n' "$2" >>"$tree/$1"
}
# expect_broken FILE INCLUDE [LINE]: the script fails naming FILE:3 and
# INCLUDE, planted as LINE (#include INCLUDE unless given).
expect_broken() {
  plant "$1" "${3:-#include $2}"
  local out
  if out=$(bash "$script" "$tree" 2>&1); then
    fail "$1 including $2 passed"
  elif ! grep -qF "$1:3: #include $2" <<<"$out"; then
    fail "$1 including $2: the message does not name it: $out"
  fi
}

# Each rule, written from the root.
expect_broken platform/planted.h '"engine/game_state.h"'
expect_broken platform/planted.h '"app/program.h"'
expect_broken engine/planted.cpp '"window/main_window.h"'
expect_broken engine/planted.h '"secret/forms.h"'
expect_broken window/planted.cpp '"tictactoe/forms.h"'
expect_broken window/planted.h '"secret/secret_panel.h"'
expect_broken window/planted.cpp '"app/program.h"'
expect_broken tictactoe/planted.cpp '"secret/secret_panel.h"'
expect_broken tictactoe/planted.h '"app/program.h"'
expect_broken tictactoe/planted.cpp '"window/main_window.h"'
expect_broken secret/planted.cpp '"app/program.h"'
expect_broken secret/planted.h '"tictactoe/board.h"'
# The same reached another way: from the file's own folder, through a folder
# that is allowed, out of the tree and back, by an absolute path.
expect_broken engine/planted.cpp '"../secret/secret_panel.h"'
expect_broken platform/widgets/planted.h '"../../engine/game_state.h"'
expect_broken window/planted.h '"../app/program.h"'
expect_broken tictactoe/planted.cpp '<engine/../secret/forms.h>'
expect_broken secret/planted.cpp "\"../../$(basename "$tree")/tictactoe/board.h\""
expect_broken engine/planted.cpp "\"$tree/window/main_window.h\""
expect_broken engine/planted.cpp '"../secret/forms.h"' '  #  include "../secret/forms.h"  // spaced out'
expect_broken engine/planted.cpp 'KENO_HEADER'  # a macro, say "../secret/forms.h"
# Qt headers outside the layer, however they are named.
expect_broken window/planted.h '<QWidget>'
expect_broken engine/planted.cpp '<QtCore/QString>'
expect_broken secret/planted.cpp '<QTimer>'
expect_broken app/planted.cpp '<qstring.h>'
expect_broken engine/planted.h '<qglobal.h>'
expect_broken tictactoe/planted.cpp '<QtCore/qstring.h>'
expect_broken window/planted.cpp '"QString"'
expect_broken secret/planted.h '<qt6/QtCore/qstring.h>'

# What the rules allow: the engine on the layer, the panel on the windows,
# the tic tac toe game on the engine, the program on everything, and the
# game's own headers whatever their names.
expect_allowed() {
  plant "$1" "#include $2"
  bash "$script" "$tree" >/dev/null || fail "$1 including $2 failed"
}
expect_allowed engine/planted.cpp '"platform/form.h"'
expect_allowed engine/planted.cpp '"../platform/form.h"'
expect_allowed engine/planted.cpp '"quick_pick.h"'
expect_allowed engine/planted.cpp '<string>'
expect_allowed secret/planted.cpp '"window/window_routines.h"'
expect_allowed tictactoe/planted.cpp '"engine/status.h"'
expect_allowed app/planted.cpp '"secret/forms.h"'
expect_allowed app/planted.cpp '"../secret/forms.h"'
expect_allowed platform/planted.cpp '<QString>'

# The build refuses a broken rule: a game library does not build.
copy CMakeLists.txt platform engine window tictactoe secret app resources scripts
if ! out=$(cmake -S "$tree" -B "$tree/build" -G Ninja -DKENO_TESTS=OFF -DKENO_BENCH=OFF 2>&1); then
  fail "the copy does not configure: $out"
elif ! out=$(cmake --build "$tree/build" --target keno_layer_rules 2>&1); then
  fail "the build's layer check fails on the real tree: $out"
else
  printf '#include "../secret/secret_panel.h"\n' >>"$tree/engine/game.cpp"
  if out=$(cmake --build "$tree/build" --target kenoengine 2>&1); then
    fail "the build let engine/game.cpp include ../secret/secret_panel.h"
  elif ! grep -qF 'engine/game.cpp' <<<"$out" || ! grep -qF 'layer rule broken' <<<"$out"; then
    fail "the build failed without naming the broken rule: $out"
  fi
fi

if ((failures)); then exit 1; fi
echo "check_layers: all cases pass"
