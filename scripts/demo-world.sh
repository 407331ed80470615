# Sourced by ./run: fills the demo world (the running Wine prefix and a demo
# folder) with what the configurator works on: the install directory with
# demo skins, the stand-in engine and the stand-in vendor web service.
#   demo_world_prepare <build-dir> <demo-dir>

win_path() { mw_wine winepath -w "$1" 2>/dev/null | tr -d '\r'; }

demo_world_prepare() {
  local build="$1" demo="$2"
  local install="$demo/install" settings='HKCU\SOFTWARE\Orrisoft\Mantlework\MW5.ini'
  local machine='HKLM\SOFTWARE\Orrisoft\Mantlework\MW5.ini\MWZudoDA'
  mkdir -p "$install"
  mw_wine reg add "$settings\\Installed" /v Path /d "$(win_path "$install")" /f >/dev/null 2>&1

  # Demo skins, once: skins the user installs or removes in the demo stay so.
  local skingen="$build/tools/skingen/skingen.exe"
  if [ -f "$skingen" ] && [ ! -f "$demo/skins-written" ]; then
    mw_wine "$skingen" demo "$(win_path "$install")" && touch "$demo/skins-written"
  fi

  # The stand-in engine: records every code it receives in engine.log and
  # puts its library into the configurator for the preview.
  local engine="$build/standins/engine/MantleworkEngine.exe"
  if [ -f "$engine" ]; then
    mw_wine "$engine" --log "$(win_path "$demo/engine.log")" --snapshot SkinSet,SkinSet2 \
      >/dev/null 2>&1 </dev/null &
  fi

  # The archives of the skin service's two featured skins.
  if [ -f "$skingen" ] && [ ! -f "$demo/web/Ember.mwa" ]; then
    mw_wine "$skingen" web "$(win_path "$demo/web")"
  fi

  # The stand-in vendor web service on a free loopback port; it reads the
  # archives relative to the demo folder.
  local service="$build/tests/standins/webservice/mwwebservice.exe"
  local script="$PWD/tests/standins/webservice/demo-world.script"
  if [ -f "$service" ]; then
    rm -f "$demo/webservice.port"
    service=$(cd "$(dirname "$service")" && pwd)/$(basename "$service")
    (cd "$demo" && mw_wine "$service" "$(win_path "$script")" \
      --port-file "$(win_path "$demo/webservice.port")" --log "$(win_path "$demo/webservice.log")" \
      >/dev/null 2>&1 </dev/null) &
    for _ in $(seq 1 100); do [ -s "$demo/webservice.port" ] && break; sleep 0.1; done
    local address
    address=$(tr -d '\r\n' < "$demo/webservice.port" 2>/dev/null || true)
    if [ -n "$address" ]; then
      mw_wine reg add "$machine" /v WebServer /d "$address" /f >/dev/null 2>&1
      mw_wine reg add "$machine" /v ResendServer /d "$address" /f >/dev/null 2>&1
    fi
  fi
}
