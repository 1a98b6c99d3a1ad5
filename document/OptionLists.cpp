/*
 * Reads a text list by index, answering an empty text outside it.
 */
#include "document/OptionLists.h"

const char* OptionAt(OptionTexts list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return "";
    return list[static_cast<size_t>(index)];
}
