// MWUser's application: resends the stored submission silently when there
// is one, otherwise shows the form once. The program ends when this returns.
#pragma once

#include <string>

class CUserApp {
 public:
  // Returns the program's exit code.
  int Run();

 private:
  bool InitInstance();
  void ResendStoredRequest(const std::string& path);
};
