#include "shared/LangText.h"

#include "framework/Ddx.h"
#include "shared/ProgramVariant.h"

namespace {

const char kLanguageFile[] = "mwlang.ini";

std::string Lookup(const std::string& section, const std::string& key, const std::string& defaultText) {
  char buf[255];
  DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultText.c_str(), buf,
                                     sizeof buf, kLanguageFile);
  return std::string(buf, n);
}

}  // namespace

std::string LangText(const std::string& section, const std::string& key, const std::string& builtIn) {
  if (CurrentProgram() == Program::UserForm) {
    std::string text = Lookup(section, key, "");
    return text.empty() ? builtIn : text;
  }
  return Lookup(section, key, builtIn.substr(0, 254));
}

void LangWindowText(const std::string& section, const std::string& key, HWND window) {
  if (CurrentProgram() == Program::UserForm) {
    std::string text = Lookup(section, key, "");
    if (!text.empty()) SetWindowTextA(window, text.c_str());
    return;
  }
  std::string text = Lookup(section, key, fw::WindowText(window, 254));
  SetWindowTextA(window, text.c_str());
}
