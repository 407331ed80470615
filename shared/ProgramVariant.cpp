#include "shared/ProgramVariant.h"

#include <atomic>

namespace {
std::atomic<Program> g_program{Program::Config};
}

void SelectProgram(Program program) { g_program = program; }
Program CurrentProgram() { return g_program; }
