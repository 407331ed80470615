// The per-application files of the install directory: the user's settings
// ("mwperapp.ini"), the maker's preset exclusions ("mwdbg.ini") and the
// user's own exclusions ("mwudbg.ini"). They are written only through the
// profile functions, which the engine reads too, and read here as text.
#pragma once

#include <string>

#include "logic/options/PerAppList.h"

// Install directory + "\" + the file of a row kind.
std::string PerAppFilePath(logic::PerAppKind kind);

// The whole text of a list file. With `create` a missing file is made
// empty (never truncated); without, a missing file reads as empty text.
// The profile cache of the file is flushed first, so the text holds every
// earlier write.
std::string ReadPerAppFile(logic::PerAppKind kind, bool create);

// Removes section `name` of the kind's file.
void RemovePerAppSection(logic::PerAppKind kind, const std::string& name);
