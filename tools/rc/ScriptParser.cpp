/*
 * Builds a ResourceScript from a script through the reader m_reader. ParseAll calls ParseStatement
 * until the input ends. Each statement, either STRINGTABLE or a numeric id followed by a type
 * keyword, goes to a parser that writes into m_script. Claim keeps each kind and id with its
 * location in m_claimed, so a second definition is refused. DLGINIT entries wait in m_listItems
 * and are attached to dialog controls only after the last statement, so a DLGINIT may precede its
 * dialog. m_extended, set per dialog, decides which extra DIALOGEX fields its options and controls
 * accept.
 */
#include "tools/rc/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <strings.h>

#include "platform/core/CodePage1250.h"
#include "platform/core/DialogTemplate.h"

namespace {

// The short control statements: their window class and default style (WS_CHILD | WS_VISIBLE
// comes on top), whether a text comes first, and whether width and height may be left out.
struct ControlKind {
    const char* keyword;
    std::string_view className;
    DWORD style;
    bool hasText;
    bool sizeOptional;
};

// ParseControl looks entries up by keyword with find_if. ICON here is a control statement inside a
// dialog, while the ICON of kFileKinds is a top-level resource type; the two tables are never
// searched from the same place.
constexpr ControlKind kControlKinds[] = {
    {"PUSHBUTTON", WindowClass::Button, BS_PUSHBUTTON | WS_TABSTOP, true, false},
    {"DEFPUSHBUTTON", WindowClass::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, true, false},
    {"CHECKBOX", WindowClass::Button, BS_CHECKBOX | WS_TABSTOP, true, false},
    {"AUTOCHECKBOX", WindowClass::Button, BS_AUTOCHECKBOX | WS_TABSTOP, true, false},
    {"RADIOBUTTON", WindowClass::Button, BS_RADIOBUTTON | WS_TABSTOP, true, false},
    {"AUTORADIOBUTTON", WindowClass::Button, BS_AUTORADIOBUTTON | WS_TABSTOP, true, false},
    {"GROUPBOX", WindowClass::Button, BS_GROUPBOX, true, false},
    {"LTEXT", WindowClass::Static, SS_LEFT | WS_GROUP, true, false},
    {"RTEXT", WindowClass::Static, SS_RIGHT | WS_GROUP, true, false},
    {"CTEXT", WindowClass::Static, SS_CENTER | WS_GROUP, true, false},
    {"ICON", WindowClass::Static, SS_ICON, true, true},
    {"EDITTEXT", WindowClass::Edit, ES_LEFT | WS_BORDER | WS_TABSTOP, false, false},
    {"COMBOBOX", WindowClass::ComboBox, CBS_SIMPLE | WS_TABSTOP, false, false},
    {"LISTBOX", WindowClass::ListBox, LBS_NOTIFY | WS_BORDER, false, false},
    {"SCROLLBAR", WindowClass::ScrollBar, SBS_HORZ, false, false},
};

// Class names spelt as the templates carry them, whatever case the script uses.
constexpr std::string_view kKnownClasses[] = {
    WindowClass::Button,   WindowClass::Edit,       WindowClass::Static,         WindowClass::ListBox,
    WindowClass::ScrollBar, WindowClass::ComboBox,  WindowClass::ListView,       WindowClass::TreeView,
    WindowClass::TabControl, WindowClass::DateTimePicker, WindowClass::RichEdit,
};

// The predefined classes a CONTROL line may name without quotes.
constexpr const char* kClassKeywords[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};

// Taken wherever SkipMemoryOptions runs and then dropped; they change nothing in the result.
constexpr const char* kMemoryOptions[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE",
                                          "DISCARDABLE", "PURE", "IMPURE", "SHARED", "NONSHARED"};

// Options after the command are OR-ed into the entry's flags. ASCII adds no bit, so naming it
// changes nothing.
constexpr std::pair<const char*, BYTE> kAcceleratorOptions[] = {
    {"ASCII", 0}, {"VIRTKEY", FVIRTKEY}, {"NOINVERT", FNOINVERT},
    {"ALT", FALT}, {"SHIFT", FSHIFT},    {"CONTROL", FCONTROL},
};

// Each keyword is also the kind name Claim records, so "5 ICON" and "5 BITMAP" may both exist.
constexpr std::pair<const char*, ResourceKind> kFileKinds[] = {
    {"RCDATA", ResourceKind::RcData}, {"BITMAP", ResourceKind::Bitmap},
    {"ICON", ResourceKind::Icon},     {"JPEG", ResourceKind::Jpeg},
};

// Messages of a DLGINIT entry that add a string to a combo box or a list box.
constexpr std::int64_t kAddStringMessages[] = {0x401, 0x403, 0x143, 0x180, 0x1234};

// Compares without regard to case. The size check comes first so a prefix never matches: "DIALOG"
// does not match "DIALOGEX".
bool SameName(const std::string& a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), b.size()) == 0;
}

