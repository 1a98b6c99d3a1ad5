// The words of the load's notice, as a test expects them: the heading, one line per value the
// load took in place of the file's, and the closing request.
#pragma once

#include <string>
#include <vector>

inline std::string LoadNoticeOf(const std::vector<std::string>& lines) {
    std::string notice = "Az ajánlat betöltésekor a program az alábbi adatokat módosította, mert az állományban tárolt "
                         "értéküket az ajánlat nem engedi meg:\n";
    for (const std::string& line : lines) notice += "\n• " + line + ".";
    return notice + "\n\nEllenőrizze ezeket az adatokat!";
}
