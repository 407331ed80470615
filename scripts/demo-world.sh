# Sourced by ./run: fills the demo world (the running prefix and an install
# directory) with what the configurator works on.
#   demo_world_prepare <build-dir> <install-dir>
demo_world_prepare() {
  local build="$1" install="$2"
  local install_win
  install_win=$(mw_wine winepath -w "$install")
  mw_wine reg add 'HKCU\SOFTWARE\Orrisoft\Mantlework\MW5.ini\Installed' /v Path /d "$install_win" /f >/dev/null 2>&1
}