// A known class comes back in the table's spelling, so "button" becomes WindowClass::Button as
// written there. Any other name is kept as the script wrote it.
std::string CanonicalClass(const std::string& name) {
    for (std::string_view known : kKnownClasses)
        if (SameName(name, known))
            return std::string(known);
    return name;
}

std::vector<BYTE> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives the same "file:line" form that ScriptError puts before its message.
std::string Location(const SourceLocation& where) { return where.file + ":" + std::to_string(where.line); }

}  // namespace

ScriptParser::ScriptParser(std::vector<std::filesystem::path> searchDirs) : m_reader(std::move(searchDirs)) {}

ResourceScript ScriptParser::ParseFile(const std::filesystem::path& script) {
    m_reader.OpenFile(script);
    return ParseAll();
}

ResourceScript ScriptParser::ParseText(std::string text, const std::filesystem::path& name) {
    m_reader.OpenText(std::move(text), name);
    return ParseAll();
}

ResourceScript ScriptParser::ParseAll() {
    while (!m_reader.AtEnd())
        ParseStatement();
    AttachListItems();
    const std::vector<std::string>& scripts = m_reader.FilesRead();
    // Data files were pushed while parsing; the scripts read are inserted in front of them, so
    // scripts come first in the dependencies.
    m_script.dependencies.insert(m_script.dependencies.begin(), scripts.begin(), scripts.end());
    return std::move(m_script);
}

void ScriptParser::Claim(const char* kind, UINT id, const SourceLocation& where) {
    // The key joins kind and id, so one id may name both a dialog and its DLGINIT. A repeat's
    // error names both locations.
    const auto [claimed, fresh] = m_claimed.emplace(std::string(kind) + " " + std::to_string(id), where);
    if (!fresh)
        ScriptReader::Fail(where, std::string(kind) + " " + std::to_string(id) + " defined twice (first at " +
                                      Location(claimed->second) + ")");
}

void ScriptParser::SkipMemoryOptions() {
    // Because of the short-circuit, each pass stops at the first option it takes. The loop repeats
    // until a pass takes none, so options may come in any order and any number of times.
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (const char* option : kMemoryOptions)
            skipped = skipped || m_reader.TakeKeyword(option);
    }
}

void ScriptParser::ExpectBlockStart(const char* what) {
    // Kept only for the END-missing message. No statement opens a second block while one is open,
    // so one slot suffices.
    m_blockStart = m_reader.Peek().where;
    if (!m_reader.TakeKeyword("BEGIN") && !m_reader.TakePunct('{'))
        m_reader.Fail(std::string("expected BEGIN to open the ") + what + ", found " + Describe(m_reader.Peek()));
}

bool ScriptParser::TakeBlockEnd() {
    // Checked before END so that input ending inside a block reports where the block opened.
    if (m_reader.AtEnd())
        m_reader.Fail("END missing for the BEGIN at " + Location(m_blockStart));
    return m_reader.TakeKeyword("END") || m_reader.TakePunct('}');
}

