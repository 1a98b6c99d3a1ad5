// The amount edit as a person uses it: typing, Delete and Backspace, selections, the clipboard
// and leaving the field; and the values the pages set and read. Every case runs with the
// default symbols, with ',' and a no-break space (some Hungarian locale data), and with ',' and
// '.' (Debian's hu_HU).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "ControlsTestDialog.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

namespace {

struct SymbolSet {
    const char* name;
    LocaleSymbols symbols;
};

// Each triple is negative sign, decimal symbol and grouping symbol, in the order the
// NumericEditSymbols test reads them back. Every NumericEdit test runs once per entry, and the
// names Default, CommaNoBreakSpace and CommaFullStop depend on this order.
const SymbolSet kSymbolSets[] = {
    {"default", {U'-', U'.', U','}},
    {"comma and no-break space", {U'-', U',', U'\u00A0'}},
    {"comma and full stop", {U'-', U',', U'.'}},
};

// The cases are written with the default symbols: in another locale ',' stands for its grouping
// symbol and '.' for its decimal symbol.
CString InLocale(const char* text, const LocaleSymbols& symbols) {
    const CString given(text);
    CString result;
    for (int i = 0; i < given.GetLength(); ++i) {
        const char32_t ch = given.GetAt(i);
        // Each character is mapped once from the given text, so with ',' and '.' the two symbols
        // swap cleanly: "1,234.5" becomes "1.234,5" and is not mapped a second time. The '-'
        // passes through unchanged, which fits because every set uses '-'.
        result += ch == U',' ? symbols.groupingSymbol : ch == U'.' ? symbols.decimalSymbol : ch;
    }
    return result;
}

// Paste and CtrlX go through Ctrl key presses, while Cut and Clear call the edit's commands
// directly. Leave moves focus to the plain edit, and LeaveForExit moves it to the cancel button.
enum class Act { Type, Delete, Backspace, Paste, Cut, CtrlX, Clear, Leave, LeaveForExit };

// Caret and selection counts are positions in the shown text, grouping symbols included. For
// example, "1234" shows "1,234", and caret 3 lies between "1,2" and "34"; typing '-' there in the
// signed edit gives "-1,234" with the caret moved one place to 4.
struct EditCase {
    const char* what;
    int edit;
    const char* typedFirst;  // typed into the empty field
    int caret;               // then Home and Right this often (-1: the caret stays at the end)
    int select;              // then Shift+Right this often
    Act act;
    const char* input;       // typed or pasted
    const char* shown;       // the text afterwards
    int caretAfter;          // -1: not looked at
};

// The edit's Cut command (its context menu) leaves the grouping as it is; Ctrl+X is a typed
// control key and is regrouped.
constexpr EditCase kCutCase = {"Cut takes the selection away and does not regroup", kAmountEdit, "1234567", 2, 1, Act::Cut,
                               "", "1,34,567", 2};

// Run clears the field before each case, so no case inherits text from another, though all of them
// share one form and its focus. For Ctrl+X, "1,234,567" with "2" selected after "1," becomes
// "134,567" with the caret at 1.
const EditCase kEditCases[] = {
    {"digits are grouped as they are typed", kAmountEdit, "", -1, 0, Act::Type, "1234567", "1,234,567", 9},
    {"a digit that makes a group keeps the caret behind it", kAmountEdit, "123", 1, 0, Act::Type, "9", "1,923", 3},
    {"a tenth digit behind the ninth is refused", kAmountEdit, "123456789", -1, 0, Act::Type, "5", "123,456,789", 11},
    {"a digit in a full field overwrites the digit right of the caret", kAmountEdit, "123456789", 1, 0, Act::Type, "5",
     "153,456,789", 2},
    {"in front of a grouping symbol it overwrites the digit behind it", kAmountEdit, "123456789", 3, 0, Act::Type, "5",
     "123,556,789", 5},
    {"a selection that reaches the end is replaced by the digit", kAmountEdit, "123456789", 4, 7, Act::Type, "5",
     "1,235", -1},
    {"the decimal symbol, a blank, the grouping symbol and a letter change nothing", kAmountEdit, "1234", 2, 0, Act::Type,
     ". ,a", "1,234", 2},
    {"the sign typed in the middle goes in front", kSignedEdit, "1234", 3, 0, Act::Type, "-", "-1,234", 4},
    {"typed again it takes the sign away", kSignedEdit, "-1234", 4, 0, Act::Type, "-", "1,234", 3},
    {"the sign typed over the sign changes nothing", kSignedEdit, "-1234", 0, 0, Act::Type, "-", "-1,234", 1},
    {"an amount edit bound by a page refuses the sign", kAmountEdit, "-1234", 3, 0, Act::Type, "-", "1,234", 3},
    {"Delete in front of a grouping symbol removes it and the digit behind", kAmountEdit, "1234567", 1, 0, Act::Delete, "",
     "134,567", 1},
    {"and the caret stays behind its digit when a group forms", kAmountEdit, "12345", 2, 0, Act::Delete, "", "1,245", 3},
    {"Delete between digits regroups", kAmountEdit, "1234567", 3, 0, Act::Delete, "", "124,567", 2},
    {"Delete of a selection regroups", kAmountEdit, "1234567", 0, 5, Act::Delete, "", "567", 0},
    {"clearing a selection is a Delete", kAmountEdit, "1234567", 0, 5, Act::Clear, "", "567", 0},
    {"Backspace regroups", kAmountEdit, "1234", -1, 0, Act::Backspace, "", "123", 3},
    kCutCase,
    {"Ctrl+X cuts and regroups", kAmountEdit, "1234567", 2, 1, Act::CtrlX, "", "134,567", 1},
    {"pasted text keeps its digits up to the decimal symbol", kAmountEdit, "", -1, 0, Act::Paste, "12a34.5", "1,234", -1},
    {"a pasted sign is dropped by a bound amount edit", kAmountEdit, "", -1, 0, Act::Paste, "-5678", "5,678", -1},
    {"a pasted sign is kept where signs are allowed", kSignedEdit, "", -1, 0, Act::Paste, "-5678", "-5,678", -1},
    {"leaving 0012 leaves 12", kAmountEdit, "0012", -1, 0, Act::Leave, "", "12", -1},
    {"leaving the sign and 007 leaves the sign and 7", kSignedEdit, "-007", -1, 0, Act::Leave, "", "-7", -1},
    {"leaving 000 leaves 0", kAmountEdit, "000", -1, 0, Act::Leave, "", "0", -1},
    {"leaving an empty field leaves it empty", kAmountEdit, "", -1, 0, Act::Leave, "", "", -1},
    {"leaving a grouped number changes nothing", kAmountEdit, "1234", 1, 0, Act::Leave, "", "1,234", 1},
    {"leaving for the main window's exit button keeps 007", kAmountEdit, "007", -1, 0, Act::LeaveForExit, "", "007", -1},
};

// SetUp installs the parameter's symbols before the test body calls RunForm, so the form's edits
// are built with those symbols in place.
class NumericEdit : public ControlsForm, public ::testing::WithParamInterface<SymbolSet> {
protected:
    void SetUp() override { doubles::Locale().Set(GetParam().symbols); }
    CString Local(const char* text) const { return InLocale(text, GetParam().symbols); }

