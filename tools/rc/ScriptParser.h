// Parses the statements of a resource script into its model: STRINGTABLE, DIALOG/DIALOGEX,
// DLGINIT, ACCELERATORS and the lines that name RCDATA, BITMAP, ICON and JPEG files.
// A malformed script throws ScriptError naming the file and line.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/rc/ResourceScript.h"
#include "tools/rc/ScriptReader.h"

class ScriptParser {
public:
    // searchDirs: where named files and includes are looked up after the including file's folder.
    explicit ScriptParser(std::vector<std::filesystem::path> searchDirs = {});

    ResourceScript ParseFile(const std::filesystem::path& script);
    // A script given as text; its includes and files are looked up beside the name.
    ResourceScript ParseText(std::string text, const std::filesystem::path& name);

private:
    struct ListItem {
        UINT dialogId;
        int controlId;
        std::string text;
        SourceLocation where;
    };

    ResourceScript ParseAll();
    void ParseStatement();
    void Claim(const char* kind, UINT id, const SourceLocation& where);
    void SkipMemoryOptions();
    void ExpectBlockStart(const char* what);
    bool TakeBlockEnd();

    void ParseStringTable();
    void ParseFileLine(ResourceKind kind, UINT id);
    void ParseAccelerators(UINT id);
    Accelerator ParseAccelerator();
    void ParseDialogInit(UINT id);
    std::string ParseListItemData();
    void AttachListItems();

    void ParseDialog(UINT id, bool extended);
    void ParseDialogOptions(ScriptDialog& dialog);
    ScriptControl ParseControl();
    std::string ParseControlText();
    std::string ParseClassName();
    void ParseRectangle(int& x, int& y, int& cx, int& cy, bool sizeOptional);
    void ParseTrailingStyles(ScriptControl& control);

    ScriptReader m_reader;
    ResourceScript m_script;
    std::map<std::string, SourceLocation> m_claimed;
    std::vector<ListItem> m_listItems;
    SourceLocation m_blockStart;   // of the BEGIN being read
    bool m_extended = false;      // in a DIALOGEX
};