void ScriptParser::ParseStatement() {
    if (m_reader.TakeKeyword("STRINGTABLE")) {
        ParseStringTable();
        return;
    }
    const SourceLocation where = m_reader.Peek().where;
    // Ids run from 0 to 0xFFFF. The type after an id must be a bare name, compared without regard
    // to case.
    const UINT id = static_cast<UINT>(m_reader.ParseNumber("resource id", 0, 0xFFFF));
    const Token type = m_reader.Take();
    if (type.kind != Token::Kind::Name)
        ScriptReader::Fail(type.where, "expected a resource type after the id, found " + Describe(type));
    const auto is = [&type](const char* keyword) { return SameName(type.text, keyword); };
    if (is("DIALOG") || is("DIALOGEX")) {
        // Claim runs before the body, so a duplicate is reported at its id before any fault inside
        // the body.
        Claim("dialog", id, where);
        ParseDialog(id, is("DIALOGEX"));
    } else if (is("DLGINIT")) {
        Claim("DLGINIT", id, where);
        ParseDialogInit(id);
    } else if (is("ACCELERATORS")) {
        Claim("accelerator table", id, where);
        ParseAccelerators(id);
    } else {
        for (const auto& [keyword, kind] : kFileKinds) {
            if (is(keyword)) {
                Claim(keyword, id, where);
                ParseFileLine(kind, id);
                return;
            }
        }
        ScriptReader::Fail(type.where, "unknown resource type '" + type.text + "'");
    }
}

void ScriptParser::ParseStringTable() {
    SkipMemoryOptions();
    ExpectBlockStart("string table");
    while (!TakeBlockEnd()) {
        const SourceLocation where = m_reader.Peek().where;
        const UINT id = static_cast<UINT>(m_reader.ParseNumber("string id", 0, 0xFFFF));
        // The comma is optional. Every STRINGTABLE shares one claim space, so an id repeated in a
        // later table also fails.
        m_reader.TakePunct(',');
        std::string text = m_reader.ExpectText("after the string id");
        Claim("string", id, where);
        m_script.strings[id] = std::move(text);
    }
}

void ScriptParser::ParseFileLine(ResourceKind kind, UINT id) {
    SkipMemoryOptions();
    const SourceLocation where = m_reader.Peek().where;
    // The reader resolves the quoted name; it was built with the constructor's search directories.
    // Only the final path component is kept, for generated comments, while the full path goes into
    // the dependencies.
    const std::filesystem::path path = m_reader.FindFile(m_reader.ExpectText("naming the file"), where);
    ScriptFile& file = m_script.files[{kind, id}];
    file.path = path.filename().string();
    file.bytes = ReadBytes(path);
    m_script.dependencies.push_back(path.string());
}

void ScriptParser::ParseAccelerators(UINT id) {
    SkipMemoryOptions();
    ExpectBlockStart("accelerator table");
    // Taking the map entry before the loop means an empty table still appears, with no entries.
    std::vector<Accelerator>& entries = m_script.accelerators[id];
    while (!TakeBlockEnd())
        entries.push_back(ParseAccelerator());
}

