#include "tools/rc/SourceWriter.h"

#include <cstdio>

namespace {

constexpr std::size_t kLiteralLine = 100;   // source characters per line of a literal

const char* KindName(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::RcData: return "RcData";
    case ResourceKind::Bitmap: return "Bitmap";
    case ResourceKind::Icon: return "Icon";
    case ResourceKind::Jpeg: return "Jpeg";
    }
    return "RcData";
}

std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

std::string DataSymbol(std::string_view tableName, ResourceKind kind, UINT id) {
    return std::string(tableName) + "_" + KindName(kind) + "_" + std::to_string(id);
}

// A string_view initializer that keeps embedded NULs: {"...", length}.
std::string ViewLiteral(std::string_view text) {
// GCC 12 takes the copy inside std::string's insertion for an overlapping one: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    return "{" + CppLiteral(text) + ", " + std::to_string(text.size()) + "}";
#pragma GCC diagnostic pop
}

// A span over a named array, or an empty span when the list is empty.
std::string SpanOf(const std::string& array, std::size_t count) { return count == 0 ? "{}" : array; }

void WriteStrings(std::string& out, const ResourceScript& script) {
    if (script.strings.empty())
        return;
    out += "constexpr StringResource kStrings[] = {\n";
    for (const auto& [id, text] : script.strings)
        out += "    {" + std::to_string(id) + ", " + ViewLiteral(text) + "},\n";
    out += "};\n\n";
}

std::string ControlInitializer(const ScriptControl& control, const std::string& itemsArray) {
// GCC 12 takes the copy inside std::string's insertion for an overlapping one: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    return "{" + ViewLiteral(control.className) + ", " + ViewLiteral(control.text) + ", " +
           std::to_string(control.id) + ", " + Hex(control.style) + ", " + Hex(control.exStyle) + ", " +
           std::to_string(control.x) + ", " + std::to_string(control.y) + ", " + std::to_string(control.cx) +
           ", " + std::to_string(control.cy) + ", " + SpanOf(itemsArray, control.items.size()) + "}";
#pragma GCC diagnostic pop
}

void WriteDialog(std::string& out, UINT id, const ScriptDialog& dialog) {
    const std::string prefix = "kDialog" + std::to_string(id);
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].items.empty())
            continue;
        out += "constexpr std::string_view " + prefix + "Items" + std::to_string(i) + "[] = {\n";
        for (const std::string& item : dialog.controls[i].items)
            out += "    " + ViewLiteral(item) + ",\n";
        out += "};\n";
    }
    if (dialog.controls.empty())
        return;
    out += "constexpr DialogControl " + prefix + "Controls[] = {\n";
    for (std::size_t i = 0; i < dialog.controls.size(); ++i)
        out += "    " + ControlInitializer(dialog.controls[i], prefix + "Items" + std::to_string(i)) + ",\n";
    out += "};\n\n";
}

void WriteDialogs(std::string& out, const ResourceScript& script) {
    if (script.dialogs.empty())
        return;
    for (const auto& [id, dialog] : script.dialogs)
        WriteDialog(out, id, dialog);
    out += "constexpr DialogTemplate kDialogs[] = {\n";
    for (const auto& [id, dialog] : script.dialogs) {
        out += "    {" + std::to_string(id) + ", " + std::to_string(dialog.x) + ", " + std::to_string(dialog.y) +
               ", " + std::to_string(dialog.cx) + ", " + std::to_string(dialog.cy) + ", " + Hex(dialog.style) +
               ", " + Hex(dialog.exStyle) + ", " + ViewLiteral(dialog.caption) + ", " +
               ViewLiteral(dialog.fontName) + ", " + std::to_string(dialog.fontSize) + ", " +
               ViewLiteral(dialog.className) + ", " +
               SpanOf("kDialog" + std::to_string(id) + "Controls", dialog.controls.size()) + "},\n";
    }
    out += "};\n\n";
}

void WriteAccelerators(std::string& out, const ResourceScript& script) {
    if (script.accelerators.empty())
        return;
    for (const auto& [id, entries] : script.accelerators) {
        if (entries.empty())
            continue;
        out += "constexpr Accelerator kAccelerators" + std::to_string(id) + "[] = {\n";
        for (const Accelerator& entry : entries)
            out += "    {" + std::to_string(entry.flags) + ", " + std::to_string(entry.key) + ", " +
                   std::to_string(entry.command) + "},\n";
        out += "};\n";
    }
    out += "constexpr AcceleratorTable kAcceleratorTables[] = {\n";
    for (const auto& [id, entries] : script.accelerators)
        out += "    {" + std::to_string(id) + ", " + SpanOf("kAccelerators" + std::to_string(id), entries.size()) +
               "},\n";
    out += "};\n\n";
}

void WriteFileList(std::string& out, const ResourceScript& script, std::string_view tableName) {
    if (script.files.empty())
        return;
    out += "constexpr DataResource kData[] = {\n";
    for (const auto& [key, file] : script.files) {
        const auto& [kind, id] = key;
        out += "    {ResourceKind::" + std::string(KindName(kind)) + ", " + std::to_string(id) + ", " +
               DataSymbol(tableName, kind, id) + ", " + std::to_string(file.bytes.size()) + "},   // " +
               file.path + "\n";
    }
    out += "};\n\n";
}

}  // namespace

std::string CppLiteral(std::string_view bytes) {
    std::string out = "\"";
    std::size_t lineStart = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        }
        if (out.size() - lineStart >= kLiteralLine) {
            out += "\"\n    \"";
            lineStart = out.size();
        }
    }
    return out + "\"";
}

std::string WriteTableSource(const ResourceScript& script, std::string_view tableName, std::string_view scriptName) {
    std::string out = "// Generated from " + std::string(scriptName) + " by the resource compiler; do not edit.\n"
                      "#include \"platform/core/ResourceTable.h\"\n\n";
    for (const auto& [key, file] : script.files)
        out += "extern const BYTE " + DataSymbol(tableName, key.first, key.second) + "[];\n";
    out += "\nnamespace {\n\n";
    WriteStrings(out, script);
    WriteDialogs(out, script);
    WriteAccelerators(out, script);
    WriteFileList(out, script, tableName);
    out += "}  // namespace\n\n";
    out += "extern const ResourceTable " + std::string(tableName) + ";\n";
    out += "constinit const ResourceTable " + std::string(tableName) + "{" + SpanOf("kStrings", script.strings.size()) + ", " +
           SpanOf("kData", script.files.size()) + ", " + SpanOf("kAcceleratorTables", script.accelerators.size()) +
           ", " + SpanOf("kDialogs", script.dialogs.size()) + "};\n";
    return out;
}

std::string WriteDataSource(const ResourceScript& script, std::string_view tableName) {
    std::string out = "// Generated by the resource compiler; do not edit. The bytes of every file the script names.\n"
                      "#include \"platform/core/AfxTypes.h\"\n\n";
    for (const auto& [key, file] : script.files) {
        const std::string symbol = DataSymbol(tableName, key.first, key.second);
        out += "// " + file.path + "\n";
        out += "extern const BYTE " + symbol + "[];\n";
        out += "const BYTE " + symbol + "[] =\n    " +
               CppLiteral(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size())) +
               ";\n\n";
    }
    return out;
}
