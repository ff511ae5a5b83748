#!/usr/bin/env bash
# Runs the README's GNU parallel recipe over ssh against an ssh server of this
# test's own (127.0.0.1, a free port, throw-away keys, nothing of the
# machine's ssh configuration used or changed) and checks every output equals
# a local run of the converter.
# Arguments: README.md, the converter, the example soil database writer, the
# example document.
set -euo pipefail
readme=$1 converter=$(realpath "$2") make_database=$(realpath "$3") example=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
sshd_pid=""
stop() {
  if [ -n "$sshd_pid" ]; then
    kill "$sshd_pid" 2>/dev/null || true
    wait "$sshd_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM HUP

# The recipe: the indented README lines from "parallel --sshloginfile" on,
# with their continuation lines.
recipe=$(awk '/^    parallel --sshloginfile / { on = 1 }
              on { sub(/^    /, ""); print; if (!/\\$/) exit }' "$readme")
[ -n "$recipe" ] || fail "no 'parallel --sshloginfile' recipe in $readme"
echo "recipe: $recipe"

user=$(id -un)
sshd=$(PATH="$PATH:/usr/sbin:/sbin" command -v sshd) || fail "sshd is not installed (scripts/setup)"
# sshd insists on its privilege separation folder even when it runs alone.
if [ ! -d /run/sshd ] && [ "$(id -u)" -eq 0 ]; then
  mkdir -p -m 0755 /run/sshd
fi

ssh-keygen -q -t ed25519 -N '' -C xml2sti-test-host -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -C xml2sti-test-user -f "$work/user_key"
cp "$work/user_key.pub" "$work/authorized_keys"

# "Installed on each machine": the server finds this build's converter on its PATH.
mkdir "$work/bin"
ln -s "$converter" "$work/bin/xml2sti"
export SOURCE_DATE_EPOCH=1700000000

start_sshd() {
  local port=$1
  cat >"$work/sshd_config" <<CONF
ListenAddress 127.0.0.1
Port $port
HostKey $work/host_key
PidFile $work/sshd.pid
AuthorizedKeysFile $work/authorized_keys
AllowUsers $user
StrictModes no
UsePAM no
PermitRootLogin prohibit-password
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
SetEnv PATH=$work/bin:/usr/local/bin:/usr/bin:/bin SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH
CONF
  "$sshd" -D -e -f "$work/sshd_config" 2>>"$work/sshd.log" &
  sshd_pid=$!
  # Ready once it accepts connections; gone when the port was taken.
  until (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
    kill -0 "$sshd_pid" 2>/dev/null || { wait "$sshd_pid" || true; sshd_pid=""; return 1; }
    sleep 0.1
  done
}

port=""
for candidate in $(shuf -i 20000-60000 -n 20); do
  (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null && continue  # in use
  if start_sshd "$candidate"; then port=$candidate; break; fi
done
[ -n "$port" ] || { cat "$work/sshd.log" >&2; fail "no ssh server could be started"; }

echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$work/host_key.pub")" >"$work/known_hosts"
sshlogin="ssh -F /dev/null -p $port -i $work/user_key -o IdentitiesOnly=yes -o BatchMode=yes"
sshlogin+=" -o UserKnownHostsFile=$work/known_hosts -o StrictHostKeyChecking=yes $user@127.0.0.1"

# A handful of documents, each with an output of its own, and one that fails.
sections="$work/sections"
mkdir -p "$sections/out"
"$make_database" "$sections/example.mdb"
documents=()
for n in 1 2 3 4; do
  sed "s|RolvaFileName=\"[^\"]*\"|RolvaFileName=\"out/section_$n.sti\"|" "$example" \
    >"$sections/section_$n.xml"
  documents+=("section_$n")
done
sed 's|SoilDBName="[^"]*"|SoilDBName="missing.mdb"|' "$example" >"$sections/section_bad.xml"
echo "$sshlogin" >"$sections/machines.txt"

# The local runs the batch must equal.
local_run="$work/local"
mkdir -p "$local_run/out"
cp "$sections"/*.xml "$sections/example.mdb" "$local_run/"
for d in "${documents[@]}"; do
  (cd "$local_run" && "$converter" /f "$d.xml") || fail "local run of $d.xml failed"
done

set +e
(cd "$sections" && bash -c "$recipe") >"$work/batch.out" 2>"$work/batch.err"
code=$?
set -e
cat "$work/batch.out" "$work/batch.err"
[ "$code" -eq 1 ] || { cat "$work/sshd.log" >&2; fail "parallel exited $code, not 1 (one failed document)"; }

for d in "${documents[@]}"; do
  [ -f "$sections/out/$d.sti" ] || fail "the batch wrote no out/$d.sti"
  cmp "$sections/out/$d.sti" "$local_run/out/$d.sti" || fail "out/$d.sti differs from the local run"
done
# Only the failed document printed: its one line, tagged with its name.
bad_line=$(cd "$local_run" && "$converter" /f section_bad.xml) && fail "section_bad.xml converted"
[[ "$bad_line" == "Error: "* ]] || fail "section_bad.xml printed '$bad_line'"
[ "$(cat "$work/batch.out")" = "$(printf 'section_bad.xml\t%s' "$bad_line")" ] ||
  fail "the batch's output is not the failed document's one tagged line"
# The job log has a row per document, each run over ssh, with the exit code.
rows=$(tail -n +2 "$work/batch.log")
[ "$(wc -l <<<"$rows")" -eq 5 ] || fail "the job log has not 5 rows"
while IFS=$'\t' read -r _ host _ _ _ _ exitval _ command; do
  [ "$host" = "$sshlogin" ] || fail "a job ran on '$host', not over ssh"
  case "$command" in
    *section_bad.xml) [ "$exitval" -eq 3 ] || fail "$command: Exitval $exitval, not 3" ;;
    *) [ "$exitval" -eq 0 ] || fail "$command: Exitval $exitval, not 0" ;;
  esac
done <<<"$rows"
echo "4 documents converted and 1 refused over ssh on port $port"
