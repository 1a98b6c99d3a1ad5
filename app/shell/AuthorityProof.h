// The authority level of the run. A level above the agent's takes effect only once the user has
// proved it with its password; the switches of levels not proven are taken off the command line,
// so that every later search for "/adm", "/szf" or "/ksz" finds proven switches only. "/kvx" is a
// mode, not a level, and stays.
#pragma once

#include "document/ShellGlobals.h"

// Asks for the password of the level the command line asks for and answers the level the program
// runs at: that level when proven, else the agent's (the user is told why).
UserMode ProveRequestedLevel();
