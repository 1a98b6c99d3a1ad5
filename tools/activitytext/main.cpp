// Writes the descriptions of the economic activities (the activity viewer's text, RCDATA 175) from
// the program's own activity table, as rich text in the subset the program's rich edit reads. Run
// at build time, so the text always lists exactly the table the program carries:
//
//   corva_activitytext <output RTF>
//
// The text: a title and a short introduction, then every row in table order: sections and
// divisions as headings, each activity as "code  name" with a line naming its three hazard classes.
#include <cstdio>
#include <fstream>
#include <string>

#include "document/ActivityTable.h"
#include "platform/core/CodePage1250.h"

namespace {

// Rows from here on close the table outside its sections and divisions.
constexpr int kFirstProgramRow = 520;

const char* const kIntroduction[] = {
    "Ez a leírás a program tevékenységi kódjait sorolja fel a gazdasági tevékenységek osztályozásának "
    "rendjében: a nemzetgazdasági ágakat (nagybetűvel), azokon belül az ágazatokat, az ágazatok alatt "
    "pedig a választható tevékenységeket. A telephelyhez mindig tevékenységet kell választani, ágat vagy "
    "ágazatot nem.",
    "Minden tevékenység alatt a három veszélyességi osztálya áll: a tűzkockázaté, a betöréses lopásé és "
    "a felelősségé. A nagyobb szám nagyobb kockázatot és magasabb díjtételt jelent. \xE2\x80\x9EZIZ\xE2\x80\x9D "
    "jelöli azt az osztályt, amelyről a központ dönt; \xE2\x80\x9E-\xE2\x80\x9D azt, hogy a tevékenységnek abban a "
    "kockázatban nincs osztálya.",
    "A keresés a kódokban és a megnevezésekben egyaránt talál: írja be a kódot vagy a megnevezés egy "
    "szavát vagy szótöredékét, és a gomb minden további megnyomása a következő előfordulást mutatja.",
};

// UTF-8 text as RTF: Windows-1250 bytes above 127 as \'xx, the RTF specials escaped.
std::string Rtf(const std::string& utf8) {
    std::string out;
    for (unsigned char byte : cp1250::FromUtf8(utf8)) {
        if (byte == '\\' || byte == '{' || byte == '}') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte >= 0x80) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\'%02x", byte);
            out += escaped;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string ClassText(int hazardClass) {
    if (hazardClass == kHeadOfficeHazardClass) return "ZIZ";
    if (hazardClass == 0) return "-";
    return std::to_string(hazardClass);
}

std::string Heading(const ActivityRow& row) { return Rtf(std::string(row.Code) + "  " + row.Name); }

void WriteActivity(std::string& rtf, const ActivityRow& row) {
    rtf += "\\pard\\li567\\fs20\\b " + Rtf(row.Code) + "\\b0   " + Rtf(row.Name) + "\\line";
    rtf += "\\cf2\\i " + Rtf("Veszélyességi osztályok \xE2\x80\x93 tűz: " + ClassText(row.HazardClass[HazardFire]) +
                             ", betöréses lopás: " + ClassText(row.HazardClass[HazardBurglary]) +
                             ", felelősség: " + ClassText(row.HazardClass[HazardLiability]));
    rtf += "\\i0\\cf0\\par\n";
}

std::string Document() {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                      "{\\colortbl;\\red0\\green84\\blue227;\\red90\\green90\\blue90;}\n";
    rtf += "\\pard\\qc\\b\\fs28\\cf1 " + Rtf("Tevékenységek leírása") + "\\cf0\\b0\\par\n\\pard\\fs20\\par\n";
    for (const char* paragraph : kIntroduction) rtf += "\\pard\\qj\\fs20 " + Rtf(paragraph) + "\\par\\par\n";
    for (int index = 0; index < kActivityRowCount; ++index) {
        const ActivityRow& row = g_ActivityTable[static_cast<size_t>(index)];
        if (index == kFirstProgramRow)
            rtf += "\\pard\\par\\b\\fs24\\cf1 " + Rtf("A PROGRAM SAJÁT TEVÉKENYSÉGEI") + "\\cf0\\b0\\par\n";
        if (row.Level == ActivityLevelSection)
            rtf += "\\pard\\par\\b\\fs24\\cf1 " + Heading(row) + "\\cf0\\b0\\par\n";
        else if (row.Level == ActivityLevelDivision)
            rtf += "\\pard\\li283\\b\\fs20 " + Heading(row) + "\\b0\\par\n";
        else
            WriteActivity(rtf, row);
    }
    return rtf + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: corva_activitytext <output RTF>\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << Document();
    out.close();
    if (!out) {
        std::fprintf(stderr, "corva_activitytext: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
