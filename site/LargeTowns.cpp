/*
 * Decides from a postal code and a settlement name whether a site's burglary risk lies in a large
 * town. It tries seven postal-code ranges, each tied to one town, and then 53 single codes paired
 * by index with 53 town names.
 */
#include "site/LargeTowns.h"

// Checked in this order.
const std::array<LargeTownRange, 7> g_LargeTownRanges = {{
    {1000, 1999, "Budapest"},
    {3500, 3599, "Miskolc"},
    {4000, 4099, "Debrecen"},
    {4400, 4551, "Nyíregyháza"},
    {6710, 6729, "Szeged"},
    {7620, 7636, "Pécs"},
    {9000, 9030, "Győr"},
}};

// Entry i goes with entry i of g_LargeTownNameTable, so both arrays must keep the same order and
// length.
const std::array<int, 53> g_LargeTownPostalCodeTable = {
    2000, 2400, 2500, 2600, 2700, 2800, 3000, 3100, 3200, 3300, 3400, 3600, 3700, 4200, 4300, 4400, 4600, 4700,
    4800, 4900, 5000, 5100, 5200, 5300, 5400, 5600, 5700, 5900, 6000, 6100, 6200, 6300, 6400, 6500, 6600, 6800,
    7000, 7100, 7200, 7400, 7700, 8000, 8200, 8400, 8500, 8600, 8800, 8900, 9200, 9400, 9600, 9700, 9900,
};

const std::array<const char*, 53> g_LargeTownNameTable = {
    "Szentendre", "Dunaújváros", "Esztergom", "Vác", "Cegléd", "Tatabánya", "Hatvan", "Salgótarján",
    "Gyöngyös", "Eger", "Mezőkövesd", "Ózd", "Kazincbarcika", "Hajdúszoboszló", "Nyírbátor", "Nyíregyháza",
    "Kisvárda", "Mátészalka", "Vásárosnamény", "Fehérgyarmat", "Szolnok", "Jászberény", "Törökszentmiklós",
    "Karcag", "Mezőtúr", "Békéscsaba", "Gyula", "Orosháza", "Kecskemét", "Kiskunfélegyháza", "Kiskőrös",
    "Kalocsa", "Kiskunhalas", "Baja", "Szentes", "Hódmezővásárhely", "Sárbogárd", "Szekszárd", "Dombóvár",
    "Kaposvár", "Mohács", "Székesfehérvár", "Veszprém", "Ajka", "Pápa", "Siófok", "Nagykanizsa",
    "Zalaegerszeg", "Mosonmagyaróvár", "Sopron", "Sárvár", "Szombathely", "Körmend",
};

int BurglaryLocationOfTown(int postalCode, const CString& settlement) {
    // A code inside a range is decided by that range alone: 3510 gives 0 with "Miskolc" and 1 with
    // any other name, and the single codes are never tried.
    for (const LargeTownRange& range : g_LargeTownRanges)
        if (postalCode >= range.first && postalCode <= range.last) return settlement == range.town ? 0 : 1;
    for (size_t i = 0; i < g_LargeTownPostalCodeTable.size(); ++i)
        if (g_LargeTownPostalCodeTable[i] == postalCode && settlement == g_LargeTownNameTable[i]) return 0;
    // A code found nowhere, or found only with another name, gives 1.
    return 1;
}
