/*
 * Answers the toolkit's translation lookups from a fixed table of English source texts and their
 * Hungarian wording. It returns an empty string for anything not listed, so the lookup passes on
 * to the next translator. translate walks the table in order. An entry with a class name matches
 * only that context, an entry without one matches any context, and the first entry whose English
 * text equals the source wins. The disambiguation and count arguments are ignored.
 */
#include "platform/gui/qt/ToolkitWords.h"

#include <cstring>

namespace {

// One table entry: the toolkit class name the text is looked up under, the English source text
// exactly as the toolkit passes it, and its Hungarian wording in UTF-8.
struct Word {
    const char* context;  // nullptr: the text is the toolkit's under more than one class name
    const char* english;
    const char* hungarian;
};

// The first match wins, so order matters only where two entries could answer the same lookup. The
// last entry answers the layout-direction query with left to right.
constexpr Word kWords[] = {
    // The print dialog's copies and options tabs.
    {"QPrintSettingsOutput", "Pages", "Oldalak"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Az oldalakat vagy tartományokat vesszővel elválasztva adja meg; egy tartomány két, kötőjellel "
     "elválasztott szám. Például a 3,5-7,9 a 3., 5., 6., 7. és 9. oldalt nyomtatja."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Kétoldalas nyomtatás"},
    {"QPrintSettingsOutput", "Off", "Kikapcsolva"},
    {"QPrintSettingsOutput", "Long side binding", "Kötés a hosszú oldalon"},
    {"QPrintSettingsOutput", "Short side binding", "Kötés a rövid oldalon"},
    // The printer's properties.
    {"QPrintPropertiesWidget", "Advanced", "Speciális"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Egyes beállítások ütköznek egymással. Kérjük, javítsa őket."},
    {"QCupsJobWidget", "Banner page at start", "Reklám oldal a nyomat elején"},
    {"QCupsJobWidget", "Banner page at end", "Reklám oldal a nyomat végén"},
    // The print dialog's and the properties' message boxes.
    {nullptr, "Invalid Pages Definition", "Érvénytelen oldalmegadás"},
    {nullptr,
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges "
     "and make sure ranges do not intersect with each other.",
     "A(z) %1 megadása hibás. Az oldalakat és a tartományokat vesszővel (,) válassza el, a tartományt "
     "kötőjellel (-) adja meg, és a tartományok ne fedjék egymást."},
    {nullptr, "Page Setup Conflicts", "Ütköző oldalbeállítások"},
    {nullptr, "There are conflicts in page setup options. Do you want to fix them?",
     "Az oldalbeállítások ütköznek egymással. Kijavítja őket?"},
    {nullptr, "Advanced Option Conflicts", "Ütköző speciális beállítások"},
    {nullptr, "There are conflicts in some advanced options. Do you want to fix them?",
     "Egyes speciális beállítások ütköznek egymással. Kijavítja őket?"},
    {nullptr, "Duplex Settings Conflicts", "Ütköző kétoldalas beállítások"},
    {nullptr, "There are conflicts in duplex settings. Do you want to fix them?",
     "A kétoldalas nyomtatás beállításai ütköznek egymással. Kijavítja őket?"},
    // The file dialogs' list: the type of a folder and of a drive.
    {"QAbstractFileIconProvider", "Folder", "Mappa"},
    {"QAbstractFileIconProvider", "Drive", "Meghajtó"},
    // The direction of the layout, which every translation names.
    {"QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR"},
};

}  // namespace

QString ToolkitWords::translate(const char* context, const char* sourceText, const char*, int) const {
    // A null context or source text cannot be compared with strcmp, so it yields an empty string
    // and leaves the lookup to other translators.
    if (!context || !sourceText) return {};
    for (const Word& word : kWords) {
        // An entry with no context skips this check and serves every class name. For example,
        // "Page Setup Conflicts" is found whichever dialog class asks.
        if (word.context && std::strcmp(word.context, context) != 0) continue;
        // Comparison is exact and case-sensitive, so a source text that differs even in
        // punctuation passes on unanswered.
        if (std::strcmp(word.english, sourceText) == 0) return QString::fromUtf8(word.hungarian);
    }
    return {};
}
