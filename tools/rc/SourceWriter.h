// Writes a parsed resource script as C++: one source with the tables (strings, dialog templates,
// accelerators and the list of files) that defines a ResourceTable under the given name, and one
// with the files' bytes as string literals, which compile fast even when they are large.
#pragma once

#include <string>
#include <string_view>

#include "tools/rc/ResourceScript.h"

std::string WriteTableSource(const ResourceScript& script, std::string_view tableName, std::string_view scriptName);
std::string WriteDataSource(const ResourceScript& script, std::string_view tableName);

// Bytes as a C++ string literal, split into lines; every byte outside printable ASCII is an
// octal escape, so the source is plain ASCII.
std::string CppLiteral(std::string_view bytes);
