# Sourced: what Wine needs from an environment that may be bare (a fresh machine, env -i): quiet,
# no offer to install Mono or Gecko, which Korvel does not use, and a UTF-8 locale, without which
# Wine cannot give file names outside ASCII to the Linux file system.
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
if [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then
  export LC_ALL=C.UTF-8
fi
export HOME=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
