// Keys typed in a modal window belong to that window: the toolkit's own file dialogs, print dialog
// and message boxes, opened over the main window, the declaration or the program's own dialogs,
// take every key as they would in a plain toolkit program, and nothing of it reaches the window
// below ("Kilépés" is the main window's default button, so a stray Return would end the run).
#include <QComboBox>

#include <algorithm>

#include "AcceptanceFixture.h"
#include "ToolkitDialogDriver.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/CDlgNyomtatas.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PrintDialogIds.h"
#include "app/shell/ProductInfoDialogIds.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "platform/core/ModulePath.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/UserInput.h"

namespace {

using namespace acceptance_test;
using namespace toolkit_test;

constexpr UINT kApprovalSheet = 527;
constexpr UINT kPrintDialog = 522;

// What a person does in a toolkit window: the keys, whether they close it, and the file the
// program writes from it (beside the program; nullptr when none).
struct KeysCase {
    const char* name;
    ToolkitDialogDriver::Action keys;
    const char* written;
    // The toolkit windows that come up after it, each with its keys.
    std::vector<ToolkitDialogDriver::Action> then = {};
};

void SelectAll() { Press(Qt::Key_A, Qt::ControlModifier); }

bool ReturnKey(QWidget*) {
    Press(Qt::Key_Return);
    return true;
}

bool EscKey(QWidget*) {
    Press(Qt::Key_Escape);
    return true;
}

// Tab moves the focus on inside the window; Esc then closes it.
bool TabThenEsc(QWidget* window) {
    QWidget* before = QApplication::focusWidget();
    Press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), before) << "Tab moves the focus on";
    EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget())) << "inside the window";
    Press(Qt::Key_Escape);
    return true;
}

std::function<bool(QWidget*)> TypedNameThenReturn(const char* name) {
    return [name](QWidget* dialog) {
        SelectAll();
        TypeText(name);
        EXPECT_EQ(FileNameField(dialog), QString::fromUtf8(name));
        Press(Qt::Key_Return);
        return true;
    };
}

// A name whose completion list opens ("e" of "elozo.tvd"); Esc closes the list, not the dialog,
// and Return then saves under the name typed.
bool CompletionEscThenReturn(QWidget* dialog) {
    EXPECT_TRUE(FolderListed(dialog));
    SelectAll();
    TypeText("e");
    EXPECT_TRUE(CompletionListOpens());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 3000));
    EXPECT_TRUE(dialog->isVisible()) << "Esc closes the list, not the dialog";
    Press(Qt::Key_Return);
    return true;
}

// Return on a row of the open completion list takes the row and saves under it: the file is
// there, so the question whether to replace it comes, and Return answers its default "Nem".
bool CompletionReturn(QWidget* dialog) {
    EXPECT_TRUE(FolderListed(dialog));
    SelectAll();
    TypeText("e");
    EXPECT_TRUE(CompletionListOpens());
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(FileNameField(dialog), QStringLiteral("elozo.tvd"));
    return true;
}

bool ReplaceQuestionAnsweredNo(QWidget* box) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("A(z) elozo.tvd fájl már létezik.\nLecseréli?"));
    Press(Qt::Key_Return);
    return true;
}

// The declaration's question after the download; Return answers its default "Igen".
bool OpenQuestionAnsweredYes(QWidget* box) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("A letöltés elkészült.\n Megnyitja a PDF file-t?"));
    Press(Qt::Key_Return);
    return true;
}

class ModalKeys : public AcceptanceTest {
protected:
    // An empty folder of the program's, and the program started there.
    void StartInFreshFolder(const char* commandLine = "") {
        ResetProgramState();
        fs::remove_all(folder);
        fs::create_directories(folder);
        StartFromFolder(commandLine);
    }

    // Leaves the offer with a change not yet saved: a sum typed on the first site's page.
    static void ChangeOffer(CDialog& window) { ui::Type(*TabsOf(window).GetPage(1), kBuildingSum, "5000000"); }

