// Rich edits: rich text streamed in with its formats, ranges and search, and protected text that
// asks the parent before each edit.
#include <gtest/gtest.h>

#include <string>

#include <QTextEdit>

#include "GuiTestResources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CRichEditCtrl.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

namespace {

// Two paragraphs of 44 characters in all: the first is 10-point, with a bold group and a tab, and
// the second is in the colour table's red.
constexpr const char* kText =
    "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\pard\\tx2000\\f0\\fs20 Kiemelt {\\b szakm\\'e1k}\\tab list\\'e1ja\\par"
    "\\cf1 Borm\\'e1sol\\'e1s, bor\\'e1szat\\par}";

// Hands out a string in pieces, as the program's stream callbacks do.
DWORD FromString(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read) {
    // The cookie is the address of the test's std::string. Each call copies at most size bytes and
    // erases them, so the next call goes on after them.
    auto* rest = reinterpret_cast<std::string*>(cookie);
    const size_t n = std::min(rest->size(), static_cast<size_t>(size));
    std::copy_n(rest->data(), n, buffer);
    rest->erase(0, n);
    *read = static_cast<LONG>(n);
    // Zero is success. Once the string is empty, *read is 0 and the stream ends.
    return 0;
}

// Dialog 901 with a rich edit of id 1300. It records the edit's EN_PROTECTED notifications and
// counts its EN_CHANGE commands.
class CRichDialog : public CDialog {
public:
    CRichDialog() : CDialog(901) {}
    CRichEditCtrl m_edit;
    std::vector<UINT> m_protectedMessages;
    int m_changes = 0;
    // Given back as the notification's result: nonzero refuses the protected edit.
    BOOL m_refuse = FALSE;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_edit.Create(ES_MULTILINE | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE | WS_CHILD, CRect(5, 30, 260, 90), this, 1300);
        return TRUE;
    }

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CDialog::GetMessageMap(), {
            ON_NOTIFY(EN_PROTECTED, 1300, &CRichDialog::OnProtected),
            ON_EN_CHANGE(1300, &CRichDialog::OnChange),
        });
        return &map;
    }

private:
    void OnProtected(NMHDR* header, LRESULT* result) {
        // ENPROTECTED begins with its NMHDR, so the cast reaches the message field.
        m_protectedMessages.push_back(reinterpret_cast<ENPROTECTED*>(header)->msg);
        *result = m_refuse;
    }
    void OnChange() { ++m_changes; }
};

}  // namespace

using RichEdit = WithTestDialogs;

