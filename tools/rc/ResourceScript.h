// What a resource script defines, after its names are resolved: the compiler's model between
// the parser and the source writer. Every text is UTF-8.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ResourceTable.h"

struct ScriptControl {
    std::string className;
    std::string text;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::vector<std::string> items;
};

struct ScriptDialog {
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    std::string fontName;
    int fontSize = 0;
    std::string className;
    std::vector<ScriptControl> controls;
};

struct ScriptFile {
    std::string path;            // as found, for the generated comments
    std::vector<BYTE> bytes;
};

struct ResourceScript {
    std::map<UINT, std::string> strings;
    std::map<UINT, ScriptDialog> dialogs;
    std::map<UINT, std::vector<Accelerator>> accelerators;
    std::map<std::pair<ResourceKind, UINT>, ScriptFile> files;
    std::vector<std::string> dependencies;   // every script and file read
};
