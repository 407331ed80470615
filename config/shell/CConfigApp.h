// The configurator's application object: its start-up runs the main window
// modally and the program ends when the main window does.
#pragma once

class CConfigApp {
 public:
  // Answers the program's exit code.
  int Run();
};
