// Which of the two programs is running. The shared services follow its rules
// (the configurator reads per user; the user details form works machine-wide
// and treats empty language entries differently). Each program selects it
// once at start; tests switch it to check both.
#pragma once

enum class Program { Config, UserForm };

void SelectProgram(Program program);
Program CurrentProgram();