Accelerator ScriptParser::ParseAccelerator() {
    const SourceLocation where = m_reader.Peek().where;
    // A key is a quoted text or a number. Numbers are stored as written. Texts are converted only
    // after the options are read, since VIRTKEY changes their meaning.
    const bool isText = m_reader.Peek().kind == Token::Kind::Text;
    const std::string keyText = isText ? m_reader.ExpectText("") : std::string();
    const std::int64_t keyCode = isText ? 0 : m_reader.ParseNumber("key", 0, 0xFFFF);
    m_reader.ExpectPunct(',', "after the key");
    Accelerator entry{0, static_cast<WORD>(keyCode), static_cast<WORD>(m_reader.ParseNumber("command", 0, 0xFFFF))};
    while (m_reader.TakePunct(',')) {
        const Token option = m_reader.Take();
        const auto known = std::ranges::find_if(kAcceleratorOptions, [&option](const auto& entryOption) {
            return option.kind == Token::Kind::Name && SameName(option.text, entryOption.first);
        });
        if (known == std::end(kAcceleratorOptions))
            ScriptReader::Fail(option.where, "unknown accelerator option " + Describe(option));
        entry.flags |= known->second;
    }
    if (!isText)
        return entry;
    const bool virtualKey = (entry.flags & FVIRTKEY) != 0;
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // Without VIRTKEY, "^C" gives 'C' minus 0x40, which is 3. A single ASCII character is
    // uppercased under VIRTKEY, so "a" gives 0x41, and kept as written otherwise. "^C" with
    // VIRTKEY fails, as does any longer text.
    if (keyText.size() == 2 && keyText[0] == '^' && isLetter(keyText[1]) && !virtualKey)
        entry.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(keyText[1])) - 0x40);
    else if (keyText.size() == 1 && static_cast<unsigned char>(keyText[0]) < 0x80)
        entry.key = static_cast<WORD>(virtualKey ? std::toupper(static_cast<unsigned char>(keyText[0])) : keyText[0]);
    else
        ScriptReader::Fail(where, "an accelerator key is one ASCII character, or ^ and a letter without VIRTKEY");
    return entry;
}

void ScriptParser::ParseDialogInit(UINT id) {
    SkipMemoryOptions();
    ExpectBlockStart("DLGINIT");
    while (!TakeBlockEnd()) {
        const SourceLocation where = m_reader.Peek().where;
        // The range admits -1. A 0 followed by END closes the list; a 0 followed by anything else
        // is read as an entry for control 0.
        const int controlId = static_cast<int>(m_reader.ParseNumber("control id", -1, 0xFFFF));
        if (controlId == 0 && TakeBlockEnd())   // the closing 0 of the list
            break;
        m_reader.ExpectPunct(',', "after the control id");
        const SourceLocation messageWhere = m_reader.Peek().where;
        const std::int64_t message = m_reader.ParseExpression();
        // The message may be any expression, but its value must appear in kAddStringMessages.
        if (std::ranges::find(kAddStringMessages, message) == std::end(kAddStringMessages))
            ScriptReader::Fail(messageWhere, "DLGINIT entries add strings: 0x403 (combo box) or 0x401 (list box)");
        m_reader.ExpectPunct(',', "after the message");
        // The entry records this DLGINIT's id as the dialog it fills. The comma after the data is
        // optional.
        m_listItems.push_back({id, controlId, ParseListItemData(), where});
        m_reader.TakePunct(',');
    }
}

