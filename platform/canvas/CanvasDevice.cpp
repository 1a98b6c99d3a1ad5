/*
 * Maps a requested font face to the installed face that draws it, by comparing the name without
 * regard to case against a fixed table. The first matching entry wins, and a null or unlisted name
 * falls back to Liberation Sans.
 */
#include "platform/canvas/CanvasDevice.h"

#include <cctype>

namespace {

struct FaceMapping {
    const char* requested;
    const char* installed;
};

// "Ariel" is how the offer templates spell the sans-serif face; it is kept as data there.
constexpr FaceMapping kFaces[] = {
    {"Ariel", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Liberation Sans", "Liberation Sans"},
    {"Liberation Serif", "Liberation Serif"},
    {"Liberation Mono", "Liberation Mono"},
};

// The strings are equal only when both end at the same position, so a name that merely starts like
// a table entry does not match it.
bool SameAsciiName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

}  // namespace

const char* InstalledFaceName(const char* requested) {
    if (requested)
        for (const FaceMapping& face : kFaces)
            if (SameAsciiName(face.requested, requested)) return face.installed;
    return "Liberation Sans";
}
