# Sourced by ./run and ./test: a throw-away 64-bit Wine prefix with one
# virtual desktop, an X server when there is no display, and a persistent
# wineserver so that each program starts quickly.
#   wine_session_start <prefix-dir>
#   wine_session_stop
# `mw_wine` runs a Windows program of the x86_64 build.

mw_wine() { /usr/lib/wine/wine64 "$@"; }

wine_session_start() {
  export WINEPREFIX="$1"
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  MW_XVFB_PID=
  if [ -z "${DISPLAY:-}" ]; then
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    MW_XVFB_PID=$!
    for _ in $(seq 1 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$fdfile")"
    rm -f "$fdfile"
  fi
  mkdir -p "$WINEPREFIX"
  mw_wine wineboot -i >/dev/null 2>&1
  # Wine draws the caption buttons with Marlett; Debian's Wine does not find
  # it in its data folder, so the prefix gets its own copy.
  cp -n /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  # Without a window manager nobody draws captions and frames: one Wine
  # virtual desktop for the whole prefix draws them and lets every program of
  # the prefix find the others' windows.
  mw_wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  mw_wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
  wineserver -w
  wineserver -p
  # Start the desktop and the prefix's services now, with their output
  # going nowhere: started by the first test they would inherit its output
  # pipe and keep ctest waiting after the test has ended.
  mw_wine cmd /c exit >/dev/null 2>&1 </dev/null
}

wine_session_stop() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
  [ -n "${MW_XVFB_PID:-}" ] && kill "$MW_XVFB_PID" >/dev/null 2>&1 || true
}