    // The main window is still there, shown, and nothing else came up.
    static void ExpectMainWindowUntouched(CDialog& window, const ToolkitDialogDriver& driver) {
        EXPECT_FALSE(window.HasEnded()) << "a key reached the main window's Kilépés";
        EXPECT_TRUE(window.IsWindowVisible());
        for (const std::string& text : driver.Unexpected()) ADD_FAILURE() << "came up over the dialog: " << text;
    }

    // The program run as it starts: the main window is the program's main window, its accelerators on.
    void RunProgram(const std::function<void(CDialog&)>& script,
                    const std::function<void(CDialog&)>& declaration = AcceptDeclaration) {
        ExpectMainWindow(script, declaration);
        app.InitInstance();
    }

    std::vector<std::string> FilesHere(const char* extension) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // An offer file written by the program itself, through the scripted file dialog.
    void SaveOfferAs(const char* name) {
        RunProgram([&](CDialog& window) {
            Save(window, folder / name);
            window.EndDialog(IDCANCEL);
        });
        ResetProgramState();
        StartFromFolder("");
    }
};

TEST_F(ModalKeys, TheSaveDialogTakesItsOwnKeys) {
    const KeysCase cases[] = {
        {"Return on the proposed name", &ReturnKey, "Corvalinde1.tvd"},
        {"a typed name and Return", TypedNameThenReturn("uj"), "uj.tvd"},
        {"Esc", &EscKey, nullptr},
        {"Tab, then Esc", &TabThenEsc, nullptr},
        {"Esc on the completion list, then Return", &CompletionEscThenReturn, "e.tvd"},
        {"Return on the completion list, \"Nem\" to replacing it, then Esc", &CompletionReturn, nullptr,
         {&ReplaceQuestionAnsweredNo, &EscKey}},
    };
    for (const bool changed : {false, true}) {
        for (const KeysCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (changed ? ", with changes" : ", without changes"));
            StartInFreshFolder();
            std::ofstream(folder / "elozo.tvd") << "x";
            RealToolkitDialogs real;
            RunProgram([&](CDialog& window) {
                if (changed) ChangeOffer(window);
                ToolkitDialogDriver driver;
                driver.Expect(c.keys);
                for (const auto& next : c.then) driver.Expect(next);
                ui::Click(window, kSaveButton);
                EXPECT_EQ(driver.Handled(), 1 + static_cast<int>(c.then.size()));
                ExpectMainWindowUntouched(window, driver);
                window.EndDialog(IDCANCEL);
            });
            std::vector<std::string> expected{"elozo.tvd"};
            if (c.written) expected.push_back(c.written);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(FilesHere(".tvd"), expected);
        }
    }
}

// The load dialog: a typed name or a row of its list chosen with the keyboard, Return loads the
// offer; with changes not saved, the question before it is answered with Tab and Return ("Nem").
TEST_F(ModalKeys, TheLoadDialogTakesItsOwnKeys) {
    const auto onListRow = [](QWidget* dialog) {
        // The file list the dialog shows (its list or its detail view).
        QAbstractItemView* list = nullptr;
        for (const char* name : {"listView", "treeView"})
            if (auto* view = dialog->findChild<QAbstractItemView*>(QString::fromLatin1(name)); view && view->isVisible()) list = view;
        EXPECT_TRUE(list);
        if (!list) return false;
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 0; }, 3000));
        const QModelIndex row = list->model()->index(0, 0, list->rootIndex());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(row).center());
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(FileNameField(dialog), QStringLiteral("elozo.tvd"));
        Press(Qt::Key_Return);
        return true;
    };
    const KeysCase cases[] = {
        {"a typed name and Return", TypedNameThenReturn("elozo.tvd"), "elozo.tvd"},
        {"Return on a selected row of the list", onListRow, "elozo.tvd"},
        {"Esc", &EscKey, nullptr},
        {"Tab, then Esc", &TabThenEsc, nullptr},
    };
    for (const bool changed : {false, true}) {
        for (const KeysCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (changed ? ", with changes" : ", without changes"));
            StartInFreshFolder();
            SaveOfferAs("elozo.tvd");
            RealToolkitDialogs real;
            RunProgram([&](CDialog& window) {
                if (changed) ChangeOffer(window);
                ToolkitDialogDriver driver;
                if (changed) {
                    driver.Expect([](QWidget* box) {
                        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("Kívánja menteni Corvalinde1.tvd változásait?"));
                        Press(Qt::Key_Tab);  // from "Igen" to "Nem"
                        Press(Qt::Key_Return);
                        return true;
                    });
                }
                driver.Expect(c.keys);
                ui::Click(window, kLoadButton);
                EXPECT_EQ(driver.Handled(), changed ? 2 : 1);
                ExpectMainWindowUntouched(window, driver);
                EXPECT_EQ(g_OfferFileName, c.written ? c.written : "Corvalinde1.tvd");
                window.EndDialog(IDCANCEL);
            });
        }
    }
}

