// Message boxes, shell open, the file-open dialog and the program's folder.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <functional>
#include <string>

namespace fw {

// MessageBox with the programs' conventions; answers the button pressed.
int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT flags);

// Opens a document or address with the shell verb "open", shown normally.
// Answers whether the shell accepted it.
bool ShellOpen(HWND owner, const std::string& target);

// Tests replace what ShellOpen and ShowMessage do; an empty function restores
// the real behaviour. The hooks see exactly the arguments given.
using ShellOpenHook = std::function<bool(HWND owner, const std::string& target)>;
using MessageHook = std::function<int(HWND owner, const std::string& text,
                                      const std::string& caption, UINT flags)>;
void SetShellOpenHook(ShellOpenHook hook);
void SetMessageHook(MessageHook hook);

// Starts `program` (a full path, never searched for) with `commandLine`,
// shown normally, without waiting; it inherits no handles. Answers whether
// it started.
bool StartProgram(const std::string& program, std::string commandLine);

// Full path of the folder that holds the running program, without a
// trailing backslash. Help files are opened from here, never relative to the
// current folder, which skin installs move into downloaded folders.
std::string ProgramFolder();

// A string resource of the running program; empty when it does not exist.
std::string LoadResourceString(UINT id);

// The modal file-open dialog. `filter` uses '|' between its parts, ending
// with "||". Answers the chosen full path, or empty when cancelled.
struct OpenFileRequest {
  HWND owner = nullptr;
  std::string title;
  std::string filter;
  std::string initialName;
  std::string defaultExtension;
  std::string initialFolder;
  DWORD flags = OFN_HIDEREADONLY;
};
std::string RunOpenFileDialog(const OpenFileRequest& request);

}  // namespace fw
