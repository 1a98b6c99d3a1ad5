// Reads any bytes as an offer file, as the load command reads a file the user chose, and checks
// what holds for every file that reads: the offer can be priced and every field of every printed
// form asked for its text, and, written again, it reads back to the same offer. The fuzz
// target of the reader and the replay of its corpus both run it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace probe {

// The first byte chooses the origin of the file (bit 0: the predecessor's) and the mode of the
// program (the rest modulo 3: none, "/kvx", "/adm"); the other bytes are the file. A failure of
// the check aborts.
void ReadAnyOfferFile(const std::uint8_t* data, std::size_t size);

}  // namespace probe
