# Sourced: quiet Wine, and no offer to install Mono or Gecko, which Korvel does not use.
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
