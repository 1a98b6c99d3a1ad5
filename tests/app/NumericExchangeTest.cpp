// The two exchange steps for numbers in edits, on the controls' test form.
#include <gtest/gtest.h>

#include "ControlsTestDialog.h"
#include "app/controls/NumericExchange.h"
#include "platform/gui/testing/UserInput.h"

namespace {

using NumericExchange = ControlsForm;

TEST_F(NumericExchange, WholeNumberInPlainEditBothWays)
{
    RunForm([](CControlsTestDialog& form) {
        int code = 7914;
        CDataExchange show(&form, FALSE);
        ExchangeIntEditText(&show, kPlainEdit, code);
        EXPECT_EQ(form.GetDlgItem(kPlainEdit)->GetWindowText(), CString("7914"));

        struct Case { const char* typed; int read; } cases[] = {
            {"12x", 12}, {"", 0}, {"abc", 0}, {"  42", 42}, {"99999999999", 2147483647}, {"-5", -5},
        };
        for (const Case& c : cases) {
            form.GetDlgItem(kPlainEdit)->SetWindowText(c.typed);
            CDataExchange read(&form, TRUE);
            ExchangeIntEditText(&read, kPlainEdit, code);
            EXPECT_EQ(code, c.read) << c.typed;
        }
    });
}

TEST_F(NumericExchange, AmountEditIsSetOnlyWhenItsValueDiffers)
{
    RunForm([](CControlsTestDialog& form) {
        CDataExchange show(&form, FALSE);
        ExchangeNumericEditValue(&show, kAmountEdit, 1234567);
        EXPECT_EQ(form.m_amount.GetValue(), 1234567.0);
        EXPECT_NE(form.m_amount.GetText(), CString("1234567"));  // grouped

        // The same value again leaves the text and the caret where the user had them.
        form.m_amount.SetSel(3, 3);
        ExchangeNumericEditValue(&show, kAmountEdit, 1234567);
        int start = 0, end = 0;
        form.m_amount.GetSel(start, end);
        EXPECT_EQ(start, 3);

        // 0 shows as an empty field; reading changes nothing.
        ExchangeNumericEditValue(&show, kAmountEdit, 0);
        EXPECT_EQ(form.m_amount.GetText(), CString(""));
        ui::Type(form.m_amount, "55");
        CDataExchange read(&form, TRUE);
        ExchangeNumericEditValue(&read, kAmountEdit, 0);
        EXPECT_EQ(form.m_amount.GetValue(), 55.0);
    });
}

}  // namespace