    // Runs one case on an emptied field: type, place the caret, select, act, then compare the text
    // and, if asked, the caret.
    void Run(CControlsTestDialog& form, const EditCase& c) {
        CWnd& edit = *form.GetDlgItem(c.edit);
        edit.SetWindowText("");
        // PressKey names no window, so the field must have focus for the keys below to reach it.
        ui::Focus(form, c.edit);
        ui::Type(edit, Local(c.typedFirst));
        // With -1, Home is skipped and the caret stays where typing left it, at the end of the
        // text.
        if (c.caret >= 0) {
            ui::PressKey(VK_HOME);
            for (int i = 0; i < c.caret; ++i) ui::PressKey(VK_RIGHT);
        }
        // The third argument holds Shift (the second, as in Ctrl+V below, is Ctrl), so each press
        // extends the selection by one character.
        for (int i = 0; i < c.select; ++i) ui::PressKey(VK_RIGHT, false, true);
        switch (c.act) {
        case Act::Type: ui::Type(edit, Local(c.input)); break;
        case Act::Delete: ui::PressKey(VK_DELETE); break;
        case Act::Backspace: ui::PressKey(VK_BACK); break;
        case Act::Paste:
            // The text is handed over as UTF-8, so a no-break space in the pasted text reaches the
            // clipboard intact.
            QApplication::clipboard()->setText(QString::fromUtf8(Local(c.input).GetString()));
            ui::PressKey('V', true);
            break;
        // The edit's own Cut command, unlike Ctrl+X, is the path expected to leave the grouping as
        // it is.
        case Act::Cut: static_cast<CEdit&>(edit).Cut(); break;
        case Act::CtrlX: ui::PressKey('X', true); break;
        case Act::Clear: static_cast<CEdit&>(edit).Clear(); break;
        case Act::Leave: ui::Focus(form, kPlainEdit); break;
        case Act::LeaveForExit: ui::Focus(form, IDCANCEL); break;
        }
        EXPECT_EQ(edit.GetWindowText(), Local(c.shown));
        // The caret is checked as an empty selection: start and end must both equal caretAfter.
        if (c.caretAfter >= 0) {
            int start = 0;
            int end = 0;
            static_cast<CEdit&>(edit).GetSel(start, end);
            EXPECT_EQ(start, c.caretAfter);
            EXPECT_EQ(end, c.caretAfter);
        }
    }
};

}  // namespace

