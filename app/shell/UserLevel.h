// The authority levels and their command-line switches: which level the command line asks for,
// the switch that asks for a level, and the level's name as the about box shows it.
#pragma once

#include "document/ShellGlobals.h"
#include "platform/core/CString.h"

// The level the command line asks for, searched in this order: "/szf" the specialist, "/ksz" the
// senior specialist ("/kszf" too), "/adm" the head office, otherwise the agent.
UserMode RequestedUserMode();
// The switch of a level ("/szf", "/ksz", "/adm"); empty for the agent.
const char* LevelSwitch(UserMode mode);
// The name of a level: "ZIZ üzemmód", "Szakreferensi üzemmód", "Kiemelt szakreferensi üzemmód",
// "Üzletkötői üzemmód".
CString LevelName(UserMode mode);
// The name the about box shows, searching the command line in its own order: "/adm", "/szf",
// "/ksz". Only proven switches are left on the command line by then.
CString CommandLineLevelName();

// Whether the command line lets the user change the internal multipliers of the cover modules:
// "/adm" or "/ksz" ("/kszf" holds "/ksz"), searched as it stands after start-up, so that only a
// proven switch counts. The offer page's and the site sheet's multiplier buttons ask this.
bool CommandLineAllowsMultipliers();
