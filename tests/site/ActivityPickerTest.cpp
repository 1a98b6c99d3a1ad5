// The activity-code picker: its tree of the activity table, the search by name, the choice handed
// back by OK in either search mode, clearing, and the keys that must not close it.
#include <gtest/gtest.h>

#include <QLabel>

#include <functional>
#include <vector>

#include <QAbstractItemView>
#include <QImage>

#include "app/dialogs/InfoViewerIds.h"
#include "document/ActivityTable.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CRichEditCtrl.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/PixelContrast.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "site/dialogs/ActivityPickerIds.h"
#include "site/dialogs/ActivityPickerTexts.h"
#include "site/dialogs/CTEAORDlg.h"

namespace {

using namespace activity_picker;

constexpr UINT kTemplate = 160;
constexpr int kSiteSheetMode = 2;
constexpr int kRow5200 = 416;
constexpr int kRow520 = 415;  // "52.0" Pláza, a division

CTreeCtrl& TreeOf(CDialog& dialog) { return dynamic_cast<CTreeCtrl&>(*dialog.GetDlgItem(kTreeId)); }
CListBox& ResultsOf(CDialog& dialog) { return dynamic_cast<CListBox&>(*dialog.GetDlgItem(kResultsListId)); }
CString LabelOf(CDialog& dialog) { return dialog.GetDlgItem(kSelectionLabelId)->GetWindowText(); }
bool ShoppingCentreButtonShown(CDialog& dialog) {
    CWnd* button = dialog.GetDlgItem(kShoppingCentreButtonId);
    EXPECT_EQ(button->IsWindowVisible(), button->IsWindowEnabled());
    return button->IsWindowVisible() != FALSE;
}

std::vector<HTREEITEM> ChildrenOf(CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) items.push_back(item);
    return items;
}

// The item of a row, wherever it hangs.
HTREEITEM FindRowItem(CTreeCtrl& tree, HTREEITEM parent, int row) {
    for (HTREEITEM item : ChildrenOf(tree, parent)) {
        if (ActivityRowOfItemData(tree.GetItemData(item)) == row && tree.GetItemData(item) != 0) return item;
        if (HTREEITEM found = FindRowItem(tree, item, row)) return found;
    }
    return nullptr;
}

std::vector<CString> ListTexts(CDialog& dialog) {
    std::vector<CString> texts;
    CListBox& list = ResultsOf(dialog);
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        texts.push_back(text);
    }
    return texts;
}

void SearchByName(CDialog& dialog, const char* text) {
    ui::Click(dialog, kSearchByNameBoxId);
    dialog.GetDlgItem(kSearchEditId)->SetWindowText("");
    ui::Type(dialog, kSearchEditId, text);
    ui::Click(dialog, kSearchButtonId);
}

// Runs the picker opened on a row; returns the dialog's result.
int RunPicker(CTEAORDlg& picker, int row, const std::function<void(CDialog&)>& script) {
    picker.m_SelectedRow = row;
    doubles::Dialogs().Expect(kTemplate, script);
    const int result = static_cast<int>(picker.DoModal());
    doubles::Dialogs().Finish();
    return result;
}

}  // namespace

// Item texts: code and name, activities with their classes as digits, "ZIZ" or "-".
TEST(ActivityPickerTexts, TreeItemTextsAndData) {
    const ActivityRow noClass{"9999", "Próba", ActivityLevelActivity, 2, {0, 3, 100}};
    EXPECT_EQ(ActivityTreeItemText(noClass), "9999  Próba (- 3 ZIZ)");
    EXPECT_EQ(ActivityTreeItemText(g_ActivityTable[156]), "2462  Ragasztószer, zselatin gyártása (7 2 ZIZ)");
    EXPECT_EQ(ActivityTreeItemText(g_ActivityTable[2]), " 111  Gabonafélék, egyéb, máshova nem sorolt növény termelése (6 1 2)");
    EXPECT_EQ(ActivityTreeItemText(g_ActivityTable[0]), "  01  MEZŐGAZDASÁG, VADGAZDÁLKODÁS");
    EXPECT_EQ(ActivityTreeItemText(g_ActivityTable[kRow520]), "52.0  Pláza");
    EXPECT_EQ(ActivityTreeItemData(ActivityLevelDivision, kRow520), 65536u + 415u);
    EXPECT_EQ(ActivityLevelOfItemData(2 * 65536 + 17), 2);
    EXPECT_EQ(ActivityRowOfItemData(2 * 65536 + 17), 17);
    const std::vector<ActivityHit> hits = SearchActivityNames("próba", std::span(&noClass, 1));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].text, "9999 Próba");
}