TEST_F(RichEdit, StreamsInRichTextWithItsFormatsAndFindsText) {
    CRichDialog dialog;
    // The script runs while dialog 901 is shown modally and ends with a Cancel click, which lets
    // DoModal below return.
    doubles::Dialogs().Expect(901, [&dialog](CDialog& d) {
        CRichEditCtrl& edit = dialog.m_edit;
        std::string text = kText;
        EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&text), 0, &FromString};
        // The count of characters read in: "Kiemelt szakmák", a tab and "listája" fill 0 to 22,
        // the paragraph mark takes 23, and the second line takes 24 to 43.
        EXPECT_EQ(edit.StreamIn(SF_RTF, stream), 44);
        CString range;
        edit.GetTextRange(0, -1, range);
        EXPECT_EQ(range, "Kiemelt szakmák\tlistája\rBormásolás, borászat");
        EXPECT_EQ(edit.GetLineCount(), 2);
        EXPECT_EQ(edit.LineIndex(1), 24);

        CHARFORMAT format{};
        edit.SetSel(8, 9);
        edit.GetSelectionCharFormat(format);
        EXPECT_TRUE(format.dwEffects & CFE_BOLD) << "szakmák is bold";
        EXPECT_EQ(format.yHeight, 200) << "10 points in twips";
        // Position 25 lies in the second paragraph, which is drawn with \cf1.
        edit.SetSel(25, 26);
        edit.GetSelectionCharFormat(format);
        EXPECT_EQ(format.crTextColor, RGB(255, 0, 0));

        FINDTEXTEX find{{0, -1}, "BORÁSZAT", {0, 0}};
        EXPECT_EQ(edit.FindText(FR_DOWN, &find), 36) << "search without case";
        EXPECT_EQ(find.chrgText.cpMax, 44);
        // From 37 on, the match at 36 no longer fits, with or without FR_MATCHCASE.
        find.chrg.cpMin = 37;
        EXPECT_EQ(edit.FindText(FR_DOWN, &find), -1);
        EXPECT_EQ(edit.FindText(FR_DOWN | FR_MATCHCASE, &find), -1);
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/rich_edit.png"));
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(RichEdit, ProtectedTextAsksTheParentBeforeEachEdit) {
    CRichDialog dialog;
    doubles::Dialogs().Expect(901, [&dialog](CDialog& d) {
        CRichEditCtrl& edit = dialog.m_edit;
        // Protected 10-point Courier New (200 twips) becomes the default, so all the text set next
        // is protected.
        CHARFORMAT protect{sizeof(CHARFORMAT), CFM_PROTECTED | CFM_FACE | CFM_SIZE, CFE_PROTECTED, 200, 0, 0, 0, 0, "Courier New"};
        edit.SetDefaultCharFormat(protect);
        edit.SetWindowText("rem ide'");
        edit.SetEventMask(ENM_CHANGE | ENM_PROTECTED);
        edit.SetSel(3, 3);
        ui::Focus(d, 1300);
        ui::Type(edit, "x");
        ui::PressKey(VK_BACK);
        ui::PressKey(VK_DELETE);
        // Typing is asked about with WM_CHAR, and Backspace and Delete with WM_KEYDOWN. The x goes
        // in and out again and Delete takes the space, so three changes leave "remide'".
        EXPECT_EQ(dialog.m_protectedMessages, (std::vector<UINT>{WM_CHAR, WM_KEYDOWN, WM_KEYDOWN}));
        EXPECT_EQ(edit.GetWindowText(), "remide'");
        EXPECT_EQ(dialog.m_changes, 3);

        // From here OnProtected returns nonzero, and the control drops each protected edit.
        dialog.m_refuse = TRUE;
        ui::Type(edit, "y");
        EXPECT_EQ(edit.GetWindowText(), "remide'") << "a refused edit changes nothing";
        edit.ReplaceSel("z");
        EXPECT_EQ(dialog.m_protectedMessages.back(), EM_REPLACESEL);
        EXPECT_EQ(edit.GetWindowText(), "remide'");
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}

// Ranges take a format in one go, leaving the selection where it is; a range that already shows
// the format is left alone, and protected text is asked about once for all the ranges that change.
TEST_F(RichEdit, RangesTakeAFormatWithoutMovingTheSelection) {
    constexpr UINT kSetCharFormat = 0x0444;   // EM_SETCHARFORMAT
    CRichDialog dialog;
    doubles::Dialogs().Expect(901, [&dialog, kSetCharFormat](CDialog& d) {
        CRichEditCtrl& edit = dialog.m_edit;
        CHARFORMAT protect{sizeof(CHARFORMAT), CFM_PROTECTED, CFE_PROTECTED, 0, 0, 0, 0, 0, ""};
        edit.SetDefaultCharFormat(protect);
        edit.SetWindowText("alma körte szilva");
        edit.SetEventMask(ENM_PROTECTED);
        edit.SetSel(2, 3);
        CHARFORMAT red{sizeof(CHARFORMAT), CFM_COLOR | CFM_BOLD, CFE_BOLD, 0, 0, RGB(255, 0, 0), 0, 0, ""};
        // Moves the selection onto one character and gives its colour when it is bold, else RGB(1,
        // 2, 3). Because it moves the selection, the selection is checked before any call to it.
        const auto colourAt = [&edit](int position) {
            edit.SetSel(position, position + 1);
            CHARFORMAT format{};
            edit.GetSelectionCharFormat(format);
            return (format.dwEffects & CFE_BOLD) ? format.crTextColor : RGB(1, 2, 3);
        };

        // Of the 17 characters, {11, -1} runs from 11 to the end and {0, 4} takes the first 4.
        // {20, 30} lies past the end and is empty, so 2 ranges change.
        EXPECT_EQ(edit.SetRangesCharFormat({{11, -1}, {0, 4}, {20, 30}}, red), 2) << "the range past the end is empty";
        LONG start = 0, end = 0;
        edit.GetSel(start, end);
        EXPECT_EQ(start, 2);
        EXPECT_EQ(end, 3);
        // One notification for the whole call, naming EM_SETCHARFORMAT, though two protected
        // ranges change.
        EXPECT_EQ(dialog.m_protectedMessages, (std::vector<UINT>{kSetCharFormat}));
        std::string reds;
        for (int position = 0; position < edit.GetTextLength(); ++position) reds += colourAt(position) == RGB(255, 0, 0) ? 'r' : '.';
        EXPECT_EQ(reds, "rrrr.......rrrrrr");

        dialog.m_protectedMessages.clear();
        EXPECT_EQ(edit.SetRangesCharFormat({{0, 3}, {12, 14}}, red), 0) << "red already";
        EXPECT_TRUE(dialog.m_protectedMessages.empty()) << "nothing to change, nothing asked";
        // Positions 1 to 3 are red already but 4 and 5 are not, so the range counts once and all
        // of it turns red.
        EXPECT_EQ(edit.SetRangesCharFormat({{1, 6}}, red), 1) << "a range partly red is formatted whole";
        EXPECT_EQ(colourAt(5), RGB(255, 0, 0));

        dialog.m_refuse = TRUE;
        CHARFORMAT blue{sizeof(CHARFORMAT), CFM_COLOR, 0, 0, 0, RGB(0, 0, 255), 0, 0, ""};
        // The mask of blue holds only CFM_COLOR. With the parent refusing, the call changes
        // nothing and counts no range.
        EXPECT_EQ(edit.SetRangesCharFormat({{0, 2}}, blue), 0);
        EXPECT_NE(colourAt(0), RGB(0, 0, 255)) << "a refused format changes nothing";
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}
