#!/usr/bin/env bash
# Checks the layer rules of the source tree (the repository, or the folder
# given): what each folder may include. Prints every offending include with
# its file and line, and fails when there is one. The build holds the same
# rules: each library's include root shows it only the folders it may use.
#   platform/  includes no game folder
#   engine/    nothing of window/, tictactoe/, secret/ or app/
#   window/    nothing of tictactoe/ or secret/
#   tictactoe/ nothing of window/, secret/ or app/
#   secret/    nothing of tictactoe/ or app/
#   Qt headers only in platform/, resources/, tests/ and bench/
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

bad=0
# check FOLDER PATTERN WHY: every include of FOLDER's sources matching PATTERN is an offence.
check() {
  local folder=$1 pattern=$2 why=$3
  [[ -d $folder ]] || return 0
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$folder" || true)
  if [[ -n $hits ]]; then
    while IFS= read -r hit; do
      local file=${hit%%:*} rest=${hit#*:}
      local line=${rest%%:*} include=${rest#*:}
      echo "layer rule broken: $file:$line: ${include#"${include%%[![:space:]]*}"} ($why)"
    done <<<"$hits"
    bad=1
  fi
}

check platform 'engine/|window/|tictactoe/|secret/|app/' 'platform/ includes no game folder'
check engine 'window/|tictactoe/|secret/|app/' 'engine/ includes nothing of window/, tictactoe/, secret/ or app/'
check window 'tictactoe/|secret/' 'window/ includes nothing of tictactoe/ or secret/'
check tictactoe 'window/|secret/|app/' 'tictactoe/ includes nothing of window/, secret/ or app/'
check secret 'tictactoe/|app/' 'secret/ includes nothing of tictactoe/ or app/'
for folder in engine window tictactoe secret app; do
  check "$folder" 'Q[A-Za-z]+(>|\.h>)|Qt[A-Za-z]+/' 'Qt stays inside platform/'
done

if ((bad)); then exit 1; fi
echo "layer rules hold"