// The declaration swallows its own keys, not those of the save dialog it opens (which proposes
// the product information beside the program's executable).
TEST_F(ModalKeys, TheDeclarationsSaveDialogTakesKeys) {
    const fs::path programFolder = fs::path(GetModulePath().GetString()).parent_path();
    const char* const names[] = {"Corvalinde_biztositasi_termekismerteto.PDF", "termek.pdf"};
    const KeysCase cases[] = {
        {"Return on the proposed name", &ReturnKey, names[0], {&OpenQuestionAnsweredYes}},
        {"a typed name and Return", TypedNameThenReturn("termek"), names[1], {&OpenQuestionAnsweredYes}},
        {"Esc", &EscKey, nullptr},
        {"Tab, then Esc", &TabThenEsc, nullptr},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : names) fs::remove(programFolder / name);
        StartInFreshFolder();
        RealToolkitDialogs real;
        ToolkitDialogDriver driver;
        driver.Expect(c.keys);
        for (const auto& next : c.then) driver.Expect(next);
        RunProgram([](CDialog& window) { window.EndDialog(IDCANCEL); },
                   [](CDialog& declaration) {
                       ui::Click(declaration, product_info_dialog::kDownloadButton);
                       EXPECT_FALSE(declaration.HasEnded());
                       AcceptDeclaration(declaration);
                   });
        EXPECT_EQ(driver.Handled(), 1 + static_cast<int>(c.then.size()));
        for (const std::string& text : driver.Unexpected()) ADD_FAILURE() << "came up: " << text;
        for (const char* name : names) {
            const bool expected = c.written && std::string(c.written) == name;
            EXPECT_EQ(fs::exists(programFolder / name), expected) << name;
            fs::remove(programFolder / name);
        }
    }
}

// "/kvx": the "Kiemelt szakma" list opened and closed with Esc, then "Részletező beszúrás" refused
// in a message box; the box takes Return, Esc, Tab and typed text.
TEST_F(ModalKeys, AMessageBoxOverTheMainWindowTakesItsOwnKeys) {
    const KeysCase cases[] = {
        {"Return", &ReturnKey, nullptr},
        {"Esc", &EscKey, nullptr},
        {"Tab, then Return",
         [](QWidget*) {
             Press(Qt::Key_Tab);
             Press(Qt::Key_Return);
             return true;
         },
         nullptr},
        {"typed text, then Return",
         [](QWidget*) {
             TypeText("abc");
             Press(Qt::Key_Return);
             return true;
         },
         nullptr},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartInFreshFolder("/kvx");
        RealToolkitDialogs real;
        RunProgram([&](CDialog& window) {
            ui::Click(window, main_window::kKvxBox);
            ASSERT_EQ(g_KvxMode, 1);
            CTavTabCtrl& tabs = TabsOf(window);
            ui::ClickTab(tabs, 0);
            auto* list =
                qobject_cast<QComboBox*>(tabs.GetPage(0)->GetDlgItem(offer_page::kPriorityTradeList)->m_hWnd->widget);
            ASSERT_TRUE(list);
            ui::Focus(*tabs.GetPage(0), offer_page::kPriorityTradeList);
            list->showPopup();
            Press(Qt::Key_Escape);
            EXPECT_FALSE(list->view()->isVisible());
            ToolkitDialogDriver driver;
            driver.Expect([&c](QWidget* box) {
                EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(),
                          QStringLiteral("Az \"KVX\" üzemmód csak egy telephelyi részletező esetén alkalmazható!"));
                return c.keys(box);
            });
            const int sites = tabs.GetSiteCount();
            ui::Click(window, main_window::kInsertSiteButton);
            EXPECT_EQ(driver.Handled(), 1);
            ExpectMainWindowUntouched(window, driver);
            EXPECT_EQ(tabs.GetSiteCount(), sites);
            window.EndDialog(IDCANCEL);
        });
    }
}

