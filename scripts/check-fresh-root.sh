#!/usr/bin/env bash
# Runs the test command as a fresh machine would: from a clean clone of this checkout's HEAD, in a
# minimal Debian root (debootstrap's minbase plus git, cmake, g++, make, python3, sudo and procps)
# with a clean environment (no LANG, no DISPLAY). The root is made once and kept, so that a second
# call shows a run that follows a run. Needs root and Debian's debootstrap.
#
#   scripts/check-fresh-root.sh [ROOT] [-- ctest options]
#
# Without ctest options it runs .ci/run; with them, scripts/test.sh with those options.
# REVISION=... tests another commit than HEAD.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
root=/var/tmp/korvel-fresh-root
if [ $# -gt 0 ] && [ "$1" != "--" ]; then root=$1; shift; fi
[ "${1:-}" = "--" ] && shift
command=(bash .ci/run)
[ $# -gt 0 ] && command=(scripts/test.sh "$@")

if [ ! -x "$root/usr/bin/git" ]; then
  debootstrap --variant=minbase --include=git,cmake,g++,make,python3,sudo,procps \
    bookworm "$root" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/root/korvel"
git clone -q "$repository" "$root/root/korvel"
git -C "$root/root/korvel" checkout -q "$(git -C "$repository" rev-parse "${REVISION:-HEAD}")"
echo "Testing $(git -C "$root/root/korvel" log -1 --format='%h %s' | cut -c1-100)"

# The mounts live in a namespace of their own and go with it.
start=$(date +%s)
status=0
unshare --mount --propagation private --fork bash -c '
  set -e
  root=$1; shift
  mount -t proc proc "$root/proc"
  mount -t sysfs sys "$root/sys"
  mount --rbind /dev "$root/dev"
  exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root CI=true \
    bash -c "cd /root/korvel && exec \"\$@\"" run "$@"
' check "$root" "${command[@]}" || status=$?
echo "Finished with exit code $status after $(( $(date +%s) - start )) s"
exit "$status"