// All cases run in order in one form. SCOPED_TRACE tags any failure with the case's description,
// since the loop gives no other hint.
TEST_P(NumericEdit, FollowsWhatAPersonTypesDeletesPastesAndLeaves) {
    RunForm([&](CControlsTestDialog& form) {
        for (const EditCase& c : kEditCases) {
            SCOPED_TRACE(c.what);
            Run(form, c);
        }
    });
}

// The clipboard must hold only the selected "2", not a grouping symbol. A bare digit needs no
// mapping, so the check is the same in every locale.
TEST_P(NumericEdit, CutPutsTheSelectionOnTheClipboard) {
    RunForm([&](CControlsTestDialog& form) {
        Run(form, kCutCase);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "2");
    });
}

// The expectations show that fractions are cut off (1234.99 shows "1,234" and reads 1234) and that
// a zero result shows an empty field but still reads 0.
TEST_P(NumericEdit, ShowsAndReturnsTheValuesThePagesSet) {
    struct ValueCase {
        int edit;
        double set;
        const char* shown;
        double value;
    };
    const ValueCase cases[] = {
        {kAmountEdit, 0, "", 0},
        {kAmountEdit, 0.4, "", 0},
        {kSignedEdit, -0.7, "", 0},
        {kAmountEdit, 1234.99, "1,234", 1234},
        {kSignedEdit, -1234567, "-1,234,567", -1234567},
        {kAmountEdit, 1234567890123.0, "123,456,789", 123456789},
        {kAmountEdit, 999999999, "999,999,999", 999999999},
        {kAmountEdit, -5000, "5,000", 5000},  // a bound amount edit keeps no sign
    };
    RunForm([&](CControlsTestDialog& form) {
        for (const ValueCase& c : cases) {
            // The cases carry no description, so the value passed to SetValue identifies a failing
            // case.
            SCOPED_TRACE(testing::Message() << c.set);
            CQVNCurrencyEdit& edit = c.edit == kAmountEdit ? form.m_amount : form.m_signed;
            edit.SetValue(c.set, true);
            EXPECT_EQ(edit.GetWindowText(), Local(c.shown));
            EXPECT_EQ(edit.GetValue(), c.value);
        }
    });
}

// FormatValue with true gives the shortest form and with false gives six decimals. 100 has no
// decimal symbol, so it is the same in every locale. SetWindowText with a fraction keeps only the
// grouped integer part.
TEST_P(NumericEdit, FormatsValuesWithTheLocalesDecimalSymbol) {
    RunForm([&](CControlsTestDialog& form) {
        EXPECT_EQ(form.m_amount.FormatValue(1234.5, true), Local("1234.5"));
        EXPECT_EQ(form.m_amount.FormatValue(1234.5, false), Local("1234.500000"));
        EXPECT_EQ(form.m_amount.FormatValue(100, true), "100");
        form.m_signed.SetWindowText(Local("-12,345.67"));
        EXPECT_EQ(form.m_signed.GetWindowText(), Local("-12,345"));
        // With true, StripGrouping returns the default symbols ("-1234.5"); with false it keeps
        // the locale's. The false case also moves the sign to the front and drops every decimal
        // symbol after the first.
        EXPECT_EQ(form.m_signed.StripGrouping(Local("-1,234.5"), true), "-1234.5");
        EXPECT_EQ(form.m_signed.StripGrouping(Local("1,2-34.5.6"), false), Local("-1234.56"));
    });
}

