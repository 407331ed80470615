#include "config/shell/EngineLink.h"

HWND EngineWindow() { return FindWindowA("#32770", "Mantlework"); }

UINT EngineCommandMessage() { return RegisterWindowMessageA("MWHook2"); }

UINT PreviewRepaintMessage() { return RegisterWindowMessageA("MWHook"); }

void SendEngineCode(WPARAM code) { SendEngineCode(EngineWindow(), code); }

void SendEngineCode(HWND engine, WPARAM code) {
  if (engine) SendMessageA(engine, EngineCommandMessage(), code, 0);
}

void PostEngineCode(WPARAM code) {
  if (HWND engine = EngineWindow()) PostMessageA(engine, EngineCommandMessage(), code, 0);
}
