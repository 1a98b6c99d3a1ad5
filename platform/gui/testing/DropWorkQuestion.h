// Cancel in a dialog in which work was done, answered as a person answers the question before the
// work is dropped.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/MessageBox.h"
#include "platform/gui/CDialog.h"
#include "platform/testing/TestServices.h"

namespace doubles {

// Cancels the dialog twice by cancel(): the question must come up as Yes/No with "Nem" the default;
// answered "Nem", the dialog stays open and kept() checks that the work stays; answered "Igen",
// the dialog closes.
inline void CancelAsksBeforeDroppingWork(CDialog& dialog, const char* question, const std::function<void()>& cancel,
                                         const std::function<void()>& kept) {
    MessageBoxes().ExpectExactly(IDNO, question);
    cancel();
    ASSERT_FALSE(MessageBoxes().Shown().empty()) << "no question";
    EXPECT_EQ(MessageBoxes().Shown().back().type & (MB_TYPEMASK | MB_DEFMASK), MB_YESNO | MB_DEFBUTTON2)
        << "Yes/No with \"Nem\" the default";
    ASSERT_FALSE(dialog.HasEnded()) << "\"Nem\" closed the dialog";
    kept();

    MessageBoxes().ExpectExactly(IDYES, question);
    cancel();
    EXPECT_TRUE(dialog.HasEnded()) << "\"Igen\" left the dialog open";
    if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
}

}  // namespace doubles