// The range is stored and read back, but values outside it are accepted: 5000 above a maximum of
// 100, and 3 below a minimum of 10.
TEST_P(NumericEdit, KeepsItsRangeWithoutTestingIt) {
    RunForm([&](CControlsTestDialog& form) {
        form.m_amount.SetRange(10, 100);
        double minimum = 0;
        double maximum = 0;
        form.m_amount.GetRange(&minimum, &maximum);
        EXPECT_EQ(minimum, 10);
        EXPECT_EQ(maximum, 100);
        // Null for the minimum must be accepted.
        form.m_amount.GetRange(nullptr, &maximum);
        form.m_amount.SetValue(5000, true);
        EXPECT_EQ(form.m_amount.GetWindowText(), Local("5,000"));
        EXPECT_EQ(form.m_amount.GetValue(), 5000);
        form.m_amount.SetWindowText("");
        // A digit is typed unmapped, since digits are the same in every symbol set.
        ui::Type(form.m_amount, "3");
        ui::Focus(form, kPlainEdit);  // no message box: an unexpected one would fail the test
        EXPECT_EQ(form.m_amount.GetValue(), 3);
    });
}

// Turning signs off removes the sign already shown, and a '-' typed afterwards changes nothing.
TEST_P(NumericEdit, ASignAlreadyShownGoesWhenSignsAreNoLongerAllowed) {
    RunForm([&](CControlsTestDialog& form) {
        form.m_signed.SetValue(-1234, true);
        EXPECT_EQ(form.m_signed.GetWindowText(), Local("-1,234"));
        form.m_signed.SetNegativeAllowed(false);
        EXPECT_EQ(form.m_signed.GetWindowText(), Local("1,234"));
        ui::Focus(form, kSignedEdit);
        ui::Type(form.m_signed, "-");
        EXPECT_EQ(form.m_signed.GetWindowText(), Local("1,234"));
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, NumericEdit, ::testing::ValuesIn(kSymbolSets),
                         [](const ::testing::TestParamInfo<SymbolSet>& info) {
                             // Names come from the index, not from SymbolSet::name, and must
                             // follow the order of kSymbolSets.
                             return std::string(info.index == 0 ? "Default" : info.index == 1 ? "CommaNoBreakSpace" : "CommaFullStop");
                         });

// This test is not parametrized; it sets the symbols itself for each case and builds a fresh edit
// afterwards. A zero symbol takes the default. When the grouping symbol repeats the decimal
// symbol, grouping becomes '.' if the decimal symbol is ',' and ',' otherwise: for a decimal '.'
// and for a no-break space.
TEST(NumericEditSymbols, TheLocalesFirstCharactersWithDefaultsAndNoClash) {
    struct SymbolCase {
        LocaleSymbols given;
        char32_t negative, decimal, grouping;
    };
    const SymbolCase cases[] = {
        {{0, 0, 0}, U'-', U'.', U','},
        {{U'\u2212', U',', U'\u00A0'}, U'\u2212', U',', U'\u00A0'},
        {{U'-', U',', U','}, U'-', U',', U'.'},  // the same symbol twice: grouping by '.'
        {{U'-', U'.', U'.'}, U'-', U'.', U','},
        {{U'-', U'\u00A0', U'\u00A0'}, U'-', U'\u00A0', U','},
    };
    for (const SymbolCase& c : cases) {
        doubles::Locale().Set(c.given);
        CQVNCurrencyEdit edit;
        EXPECT_EQ(edit.GetNegativeSign(), c.negative);
        EXPECT_EQ(edit.GetDecimalSymbol(), c.decimal);
        EXPECT_EQ(edit.GetGroupingSymbol(), c.grouping);
    }
}