// The search on the program's names: lower-cased with the Hungarian letters and trimmed, names
// only (never codes), activities only.
TEST(ActivityPickerTexts, SearchByName) {
    struct Case {
        const char* text;
        std::vector<const char*> expected;  // every hit, in table order
    } cases[] = {
        {"iroda", {"2123 Irodai papíráru gyártása", "3001 Irodagépgyártás", "3612 Egyéb irodai, kereskedelmi bútor gyártása",
                   "5185 Egyéb irodagép, -berendezés nagykereskedelme",
                   "7250 Irodagép, számítógép karbantartása, javítása", "0000 Iroda"}},
        {"  IRODAGÉP ", {"3001 Irodagépgyártás", "5185 Egyéb irodagép, -berendezés nagykereskedelme",
                         "7250 Irodagép, számítógép karbantartása, javítása"}},
        {"ÉLELMISZER, ITAL GYÁRTÁSA", {}},  // a section's name
        {"1593", {}},          // a code
        {"xyz", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        std::vector<CString> texts;
        for (const ActivityHit& hit : SearchActivityNames(c.text)) texts.push_back(hit.text);
        ASSERT_EQ(texts.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], c.expected[i]) << c.text;
    }
    const std::vector<ActivityHit> office = SearchActivityNames("iroda");
    EXPECT_EQ(office.back().row, 520);
    EXPECT_EQ(office[4].row, 474);
}

// The tree: the root, the sections under it, divisions under their section, activities under their
// division; rows 520 to 522 (the second "3511" among them) directly under the root.
TEST(ActivityPicker, TreeOfTheActivityTable) {
    CTEAORDlg picker(kSiteSheetMode);
    RunPicker(picker, -1, [](CDialog& dlg) {
        CTreeCtrl& tree = TreeOf(dlg);
        const HTREEITEM root = tree.GetRootItem();
        EXPECT_EQ(tree.GetItemText(root), "Tevékenységek");
        EXPECT_EQ(tree.GetItemData(root), 0u);
        EXPECT_EQ(tree.GetCount(), 524u);
        const std::vector<HTREEITEM> top = ChildrenOf(tree, root);
        ASSERT_GE(top.size(), 4u);
        EXPECT_EQ(tree.GetItemText(top[0]), "  01  MEZŐGAZDASÁG, VADGAZDÁLKODÁS");
        EXPECT_EQ(tree.GetItemData(top[0]), 2u * 65536u);
        const char* closing[] = {"0000  Iroda (1 1 1)", "0001  Kiállítás, vásár (7 4 3)",
                                 "3511  Naperőművek és napelemes energia-átalakító egységek(villamosenergia-termelés) (7 4 4)"};
        for (size_t i = 0; i < 3; ++i) {
            const HTREEITEM item = top[top.size() - 3 + i];
            EXPECT_EQ(tree.GetItemText(item), closing[i]);
            EXPECT_EQ(tree.GetItemData(item), 520u + i);
        }
        const HTREEITEM ship = FindRowItem(tree, root, 318);
        ASSERT_TRUE(ship);
        EXPECT_EQ(tree.GetItemText(ship), "3511  Hajógyártás, -javítás (4 2 2)");
        EXPECT_EQ(tree.GetItemData(tree.GetParentItem(ship)) >> 16, 1u);
        const HTREEITEM plaza = FindRowItem(tree, root, kRow5200);
        EXPECT_EQ(tree.GetItemText(tree.GetParentItem(plaza)), "52.0  Pláza");
        EXPECT_EQ(tree.GetParentItem(tree.GetParentItem(tree.GetParentItem(plaza))), root);
        ui::Click(dlg, IDCANCEL);
    });
}

