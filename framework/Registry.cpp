#include "framework/Registry.h"

#include <vector>

namespace fw {

RegKey OpenKeyToRead(HKEY root, const char* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  return RegKey(key);
}

std::string QueryRegText(HKEY key, const char* name, std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  std::vector<char> buf(bufferSize, '\0');
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(bufferSize);
  if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size) != ERROR_SUCCESS)
    return {};
  if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
  std::size_t length = 0;
  while (length < size && buf[length] != '\0') ++length;
  if (length >= bufferSize) return {};  // no room left for the terminator
  return std::string(buf.data(), length);
}

}  // namespace fw
