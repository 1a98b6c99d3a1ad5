// The resource compiler: reads a resource script (with its #include files and the files it
// names) and writes the C++ sources that carry it in the program.
//
//   corva_rc --name TABLE --table OUT.cpp --data OUT_DATA.cpp [--depfile OUT.d] [-I DIR]... SCRIPT.rc
//
// An output whose text did not change is left untouched, so nothing recompiles needlessly.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rc/ScriptParser.h"
#include "tools/rc/SourceWriter.h"

namespace {

// Filled by ParseArguments. depfile and searchDirs may stay empty.
struct Options {
    std::string tableName;
    std::filesystem::path script, tableOut, dataOut, depfile;
    std::vector<std::filesystem::path> searchDirs;
};

// A value flag takes the next argument only when there is one, so a flag given last falls through
// to the rejecting branch. The first argument without a leading '-' is the script, and a second
// such argument fails. Repeated flags overwrite their value, except -I, which appends. Success
// needs the name, the script and both outputs.
bool ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--name" && hasValue)
            options.tableName = argv[++i];
        else if (arg == "--table" && hasValue)
            options.tableOut = argv[++i];
        else if (arg == "--data" && hasValue)
            options.dataOut = argv[++i];
        else if (arg == "--depfile" && hasValue)
            options.depfile = argv[++i];
        else if (arg == "-I" && hasValue)
            options.searchDirs.emplace_back(argv[++i]);
        else if (!arg.starts_with("-") && options.script.empty())
            options.script = arg;
        else
            return false;
    }
    return !options.tableName.empty() && !options.script.empty() && !options.tableOut.empty() &&
           !options.dataOut.empty();
}

// A missing or unreadable file leaves the stream failed, so the file gets written. An existing
// file is rewritten only when its text differs, so its timestamp is otherwise kept. A write
// failure shows up at the flush.
void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream old;
    old << in.rdbuf();
    if (in && old.str() == text)
        return;
    in.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
        throw std::runtime_error(path.string() + ": cannot write");
}

std::string DepfilePath(const std::filesystem::path& path) {
    std::string escaped;
    for (const char c : std::filesystem::absolute(path).string()) {
        if (c == ' ' || c == '#' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The table output is the only target, and each dependency the script recorded goes on its own
// continued line.
std::string Depfile(const Options& options, const ResourceScript& script) {
    std::string text = DepfilePath(options.tableOut) + ":";
    for (const std::string& dependency : script.dependencies)
        text += " \\\n  " + DepfilePath(dependency);
    return text + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr, "usage: corva_rc --name TABLE --table OUT.cpp --data OUT_DATA.cpp "
                             "[--depfile OUT.d] [-I DIR]... SCRIPT.rc\n");
        // Usage errors exit with 2, and script or output errors with 1.
        return 2;
    }
    // A ScriptError already names its file and line and is printed as it is; other failures, such
    // as an unreadable script or output, get the tool's prefix.
    try {
        const ResourceScript script = ScriptParser(options.searchDirs).ParseFile(options.script);
        WriteIfChanged(options.tableOut,
                       WriteTableSource(script, options.tableName, options.script.filename().string()));
        WriteIfChanged(options.dataOut, WriteDataSource(script, options.tableName));
        if (!options.depfile.empty())
            WriteIfChanged(options.depfile, Depfile(options, script));
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "corva_rc: error: %s\n", error.what());
        return 1;
    }
    return 0;
}
