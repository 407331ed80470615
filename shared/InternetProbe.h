// Whether the internet may be used. The machine-wide "INET" setting forces
// the answer ("O" off, "L" on) or leaves it to detection; detection asks
// WinINet's connected state when WinINet is loaded in the process, else it
// tries a connection to the vendor's web server.
#pragma once

#include "logic/web/ServerAddress.h"

bool InternetAvailable();

// The connection probe: a blocking TCP connect to `server`. While it runs,
// a non-zero "EnableAutodial" of the user's Internet Settings (a DWORD, or
// four binary bytes) is set to 0 so that the attempt cannot dial, and put
// back exactly afterwards.
bool ProbeConnection(const logic::ServerAddress& server);
