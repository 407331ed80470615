// The link to the running skinning engine. The engine is a separate program;
// the configurator only signals it through its window. When the engine is
// not running its window is not found and every signal is dropped quietly:
// no error, nothing shown.
#pragma once

#include <windows.h>

// Command codes of the "MWHook2" message (its wParam).
namespace engine_code {
constexpr WPARAM kRereadSettings = 1238;   // sent first by Apply
constexpr WPARAM kApplySkin = 8889;        // sent by Apply after kRereadSettings
constexpr WPARAM kUnload = 8888;           // sent by Unload
constexpr WPARAM kInternetOptions = 450;   // posted by the System page
constexpr WPARAM kRepaintPreview = 600;    // wParam of "MWHook" to the preview
}  // namespace engine_code

// The engine's top-level window (class "#32770", title "Mantlework"), looked
// up afresh on every call because the engine comes and goes; null when it is
// not running.
HWND EngineWindow();

// The registered messages "MWHook2" (commands to the engine) and "MWHook"
// (the preview's repaint request).
UINT EngineCommandMessage();
UINT PreviewRepaintMessage();

// "MWHook2" with wParam = code and lParam 0. Send waits until the engine has
// handled it, so codes sent one after another arrive in order and the engine
// has acted on each before the next; Post returns at once.
void SendEngineCode(WPARAM code);
void PostEngineCode(WPARAM code);
// The same to an engine window found earlier; nothing when it is null, and
// nothing arrives when that window has gone meanwhile.
void SendEngineCode(HWND engine, WPARAM code);
