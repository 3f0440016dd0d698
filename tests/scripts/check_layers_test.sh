#!/usr/bin/env bash
# The layer-rule script passes on the real tree, and fails on a copy with one
# planted bad include, naming the file and the include.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
script=$here/scripts/check_layers.sh
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! out=$(bash "$script" "$here" 2>&1); then fail "the real tree breaks a rule: $out"; fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# plant FILE INCLUDE: a copy of the tree's sources with one more include.
plant() {
  rm -rf "$tree"/*
  for folder in platform engine window tictactoe secret app; do
    [[ -d $here/$folder ]] && cp -r "$here/$folder" "$tree/"
  done
  mkdir -p "$tree/$(dirname "$1")"
  printf '#pragma once\n\n#include %s\n' "$2" >>"$tree/$1"
}
expect_broken() {
  plant "$1" "$2"
  local out
  if out=$(bash "$script" "$tree" 2>&1); then
    fail "$1 including $2 passed"
  elif ! grep -qF "$1:3: #include $2" <<<"$out"; then
    fail "$1 including $2: the message does not name it: $out"
  fi
}

expect_broken platform/planted.h '"engine/game_state.h"'
expect_broken platform/planted.h '"app/program.h"'
expect_broken engine/planted.cpp '"window/main_window.h"'
expect_broken engine/planted.h '"secret/forms.h"'
expect_broken window/planted.cpp '"tictactoe/forms.h"'
expect_broken window/planted.h '<QWidget>'
expect_broken tictactoe/planted.cpp '"secret/secret_panel.h"'
expect_broken tictactoe/planted.h '"app/program.h"'
expect_broken tictactoe/planted.cpp '"window/main_window.h"'
expect_broken secret/planted.cpp '"app/program.h"'
expect_broken secret/planted.h '"tictactoe/board.h"'
expect_broken engine/planted.cpp '<QtCore/QString>'
expect_broken secret/planted.cpp '<QTimer>'

# What the rules allow: the engine on the layer, the panel on the windows,
# the tic tac toe game on the engine, the program on everything.
expect_allowed() {
  plant "$1" "$2"
  bash "$script" "$tree" >/dev/null || fail "$1 including $2 failed"
}
expect_allowed engine/planted.cpp '"platform/form.h"'
expect_allowed secret/planted.cpp '"window/window_routines.h"'
expect_allowed tictactoe/planted.cpp '"engine/status.h"'
expect_allowed app/planted.cpp '"secret/forms.h"'

if ((failures)); then exit 1; fi
echo "check_layers: all cases pass"
