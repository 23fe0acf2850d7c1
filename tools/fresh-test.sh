#!/usr/bin/env bash
# Runs `make test` (or another goal) as a newcomer would: in a brand-new
# minimal Debian root that holds only git, make and CA certificates, on a
# clean clone of the current commit.
#
# Usage (as root):  tools/fresh-test.sh SUITE [GOAL]
#   SUITE  bookworm (Debian 12), trixie (Debian 13) or forky (Debian testing),
#          any Debian suite; one the host's debootstrap has no script for
#          (forky, for Debian 12's debootstrap) is made with its `sid` script
#   GOAL   the make goal to run there, `test` unless given; `deps` shows what
#          `make run` installs
#
# The root is made once with debootstrap and kept under $FRESH_ROOTS
# (/var/cache/verdolin-fresh unless set) as it came, never changed: each run
# works on a copy of it (an overlay where the kernel allows one), which the
# next run throws away.  Downloaded packages are kept beside the root, so a
# second run installs the same packages without fetching them again.
# $FRESH_MIRROR names the Debian mirror (deb.debian.org unless set).
# $FRESH_JOBS is how many jobs the build runs at once (2 unless set, as in a
# small container).
# FRESH_CHECK_VALID_UNTIL=false lets apt in the copy take Release files past
# their Valid-Until date, as a snapshot of the mirror serves them for testing
# and unstable (Acquire::Check-Valid-Until); the pristine root stays as it
# came.  CI is
# set in the root (true unless given), so that a test whose tools are
# missing fails instead of being skipped.
set -euo pipefail

suite=${1:?usage: fresh-test.sh SUITE [GOAL]}
goal=${2:-test}
roots=${FRESH_ROOTS:-/var/cache/verdolin-fresh}
mirror=${FRESH_MIRROR:-http://deb.debian.org/debian}
jobs=${FRESH_JOBS:-2}
case $jobs in
  '' | *[!0-9]* | 0) echo "fresh-test: FRESH_JOBS is a number of jobs, not '$jobs'" >&2; exit 1 ;;
esac
source=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
check_valid_until=${FRESH_CHECK_VALID_UNTIL:-true}
case $check_valid_until in
  true | false) ;;
  *) echo "fresh-test: FRESH_CHECK_VALID_UNTIL is true or false, not '$check_valid_until'" >&2; exit 1 ;;
esac

[ "$(id -u)" = 0 ] || { echo "fresh-test: run as root (it makes a Debian root, mounts and chroots)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh-test: needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }

commit=$(git -C "$source" rev-parse HEAD)
if [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
  echo "fresh-test: note: uncommitted changes are not tested, only commit ${commit:0:12}" >&2
fi

base=$roots/$suite
run=$roots/$suite.run
debs=$roots/$suite.debs
mkdir -p "$roots" "$debs"

# --- The pristine root, made once ---
if [ ! -e "$base/.fresh-complete" ]; then
  echo "fresh-test: making a minimal $suite root in $base (once)"
  rm -rf "$base.partial"
  # Each Debian release's debootstrap knows the suites up to its own, but
  # every Debian suite since bookworm is made the way sid is.
  script=()
  scripts=/usr/share/debootstrap/scripts
  if [ ! -e "$scripts/$suite" ] && [ -e "$scripts/sid" ]; then
    echo "fresh-test: debootstrap has no script for $suite; using sid's"
    script=("$scripts/sid")
  fi
  debootstrap --variant=minbase --include=git,make,ca-certificates "$suite" "$base.partial" "$mirror" "${script[@]}"
  rm -rf "$base"
  mv "$base.partial" "$base"
  touch "$base/.fresh-complete"
fi

# --- A throw-away copy of it for this run ---
root=$run/root
mounts=()
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -R "${mounts[i]}" 2>/dev/null || umount -lR "${mounts[i]}" 2>/dev/null || true
  done
  mounts=()
}
trap unmount_all EXIT
trap 'exit 130' INT TERM

# A previous run that was killed may have left its mounts.
if [ -d "$run" ]; then
  while read -r target; do
    umount -lR "$target" 2>/dev/null || true
  done < <(awk -v run="$run/" 'index($2, run) == 1 {print $2}' /proc/self/mounts | sort -r)
  rm -rf --one-file-system "$run"
fi
mkdir -p "$run/upper" "$run/work" "$root"
if mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root" 2>/dev/null; then
  mounts+=("$root")
else
  rmdir "$root"
  cp -a "$base" "$root"
fi

bind() {
  mkdir -p "$root$2"
  mount --rbind "$1" "$root$2"
  mount --make-rslave "$root$2"
  mounts+=("$root$2")
}
mount -t sysfs sysfs "$root/sys"; mounts+=("$root/sys")
bind /dev /dev                                 # null, urandom, pts and shm
bind "$debs" /var/cache/apt/archives           # downloaded packages, kept
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
if [ "$check_valid_until" = false ]; then
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99fresh-test-valid-until"
fi

# --- A clean clone of the commit ---
git clone -q --no-hardlinks "$source" "$root/root/verdolin"
git -C "$root/root/verdolin" checkout -q --detach "$commit"

# --- The run: the shell a container gives, with nothing of ours in it ---
# Its processes are the only ones it sees, in a process namespace of its own
# with its own /proc, as in a container: a test that looks for another
# instance of a program (a screen reader runs once per user) finds none of
# the host's, and whatever the run leaves running ends with it.
log=$run/make-$goal.log
packages() { chroot "$root" dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }
before=$(packages)
start=$(date +%s)
set +e
unshare --pid --fork --mount-proc="$root/proc" chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  TERM="${TERM:-dumb}" CI="${CI:-true}" \
  bash -c "cd /root/verdolin && make JOBS=$jobs $goal" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
seconds=$(( $(date +%s) - start ))
after=$(packages)

# --- What it came to ---
release=$(cat "$root/etc/debian_version")
echo
echo "fresh-test: $suite (Debian $release), commit ${commit:0:12}, make $goal: exit $status after $((seconds / 60)) min $((seconds % 60)) s"
echo "fresh-test: packages installed: $before in the fresh root, $after after (+$((after - before)))"
grep -E '^[0-9]+% tests passed' "$log" | sed 's/^/fresh-test: ctest: /' || true
echo "fresh-test: the whole output is in $log"
exit "$status"