// The program's own print dialog keeps its keys (Tab between its buttons, Return its default
// "Bezárás"), and the save dialog it opens keeps its own: Return there saves the premium calculation and leaves
// the print dialog open.
TEST_F(ModalKeys, OurPrintDialogAndItsSaveDialogKeepTheirKeys) {
    for (const WORD closingKey : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(closingKey == VK_RETURN ? "closed with Return" : "closed with Esc");
        StartInFreshFolder();
        RealToolkitDialogs real;
        RunProgram([&](CDialog& window) {
            g_OfferFilePath = (folder / "ajanlat.tvd").string().c_str();
            ToolkitDialogDriver driver;
            doubles::Dialogs().Expect(kPrintDialog, [&](CDialog& print) {
                ui::Focus(print, print_dialog::kOfferPdfButton);
                ui::PressKey(VK_TAB);
                EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), print_dialog::kPremiumCalcPdfButton);
                ui::PressKey('X');
                driver.Expect(&ReturnKey);
                ui::Click(print, print_dialog::kPremiumCalcPdfButton);
                driver.Expect(&EscKey);
                ui::Click(print, print_dialog::kPremiumCalcPdfButton);
                EXPECT_EQ(driver.Handled(), 2);
                EXPECT_FALSE(print.HasEnded()) << "the keys of the save dialog stay there";
                // The window system gives the focus back to the dialog; Return on a button presses
                // that button, so the focus goes to "Bezárás".
                ui::Focus(print, IDCANCEL);
                ui::PressKey(closingKey);
                EXPECT_TRUE(print.HasEnded());
            });
            CDlgNyomtatas print(&window, nullptr);
            EXPECT_EQ(print.DoModal(), IDCANCEL);
            ExpectMainWindowUntouched(window, driver);
            window.EndDialog(IDCANCEL);
        });
        const std::vector<std::string> written = FilesHere(".pdf");
        ASSERT_EQ(written.size(), 1u) << "saved once, on Return";
        EXPECT_TRUE(written[0].ends_with("díjkalkuláció.pdf")) << written[0];
    }
}

// The toolkit's print dialog of the approval sheet's "ZIZ Nyomtatás...".
TEST_F(ModalKeys, ThePrintDialogOfTheApprovalSheetTakesItsOwnKeys) {
    const KeysCase cases[] = {
        {"Esc", &EscKey, nullptr},
        {"Tab, then Esc", &TabThenEsc, nullptr},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartInFreshFolder();
        RealToolkitDialogs real;
        RunProgram([&](CDialog& window) {
            ToolkitDialogDriver driver;
            doubles::Dialogs().Expect(kApprovalSheet, [&](CDialog& sheet) {
                driver.Expect(c.keys);
                ui::Click(sheet, approval_sheet::kPrintButton);
                EXPECT_EQ(driver.Handled(), 1);
                EXPECT_FALSE(sheet.HasEnded()) << "the sheet took a key of the print dialog";
                sheet.EndDialog(IDCANCEL);
            });
            ui::Click(window, main_window::kApprovalsButton);
            ExpectMainWindowUntouched(window, driver);
            window.EndDialog(IDCANCEL);
        });
    }
}

}  // namespace
