#!/usr/bin/env bash
# Checks the layer rules of the source tree (the repository, or the folder
# given): what each game folder's sources may include. An include is
# followed wherever the compiler could find it, however it is written: a
# quoted one from the including file's own folder and from the repository's
# root (the include roots of the build), one in angle brackets from the
# root, with "../" and links resolved; the folder it lands in must be one
# its rule allows. An include the check cannot follow (through a macro) is
# refused too. Prints every offending include with its file and line, and
# fails when there is one; -q prints nothing while the rules hold. The build
# runs it before it compiles a game library (keno_layer_rules in the top
# CMakeLists.txt), so a broken rule fails the build.
#   platform/  includes no game folder
#   engine/    nothing of window/, tictactoe/, secret/ or app/
#   window/    nothing of tictactoe/, secret/ or app/
#   tictactoe/ nothing of window/, secret/ or app/
#   secret/    nothing of tictactoe/ or app/
#   Qt headers (<QString>, <QtCore/qstring.h>, <qstring.h>: a name Q..., q....h
#   or a folder Qt... that is no file of ours) only in platform/, resources/,
#   tests/ and bench/
set -euo pipefail
quiet=0
if [[ ${1:-} == -q ]]; then
  quiet=1
  shift
fi
root=${1:-"$(dirname "$0")/.."}
cd "$root"
top=$(pwd -P)

folders=(platform engine window tictactoe secret app)
declare -A forbidden=(
  [platform]="engine window tictactoe secret app"
  [engine]="window tictactoe secret app"
  [window]="tictactoe secret app"
  [tictactoe]="window secret app"
  [secret]="tictactoe app"
  [app]=""
)

# why FOLDER: the rule of FOLDER, in words.
why() {
  local -a names
  read -ra names <<<"${forbidden[$1]}"
  if ((${#names[@]} == 5)); then
    echo "$1/ includes no game folder"
    return
  fi
  local text="" i
  for ((i = 0; i < ${#names[@]}; ++i)); do
    if ((i == 0)); then text="${names[i]}/"
    elif ((i == ${#names[@]} - 1)); then text+=" or ${names[i]}/"
    else text+=", ${names[i]}/"
    fi
  done
  echo "$1/ includes nothing of $text"
}

present=()
for folder in "${folders[@]}"; do [[ -d $folder ]] && present+=("$folder"); done
hits=()
if ((${#present[@]})); then
  mapfile -t hits < <(grep -rnE --include='*.h' --include='*.hh' --include='*.hpp' --include='*.cpp' \
    --include='*.cc' --include='*.cxx' --include='*.inc' --include='*.ipp' \
    '^[[:space:]]*#[[:space:]]*(include|include_next|import)' "${present[@]}" || true)
fi

# Every place each include could lead: its candidates, resolved at once.
directive='^[[:space:]]*#[[:space:]]*(include|include_next|import)[[:space:]]*(<([^>]*)>|"([^"]*)")'
files=() lines=() shown=() paths=() owners=() candidates=() of=()
messages=()
for hit in "${hits[@]}"; do
  file=${hit%%:*} rest=${hit#*:}
  line=${rest%%:*} text=${rest#*:}
  if [[ ! $text =~ $directive ]]; then
    text=${text#"${text%%[![:space:]]*}"}
    messages+=("layer rule broken: $file:$line: $text (an include the layer check cannot follow)")
    continue
  fi
  n=${#files[@]}
  files+=("$file") lines+=("$line")
  if [[ -n ${BASH_REMATCH[3]} ]]; then
    path=${BASH_REMATCH[3]}
    shown+=("#${BASH_REMATCH[1]} <$path>")
  else
    path=${BASH_REMATCH[4]}
    shown+=("#${BASH_REMATCH[1]} \"$path\"")
  fi
  paths+=("$path") owners+=("${file%%/*}")
  if [[ $path == /* ]]; then
    candidates+=("$path") of+=("$n")
  else
    [[ -n ${BASH_REMATCH[4]} ]] && candidates+=("$top/${file%/*}/$path") of+=("$n")
    candidates+=("$top/$path") of+=("$n")
  fi
done
resolved=()
if ((${#candidates[@]})); then mapfile -t resolved < <(realpath -m -- "${candidates[@]}"); fi

# A Qt header by its name: a folder Qt... or qt6, a header Q... or q....h.
qt_name() {
  local -a parts
  IFS=/ read -ra parts <<<"$1"
  local last=$((${#parts[@]} - 1)) i
  for ((i = 0; i < last; ++i)); do [[ ${parts[i]} =~ ^(Qt[A-Za-z0-9_]*|qt[0-9]*)$ ]] && return 0; done
  [[ ${parts[last]} =~ ^(Q[A-Za-z0-9_]*(\.h)?|q[A-Za-z0-9_]*\.h)$ ]]
}

declare -A landed ours
for ((k = 0; k < ${#resolved[@]}; ++k)); do
  n=${of[k]} place=${resolved[k]}
  [[ $place == "$top"/*/* ]] || continue
  rel=${place#"$top"/}
  [[ -e $place ]] && ours[$n]=1
  folder=${rel%%/*}
  for banned in ${forbidden[${owners[n]}]}; do
    if [[ $folder == "$banned" && -z ${landed[$n]:-} ]]; then landed[$n]=$folder; fi
  done
done
for ((n = 0; n < ${#files[@]}; ++n)); do
  owner=${owners[n]} where="${files[n]}:${lines[n]}: ${shown[n]}"
  if [[ -n ${landed[$n]:-} ]]; then
    messages+=("layer rule broken: $where ($(why "$owner"))")
  elif [[ $owner != platform && -z ${ours[$n]:-} ]] && qt_name "${paths[n]}"; then
    messages+=("layer rule broken: $where (Qt stays inside platform/)")
  fi
done

if ((${#messages[@]})); then
  printf '%s\n' "${messages[@]}"
  exit 1
fi
((quiet)) || echo "layer rules hold"