// Opened without an activity: the sections show, nothing is chosen, OK hands back no row.
TEST(ActivityPicker, OpenedWithoutActivity) {
    CTEAORDlg picker(kSiteSheetMode);
    picker.m_SelectedCode = "1593";
    const int result = RunPicker(picker, -1, [](CDialog& dlg) {
        CTreeCtrl& tree = TreeOf(dlg);
        EXPECT_TRUE(tree.GetItemState(tree.GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
        EXPECT_EQ(tree.GetSelectedItem(), nullptr);
        EXPECT_EQ(LabelOf(dlg), "");
        EXPECT_FALSE(ShoppingCentreButtonShown(dlg));
        ui::Click(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(picker.m_SelectedRow, -1);
    EXPECT_EQ(picker.m_SelectedCode, "");
}

// Opened on "5200" Pláza: the item is chosen, bold and in view, and the shopping-centre button is
// there at once; the division "52.0" Pláza selects nothing and hides it again.
TEST(ActivityPicker, OpenedOnTheShoppingCentre) {
    CTEAORDlg picker(kSiteSheetMode);
    const int result = RunPicker(picker, kRow5200, [](CDialog& dlg) {
        CTreeCtrl& tree = TreeOf(dlg);
        const HTREEITEM plaza = tree.GetSelectedItem();
        ASSERT_TRUE(plaza);
        EXPECT_EQ(tree.GetItemText(plaza), "5200  Pláza (3 2 1)");
        EXPECT_TRUE(tree.GetItemState(plaza, TVIS_BOLD) & TVIS_BOLD);
        EXPECT_TRUE(tree.GetItemState(tree.GetParentItem(plaza), TVIS_EXPANDED) & TVIS_EXPANDED);
        EXPECT_EQ(LabelOf(dlg), "5200  Pláza (3 2 1)");
        EXPECT_TRUE(ShoppingCentreButtonShown(dlg));
        EXPECT_TRUE(ui::SaveScreenshot(dlg, CORVA_TEST_OUTPUT_DIR "/dialog_160_activity_picker.png"));

        const HTREEITEM division = tree.GetParentItem(plaza);
        tree.SelectItem(division);
        EXPECT_EQ(LabelOf(dlg), "nincs");
        EXPECT_FALSE(ShoppingCentreButtonShown(dlg));
        EXPECT_FALSE(tree.GetItemState(plaza, TVIS_BOLD) & TVIS_BOLD);
        EXPECT_FALSE(tree.GetItemState(division, TVIS_BOLD) & TVIS_BOLD);
        ui::Click(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(picker.m_SelectedRow, -1);  // a division is never handed back
}

// Choosing in the tree hands back the row and its code; the root selects nothing.
TEST(ActivityPicker, TreeChoiceHandedBackByOk) {
    struct Case {
        int row;      // chosen in the tree; -1 the root
        int handedBack;
        const char* code;
    } cases[] = {{318, 318, "3511"}, {522, 522, "3511"}, {520, 520, "0000"}, {-1, -1, ""}};
    for (const Case& c : cases) {
        CTEAORDlg picker(kSiteSheetMode);
        RunPicker(picker, 2, [&](CDialog& dlg) {
            CTreeCtrl& tree = TreeOf(dlg);
            const HTREEITEM item = c.row < 0 ? tree.GetRootItem() : FindRowItem(tree, tree.GetRootItem(), c.row);
            tree.SelectItem(item);
            EXPECT_EQ(LabelOf(dlg), c.row < 0 ? CString("nincs") : tree.GetItemText(item));
            ui::Click(dlg, IDOK);
        });
        EXPECT_EQ(picker.m_SelectedRow, c.handedBack) << c.row;
        EXPECT_EQ(picker.m_SelectedCode, c.code) << c.row;
    }
}

// The search by name in the dialog: the list in text order, "0000 Iroda" first; capitals find the
// same; nothing found gives the one no-result item, which selects nothing.
TEST(ActivityPicker, SearchByNameListsAndChooses) {
    struct Case {
        const char* text;
        const char* choose;  // the item to choose; nullptr for the no-result item
        int row;
    } cases[] = {
        {"iroda", "0000 Iroda", 520},
        {"iroda", "7250 Irodagép, számítógép karbantartása, javítása", 474},
        {"bor", "1593 Bortermelés", 52},
        {"BOR", "1594 Gyümölcsbor termelése", 53},
        {"xyz", nullptr, -1},
    };
    for (const Case& c : cases) {
        CTEAORDlg picker(kSiteSheetMode);
        RunPicker(picker, -1, [&](CDialog& dlg) {
            SearchByName(dlg, c.text);
            const std::vector<CString> texts = ListTexts(dlg);
            ASSERT_FALSE(texts.empty());
            for (size_t i = 1; i < texts.size(); ++i) EXPECT_LT(texts[i - 1], texts[i]) << c.text;
            int index = 0;
            if (c.choose) {
                while (index < static_cast<int>(texts.size()) && texts[static_cast<size_t>(index)] != c.choose) ++index;
                ASSERT_LT(index, static_cast<int>(texts.size())) << c.choose;
            } else {
                ASSERT_EQ(texts.size(), 1u);
                EXPECT_EQ(texts[0], "--- nincs találat ---");
            }
            if (CString(c.text) == "iroda") {
                EXPECT_EQ(texts.size(), 6u);
                EXPECT_EQ(texts[0], "0000 Iroda");
            }
            ui::ClickRow(dlg, kResultsListId, index);
            EXPECT_EQ(LabelOf(dlg), c.choose ? CString(c.choose) : CString("nincs"));
            ui::Click(dlg, IDOK);
        });
        EXPECT_EQ(picker.m_SelectedRow, c.row) << c.text;
        EXPECT_EQ(picker.m_SelectedCode, GetActivityCode(c.row)) << c.text;
    }
}

// Tabbed into with nothing selected, the result list marks its first row; the first Down or Up
// selects that row, with two results and with one, and the next Down steps on.
TEST(ActivityPicker, TheFirstArrowKeyInTheResultListSelectsTheFirstItem) {
    struct Case {
        const char* text;
        WORD key;
        int count;
    } cases[] = {{"pék", VK_DOWN, 2}, {"pék", VK_UP, 2}, {"bortermel", VK_DOWN, 1}, {"bortermel", VK_UP, 1}};
    for (const Case& c : cases) {
        CTEAORDlg picker(kSiteSheetMode);
        CString first;
        RunPicker(picker, -1, [&](CDialog& dlg) {
            SearchByName(dlg, c.text);
            const std::vector<CString> texts = ListTexts(dlg);
            ASSERT_EQ(static_cast<int>(texts.size()), c.count) << c.text;
            first = texts[0];
            auto& view = *static_cast<QAbstractItemView*>(ResultsOf(dlg).m_hWnd->widget);
            const QImage outside = view.viewport()->grab().toImage();
            ui::Focus(dlg, kSearchButtonId);
            ui::PressKey(VK_TAB);
            ASSERT_TRUE(view.hasFocus()) << c.text;
            EXPECT_EQ(ResultsOf(dlg).GetCurSel(), LB_ERR) << "entering selects nothing";
            QRect firstRow = view.visualRect(view.model()->index(0, 0));
            firstRow.setRight(view.viewport()->width() - 1);
            EXPECT_TRUE(ui::MarksAllAround(outside, view.viewport()->grab().toImage(), firstRow))
                << c.text << ": the first row is not marked";
            EXPECT_TRUE(ui::SaveScreenshot(dlg, CORVA_TEST_OUTPUT_DIR "/activity_picker_results_entered.png"));

            ui::PressKey(c.key);
            EXPECT_EQ(ResultsOf(dlg).GetCurSel(), 0) << c.text;
            EXPECT_EQ(LabelOf(dlg), first);
            ui::PressKey(VK_DOWN);
            EXPECT_EQ(ResultsOf(dlg).GetCurSel(), c.count - 1) << c.text;
            ui::PressKey(VK_UP);
            EXPECT_EQ(ResultsOf(dlg).GetCurSel(), 0) << c.text;
            ui::Click(dlg, IDOK);
        });
        EXPECT_EQ(CString(picker.m_SelectedCode) + " " + GetActivityName(picker.m_SelectedRow), first)
            << c.text;
    }
}

// Where a label lays out its text: inside its frame and margin, and a framed one keeps half an "x"
// free on each side it is aligned to.
QRect TextRoom(const QLabel& label) {
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const int indent = label.indent() >= 0 ? label.indent()
                       : label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(u'x') / 2 - margin : 0;
    const Qt::Alignment align = label.alignment();
    return room.adjusted(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                         align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
}

// The chosen activity, bold and large, stands whole in its sunken box: the font's full height
// (the accents above, the "j" below) and the whole name inside it.
TEST(ActivityPicker, TheChosenActivityFitsItsBox) {
    CTEAORDlg picker(kSiteSheetMode);
    RunPicker(picker, -1, [](CDialog& dlg) {
        SearchByName(dlg, "gépjárműjavítás");
        ui::ClickRow(dlg, kResultsListId, 0);
        ASSERT_EQ(LabelOf(dlg), "5020 Gépjárműjavítás, -karbantartás");
        const auto* label = WidgetOf<QLabel>(dlg.GetDlgItem(kSelectionLabelId));
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->font().bold());
        const QRect room = TextRoom(*label);
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
        EXPECT_TRUE(room.contains(text)) << "the text needs " << text.width() << " x " << text.height() << " pixels, has "
                                         << room.width() << " x " << room.height();
        EXPECT_TRUE(ui::SaveScreenshot(dlg, CORVA_TEST_OUTPUT_DIR "/dialog_160_activity_picker_chosen.png"));
        ui::Click(dlg, IDCANCEL);
    });
}

// Enter in the search field neither searches nor closes; Esc does not close either.
TEST(ActivityPicker, EnterAndEscDoNothing) {
    CTEAORDlg picker(kSiteSheetMode);
    const int result = RunPicker(picker, -1, [](CDialog& dlg) {
        ui::Click(dlg, kSearchByNameBoxId);
        ui::Type(dlg, kSearchEditId, "bor");
        ui::PressKey(VK_RETURN);
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(dlg.HasEnded());
        EXPECT_EQ(ResultsOf(dlg).GetCount(), 0);
        ui::Type(dlg, kSearchEditId, "123456789012345678901234");
        EXPECT_EQ(dlg.GetDlgItem(kSearchEditId)->GetWindowText().GetLength(), 20);
        ui::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// The search buttons act as a pair; clicking the pressed one releases it, and OK then answers as the
// search by name does. A tree item survives a trip to the search by name and back, although the
// label says "nincs"; "Kiválasztás törlése" forgets it.
TEST(ActivityPicker, SearchModesAndClearing) {
    struct Case {
        const char* name;
        std::function<void(CDialog&)> steps;
        int handedBack;
    } cases[] = {
        {"release the pressed button", [](CDialog& dlg) { ui::Click(dlg, kSearchByCodeBoxId); }, -1},
        {"to name search and back",
         [](CDialog& dlg) {
             ui::Click(dlg, kSearchByNameBoxId);
             EXPECT_EQ(dynamic_cast<CButton&>(*dlg.GetDlgItem(kSearchByCodeBoxId)).GetCheck(), BST_UNCHECKED);
             EXPECT_FALSE(dlg.GetDlgItem(kTreeId)->IsWindowEnabled());
             EXPECT_TRUE(dlg.GetDlgItem(kSearchEditId)->IsWindowEnabled());
             ui::Click(dlg, kSearchByCodeBoxId);
             EXPECT_EQ(dynamic_cast<CButton&>(*dlg.GetDlgItem(kSearchByNameBoxId)).GetCheck(), BST_UNCHECKED);
             EXPECT_EQ(LabelOf(dlg), "nincs");
         },
         kRow5200},
        {"clear in the tree", [](CDialog& dlg) { ui::Click(dlg, kClearButtonId); }, -1},
        {"clear in the list",
         [](CDialog& dlg) {
             SearchByName(dlg, "bor");
             ui::ClickRow(dlg, kResultsListId, 0);
             ui::Click(dlg, kClearButtonId);
             EXPECT_EQ(LabelOf(dlg), "nincs");
         },
         -1},
    };
    for (const Case& c : cases) {
        CTEAORDlg picker(kSiteSheetMode);
        RunPicker(picker, kRow5200, [&](CDialog& dlg) {
            c.steps(dlg);
            EXPECT_FALSE(ShoppingCentreButtonShown(dlg)) << c.name;
            ui::Click(dlg, IDOK);
        });
        EXPECT_EQ(picker.m_SelectedRow, c.handedBack) << c.name;
    }
}

// "Gazdasági tevékenységek leírása" opens the descriptions of the activities; their search finds a
// code and the words of the names, the last row's too.
TEST(ActivityPicker, OpensTheDescriptionsOfTheActivities) {
    CTEAORDlg picker(kSiteSheetMode);
    RunPicker(picker, -1, [](CDialog& dlg) {
        doubles::Dialogs().Expect(152, [](CDialog& viewer) {
            EXPECT_EQ(viewer.GetDlgItem(info_viewer::kSearchText)->GetWindowText(), "");
            auto& text = dynamic_cast<CRichEditCtrl&>(*viewer.GetDlgItem(info_viewer::kText));
            for (const char* wanted : {"energia-átalakító", "7250"}) {
                viewer.GetDlgItem(info_viewer::kSearchText)->SetWindowText(wanted);
                ui::Click(viewer, info_viewer::kSearchButton);
                LONG start = 0, end = 0;
                text.GetSel(start, end);
                CString hit;
                text.GetTextRange(start, end, hit);
                EXPECT_EQ(hit, wanted);
                if (CString(wanted) == "energia-átalakító") {
                    EXPECT_GT(start, text.GetTextLength() * 9 / 10);  // the last row of the table
                    EXPECT_TRUE(ui::SaveScreenshot(viewer, CORVA_TEST_OUTPUT_DIR "/dialog_152_activity_descriptions_hit.png"));
                }
            }
            ui::Click(viewer, IDCANCEL);
        });
        ui::Click(dlg, kDescriptionsButtonId);
        ui::Click(dlg, IDCANCEL);
    });
}

// The shopping-centre button opens the definition under its caption, without "Nyomtatás".
TEST(ActivityPicker, OpensTheShoppingCentreDefinition) {
    CTEAORDlg picker(kSiteSheetMode);
    RunPicker(picker, kRow5200, [](CDialog& dlg) {
        doubles::Dialogs().Expect(146, [](CDialog& viewer) {
            EXPECT_EQ(viewer.GetWindowText(), "Bevásárló központ definíció");
            EXPECT_FALSE(viewer.GetDlgItem(info_viewer::kSavePdfButton)->IsWindowVisible());
            auto& text = dynamic_cast<CRichEditCtrl&>(*viewer.GetDlgItem(info_viewer::kText));
            CString shown;
            text.GetTextRange(0, text.GetTextLength(), shown);
            EXPECT_GE(shown.Find("5200 „Pláza”"), 0);
            ui::Click(viewer, IDOK);
        });
        ui::Click(dlg, kShoppingCentreButtonId);
        ui::Click(dlg, IDCANCEL);
    });
}