// Either a quoted UTF-8 text, or the classic form: byte length, 0, then 16-bit words (low byte
// first) and quoted bytes holding the Windows-1250 text and its terminating NUL; the text is
// cut at its first NUL.
std::string ScriptParser::ParseListItemData() {
    // The quoted form is returned as the lexer gave it. In the classic form "4, 0, 0x6261, 0x0063"
    // gives the bytes a, b, c, NUL, which become "abc". Since the high word must be 0, lengths
    // stop at 0xFFFF.
    if (m_reader.Peek().kind == Token::Kind::Text)
        return m_reader.ExpectText("");
    const std::size_t length = static_cast<std::size_t>(m_reader.ParseNumber("item length", 1, 0xFFFF));
    m_reader.ExpectPunct(',', "after the item length");
    m_reader.ParseNumber("high word of the item length", 0, 0);
    std::string bytes;
    while (bytes.size() < length) {
        m_reader.TakePunct(',');   // the script editor writes no comma before the first word
        if (m_reader.Peek().kind == Token::Kind::Text) {
            bytes += m_reader.Take().text;
        } else {
            const std::int64_t word = m_reader.ParseNumber("data word", 0, 0xFFFF);
            bytes += static_cast<char>(word & 0xFF);
            bytes += static_cast<char>(word >> 8);
        }
    }
    // A word or a quoted text may run past the length, as the last word of an odd length does;
    // resizing drops the excess before the cut at NUL.
    bytes.resize(length);
    bytes.resize(bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0'));
    return cp1250::ToUtf8(bytes);
}

void ScriptParser::AttachListItems() {
    // Items keep the order of the DLGINIT entries. If several controls share the id, find gives
    // the item to the first of them.
    for (ListItem& item : m_listItems) {
        const auto dialog = m_script.dialogs.find(item.dialogId);
        if (dialog == m_script.dialogs.end())
            ScriptReader::Fail(item.where, "DLGINIT for dialog " + std::to_string(item.dialogId) +
                                               ", which the script does not define");
        const auto control = std::ranges::find(dialog->second.controls, item.controlId, &ScriptControl::id);
        if (control == dialog->second.controls.end())
            ScriptReader::Fail(item.where, "dialog " + std::to_string(item.dialogId) + " has no control " +
                                               std::to_string(item.controlId));
        control->items.push_back(std::move(item.text));
    }
}

void ScriptParser::ParseDialog(UINT id, bool extended) {
    // m_extended stays set for the options and controls parsed below. A DIALOGEX help id after the
    // rectangle is read and dropped.
    m_extended = extended;
    SkipMemoryOptions();
    ScriptDialog dialog;
    ParseRectangle(dialog.x, dialog.y, dialog.cx, dialog.cy, false);
    if (extended && m_reader.TakePunct(','))
        m_reader.ParseNumber("help id", 0, 0xFFFFFFFF);
    ParseDialogOptions(dialog);
    ExpectBlockStart("dialog's controls");
    while (!TakeBlockEnd())
        dialog.controls.push_back(ParseControl());
    m_script.dialogs[id] = std::move(dialog);
}

void ScriptParser::ParseDialogOptions(ScriptDialog& dialog) {
    // This default applies only without STYLE, which replaces it whole; a repeated option keeps
    // its last value. WS_CAPTION and DS_SETFONT are added after the loop, even to an explicit
    // STYLE.
    dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    for (;;) {
        if (m_reader.TakeKeyword("CAPTION")) {
            dialog.caption = m_reader.ExpectText("after CAPTION");
        } else if (m_reader.TakeKeyword("STYLE")) {
            dialog.style = static_cast<DWORD>(m_reader.ParseExpression());
        } else if (m_reader.TakeKeyword("EXSTYLE")) {
            dialog.exStyle = static_cast<DWORD>(m_reader.ParseExpression());
        } else if (m_reader.TakeKeyword("CLASS")) {
            dialog.className = m_reader.ExpectText("after CLASS");
        } else if (m_reader.TakeKeyword("FONT")) {
            dialog.fontSize = static_cast<int>(m_reader.ParseNumber("font size", 1, 144));
            m_reader.ExpectPunct(',', "after the font size");
            dialog.fontName = m_reader.ExpectText("naming the font");
            // The extra DIALOGEX font fields are parsed and discarded.
            while (m_extended && m_reader.TakePunct(','))   // weight, italic, character set
                m_reader.ParseExpression();
        } else {
            break;
        }
    }
    if (!dialog.caption.empty())
        dialog.style |= WS_CAPTION;
    if (dialog.fontSize != 0)
        dialog.style |= DS_SETFONT;
}

ScriptControl ScriptParser::ParseControl() {
    const Token keyword = m_reader.Take();
    ScriptControl control;
    // CONTROL takes text, id, class, style and then the rectangle. The short forms below put the
    // rectangle before an optional style.
    if (keyword.kind == Token::Kind::Name && SameName(keyword.text, "CONTROL")) {
        control.text = ParseControlText();
        m_reader.ExpectPunct(',', "after the control text");
        control.id = static_cast<int>(m_reader.ParseNumber("control id", -1, 0xFFFF));
        m_reader.ExpectPunct(',', "after the control id");
        control.className = ParseClassName();
        m_reader.ExpectPunct(',', "after the class name");
        control.style = static_cast<DWORD>(m_reader.ParseExpression(WS_CHILD | WS_VISIBLE));
        m_reader.ExpectPunct(',', "after the style");
        ParseRectangle(control.x, control.y, control.cx, control.cy, false);
        ParseTrailingStyles(control);
        return control;
    }
    const auto kind = std::ranges::find_if(kControlKinds, [&keyword](const ControlKind& candidate) {
        return keyword.kind == Token::Kind::Name && SameName(keyword.text, candidate.keyword);
    });
    if (kind == std::end(kControlKinds))
        ScriptReader::Fail(keyword.where, "expected a control statement or END, found " + Describe(keyword));
    if (kind->hasText) {
        control.text = ParseControlText();
        m_reader.ExpectPunct(',', "after the control text");
    }
    control.className = std::string(kind->className);
    control.id = static_cast<int>(m_reader.ParseNumber("control id", -1, 0xFFFF));
    m_reader.ExpectPunct(',', "after the control id");
    ParseRectangle(control.x, control.y, control.cx, control.cy, kind->sizeOptional);
    // The style is set before the optional expression, so ParseExpression receives the kind's
    // default with WS_CHILD | WS_VISIBLE when a style follows.
    control.style = WS_CHILD | WS_VISIBLE | kind->style;
    if (m_reader.TakePunct(',')) {
        control.style = static_cast<DWORD>(m_reader.ParseExpression(control.style));
        ParseTrailingStyles(control);
    }
    return control;
}

// A quoted caption, or the number of the icon or bitmap an image control shows ("#128").
std::string ScriptParser::ParseControlText() {
    // A number becomes text, so image id 128 gives "#128".
    if (m_reader.Peek().kind == Token::Kind::Text)
        return m_reader.ExpectText("");
// GCC 12 takes the copy inside std::string's insertion for an overlapping one: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    return "#" + std::to_string(m_reader.ParseNumber("image id", 0, 0xFFFF));
#pragma GCC diagnostic pop
}

std::string ScriptParser::ParseClassName() {
    const Token token = m_reader.Take();
    // A quoted class may be any name. An unquoted one must be among kClassKeywords. Both pass
    // through CanonicalClass.
    if (token.kind == Token::Kind::Text)
        return CanonicalClass(token.text);
    if (token.kind == Token::Kind::Name)
        for (const char* keyword : kClassKeywords)
            if (SameName(token.text, keyword))
                return CanonicalClass(token.text);
    ScriptReader::Fail(token.where, "expected a window class, found " + Describe(token));
}

void ScriptParser::ParseRectangle(int& x, int& y, int& cx, int& cy, bool sizeOptional) {
    // Each coordinate must lie between -32768 and 32767.
    const auto coordinate = [this] { return static_cast<int>(m_reader.ParseNumber("coordinate", -32768, 32767)); };
    x = coordinate();
    m_reader.ExpectPunct(',', "between the coordinates");
    y = coordinate();
    // With an optional size (ICON), a comma after y always starts width and height. Such a control
    // can carry a style only if it also gives its size; without a size, cx and cy stay 0.
    if (sizeOptional && !m_reader.TakePunct(','))
        return;
    if (!sizeOptional)
        m_reader.ExpectPunct(',', "between the coordinates");
    cx = coordinate();
    m_reader.ExpectPunct(',', "between the coordinates");
    cy = coordinate();
}

void ScriptParser::ParseTrailingStyles(ScriptControl& control) {
    // After the style may come an extended style and, in a DIALOGEX, a help id, which is read and
    // dropped.
    if (!m_reader.TakePunct(','))
        return;
    control.exStyle = static_cast<DWORD>(m_reader.ParseExpression());
    if (m_extended && m_reader.TakePunct(','))
        m_reader.ParseNumber("help id", 0, 0xFFFFFFFF);
}
