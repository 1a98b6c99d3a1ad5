// The terminal a command-line option talks to: reading a secret without showing it.
#pragma once

#include <iosfwd>
#include <string>

// Reads one line from the stream without its line end; false at the end of input. When the stream
// is the standard input and that is a terminal, the typed characters are not echoed (and a line
// end is echoed after them instead).
bool ReadSecretLine(std::istream& in, std::string& line);
