// The further buildings of a site, worked through the list (118) and the building dialog (119).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "document/CTavrin.h"
#include "app/controls/CQVNCurrencyEdit.h"
#include "app/dialogs/SettlementPickerIds.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CGridCtrl.h"
#include "platform/gui/testing/DropWorkQuestion.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/gui/testing/RealQuestions.h"
#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/testing/PixelContrast.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgKiterjesztettL.h"
#include "site/dialogs/FurtherBuildingIds.h"
#include "site/dialogs/TableEditorIds.h"

namespace {

CTelephely& Site() { return g_Offer.Sites[0]; }

// What the editors say of an entry that would take a sum beyond the largest a site holds.
constexpr const char* kSumBeyondTheLargest =
    "Egy biztosítási összeg legfeljebb 999.999.999 eFt lehet.\n"
    "A beírt értékkel az összeg ezt meghaladná, ezért a program nem vette fel.";
// What "Mégse" asks of a list that holds changes.
constexpr const char* kDropListChanges = "A listán végzett módosítások elvesznek. Kilép a módosítások mentése nélkül?";
// What "Mégse" of the building dialog asks after anything was typed or changed.
constexpr const char* kDropBuilding = "Az épület adatai elvesznek. Kilép a módosítások mentése nélkül?";

EquipmentRow RowOf(int building, const char* name) {
    EquipmentRow row;
    row.Category = 1;
    row.SumInsured = 100;
    row.Name = name;
    row.BuildingNumber = building;
    return row;
}

CString TextOf(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }

CCheckListCtrl& ListOf(CDialog& dialog) { return static_cast<CDlgKiterjesztettL&>(dialog).m_list; }

CGridCtrl& GridOf(CDialog& editor) { return *static_cast<CGridCtrl*>(editor.GetDlgItem(table_editor::kGridId)); }

// Empties the edit and types the text, as a person selecting the field's text and typing over it.
void Retype(CDialog& dialog, int id, const char* text) {
    dialog.GetDlgItem(id)->SetWindowText("");
    ui::Type(dialog, id, text);
}

// Gives the edit the focus, selects its text with the keys and types over it, as a person does.
void TypeOver(CDialog& dialog, int id, const char* text) {
    ui::Focus(dialog, id);
    ui::PressKey(VK_HOME);
    ui::PressKey(VK_END, false, true);
    ui::Type(dialog, id, text);
}

// Opens the list on site 0 with the site's buildings; the script works it.
INT_PTR RunList(CDlgKiterjesztettL& list, const std::function<void(CDialog&)>& script) {
    doubles::Dialogs().Expect(118, script);
    list.m_siteIndex = 0;
    list.m_buildingCount = Site().BuildingCount;
    const INT_PTR result = list.DoModal();
    doubles::Dialogs().Finish();
    doubles::MessageBoxes().Finish();
    return result;
}

INT_PTR RunList(const std::function<void(CDialog&)>& script) {
    CDlgKiterjesztettL list;
    return RunList(list, script);
}

void SetBuildings(int count) {
    Site().Buildings.resize(static_cast<size_t>(count));
    Site().BuildingCount = count;
    for (int i = 0; i < count; ++i) {
        CKiterjesztett& b = Site().Buildings[static_cast<size_t>(i)];
        b.Reset();
        b.Number = i + 1;
        b.Address.Name.Format("Épület %d", i + 1);
        b.Building.FloorArea = 100 * (i + 1);
        b.BuildingOwn = 1000 * (i + 1);
    }
}

class FurtherBuildings : public ::testing::Test {
protected:
    void SetUp() override {
        g_Offer.ResetAll();
        g_Offer.SiteCount = 1;
        SetBuildings(3);
        Site().EquipmentTable.Rows[0] = RowOf(0, "telephely");
        Site().EquipmentTable.Rows[1] = RowOf(2, "második");
        Site().EquipmentTable.Rows[2] = RowOf(3, "harmadik");
        Site().ComputerTable.Rows[0] = RowOf(3, "harmadik gép");
    }
    void TearDown() override { g_Offer.ResetAll(); }
};

// The eleven texts of a row of the list.
std::vector<CString> ListRow(CDialog& list, int row) {
    std::vector<CString> texts;
    for (int column = 0; column < 11; ++column) texts.push_back(ListOf(list).GetItemText(row, column));
    return texts;
}

struct TableRow {
    CString name;
    int building;
    int sum;
    bool operator==(const TableRow&) const = default;
};

// The rows of a table that hold anything, in table order.
std::vector<TableRow> UsedRows(const CEquipmentTable& table) {
    std::vector<TableRow> rows;
    for (const EquipmentRow& row : table.Rows)
        if (row.HasData()) rows.push_back({row.Name, row.BuildingNumber, row.SumInsured});
    return rows;
}

EquipmentRow SiteRow(const char* name, int category, int sum) {
    EquipmentRow row;
    row.Name = name;
    row.Category = category;
    row.Pieces = 1;
    row.SumInsured = sum;
    return row;
}

// The site's equipment multiplier is 0.7 unless the user sets another, so a row's premium is its
// sum times its category's rate per mille times 0.7.

// Building 1: a warehouse with 7011 (one settlement), sums and an equipment row.
void EnterWarehouse(CDialog& building) {
    EXPECT_EQ(TextOf(building, building_editor::kNumberId), "1");
    ui::Type(building, building_editor::kNameId, "Raktár");
    Retype(building, building_editor::kPostalCodeId, "7011");
    ui::Type(building, building_editor::kStreetId, "Gyár utca 2.");
    EXPECT_EQ(TextOf(building, building_editor::kTownId), "Alap");
    Retype(building, building_editor::kFloorAreaId, "400");
    Retype(building, building_editor::kFloorsId, "2");
    Retype(building, building_editor::kYearId, "1990");
    ui::ChooseItem(building, building_editor::kOccupiedListId, 1);
    ui::ChooseItem(building, building_editor::kStructureListId, 2);
    ui::Type(building, building_editor::kBuildingOwnId, "20000");
    ui::Type(building, building_editor::kMachineryOwnId, "5000");
    ui::Type(building, building_editor::kStockForeignId, "1000");
    EXPECT_EQ(TextOf(building, building_editor::kBuildingTotalLabelId), "20.000");
    EXPECT_EQ(TextOf(building, building_editor::kMachineryTotalLabelId), "5.000");
    EXPECT_EQ(TextOf(building, building_editor::kStockTotalLabelId), "1.000");
    EXPECT_EQ(TextOf(building, building_editor::kOwnTotalLabelId), "25.000");
    EXPECT_EQ(TextOf(building, building_editor::kForeignTotalLabelId), "1.000");
    EXPECT_EQ(TextOf(building, building_editor::kSumTotalLabelId), "26.000");

    doubles::Dialogs().Expect(143, [](CDialog& editor) {
        CGridCtrl& grid = GridOf(editor);
        EXPECT_EQ(grid.GetItemText(1, 3), "") << "the site's own rows are not the building's";
        ui::ChooseGridCellItem(grid, 1, 1, 1);
        ui::EditGridCell(grid, 1, 2, "1");
        ui::EditGridCell(grid, 1, 3, "Kompresszor");
        ui::EditGridCell(grid, 1, 5, "500");
        EXPECT_EQ(grid.GetItemText(1, 8), "4900") << "500 eFt at 14 per mille times 0.7";
        ui::Click(editor, IDOK);
    });
    ui::Click(building, building_editor::kEquipmentButtonId);
    EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "500");
    EXPECT_EQ(TextOf(building, building_editor::kEquipmentPremiumLabelId), "4.900");
    ui::Click(building, IDOK);
}

// Building 2: an office with 7914 (three settlements, picked), a sum, an equipment and a
// computer row.
void EnterOffice(CDialog& building) {
    EXPECT_EQ(TextOf(building, building_editor::kNumberId), "2");
    ui::Type(building, building_editor::kNameId, "Iroda");
    doubles::Dialogs().Expect(109, [](CDialog& picker) {
        ui::ClickRow(picker, settlement_picker::kSettlementList, 1);
        ui::Click(picker, IDOK);
    });
    Retype(building, building_editor::kPostalCodeId, "7914");
    ui::Focus(building, building_editor::kStreetId);
    ui::ProcessPostedMessages();  // the lookup runs once the focus has settled
    EXPECT_EQ(TextOf(building, building_editor::kTownId), "Bánfa");
    Retype(building, building_editor::kFloorAreaId, "150");
    ui::Type(building, building_editor::kBuildingOwnId, "8000");

    doubles::Dialogs().Expect(143, [](CDialog& editor) {
        CGridCtrl& grid = GridOf(editor);
        EXPECT_EQ(grid.GetItemText(1, 3), "") << "building 1's rows are not building 2's";
        ui::ChooseGridCellItem(grid, 1, 1, 3);
        ui::EditGridCell(grid, 1, 3, "Szerverklíma");
        ui::EditGridCell(grid, 1, 5, "100");
        EXPECT_EQ(grid.GetItemText(1, 8), "2450") << "100 eFt at 35 per mille times 0.7";
        ui::Click(editor, IDOK);
    });
    ui::Click(building, building_editor::kEquipmentButtonId);
    EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "100");
    EXPECT_EQ(TextOf(building, building_editor::kEquipmentPremiumLabelId), "2.450");
    doubles::Dialogs().Expect(143, [](CDialog& editor) {
        CGridCtrl& grid = GridOf(editor);
        EXPECT_EQ(grid.GetItemText(1, 2), "");
        ui::EditGridCell(grid, 1, 1, "3");
        ui::EditGridCell(grid, 1, 2, "Laptopok");
        ui::EditGridCell(grid, 1, 4, "600");
        ui::Click(editor, IDOK);
    });
    ui::Click(building, building_editor::kComputerButtonId);
    EXPECT_EQ(TextOf(building, building_editor::kComputerSumLabelId), "600");
    ui::Click(building, IDOK);
}

QTreeWidget& TreeOf(CDialog& dialog) { return *static_cast<QTreeWidget*>(ListOf(dialog).m_hWnd->widget); }

// The texts a widget draws, each with the box it takes: a paint device that keeps every text a
// painter hands it and draws nothing.
class DrawnTexts : public QPaintDevice {
public:
    struct Text {
        QRectF box;
        QString text;
    };

    explicit DrawnTexts(const QWidget& like) : m_like(like) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Text>& Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return m_like.width();
        case PdmHeight: return m_like.height();
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        case PdmNumColors: return INT_MAX;
        case PdmWidthMM: return m_like.widthMM();
        case PdmHeightMM: return m_like.heightMM();
        case PdmDpiX: return m_like.logicalDpiX();
        case PdmDpiY: return m_like.logicalDpiY();
        case PdmPhysicalDpiX: return m_like.physicalDpiX();
        case PdmPhysicalDpiY: return m_like.physicalDpiY();
        default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform) transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.push_back({transform.mapRect(box), item.text()});
        }
        QTransform transform;
        std::vector<Text> texts;
    };
    const QWidget& m_like;
    mutable Engine m_engine;
};

// The texts the widget draws when it is drawn now.
std::vector<DrawnTexts::Text> TextsDrawnBy(QWidget& surface) {
    DrawnTexts device(surface);
    {
        QPainter painter(&device);
        surface.render(&painter);
    }
    return device.Texts();
}

// The texts the header draws over each of its sections, top line first.
std::vector<std::vector<DrawnTexts::Text>> HeadingsDrawn(QHeaderView& header) {
    std::vector<std::vector<DrawnTexts::Text>> sections(static_cast<size_t>(header.count()));
    for (const DrawnTexts::Text& text : TextsDrawnBy(*header.viewport())) {
        const int section = header.logicalIndexAt(static_cast<int>(text.box.center().x()));
        if (section >= 0) sections[static_cast<size_t>(section)].push_back(text);
    }
    for (auto& texts : sections)
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.box.top() < b.box.top() - 1; });
    return sections;
}

// What the screen shows of a widget: the window system's copy of its window, which changes only
// when the program draws.
QImage OnScreen(QWidget& widget) {
    QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, QPoint(0, 0));
    return window.screen()->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

// Whether a text can be read where it stands on the picture: inside its box the lightest and the
// darkest pixel, the text's stroke and its background, differ by a contrast of at least 3:1.
bool Readable(const QImage& picture, const QRectF& box) {
    const QRect area = box.toAlignedRect().intersected(picture.rect());
    if (area.isEmpty()) return false;
    QRgb lightest = picture.pixel(area.topLeft()), darkest = lightest;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qGray(pixel) > qGray(lightest)) lightest = pixel;
            if (qGray(pixel) < qGray(darkest)) darkest = pixel;
        }
    return ContrastRatio(lightest, darkest) >= 3;
}

// The rows of the list as the screen shows them: each text drawn wholly inside the list, in the
// order drawn, with the texts that cannot be read marked.
std::vector<std::vector<std::string>> RowsOnScreen(QTreeWidget& tree) {
    QWidget& surface = *tree.viewport();
    const QImage shown = OnScreen(surface);
    const QImage drawn = surface.grab().toImage().convertToFormat(shown.format());
    EXPECT_TRUE(shown == drawn) << "the screen shows an older picture of the list";
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(tree.topLevelItemCount()));
    for (const DrawnTexts::Text& text : TextsDrawnBy(surface)) {
        const QModelIndex cell = tree.indexAt(text.box.center().toPoint());
        if (!cell.isValid() || !surface.rect().contains(text.box.toAlignedRect())) continue;
        const std::string words = text.text.toStdString();
        rows[static_cast<size_t>(cell.row())].push_back(Readable(shown, text.box) ? words : "(unreadable) " + words);
    }
    return rows;
}

// Lets the program work its queue as it does between a person's clicks, timers included.
void LetTheProgramRun() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

// Deleting the second of three renumbers the third to 2 in the list and in both tables; its rows
// go, the site's own rows stay; a building added with its sums shows the totals; OK stores the
// list and copies the first building's floor area into the site, whose own was 0.
TEST_F(FurtherBuildings, DeleteAddAndOk) {
    doubles::Dialogs().Expect(118, [](CDialog& dialog) {
        auto& list = static_cast<CDlgKiterjesztettL&>(dialog).m_list;
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(dialog.GetDlgItem(building_list::kTotalAreaLabelId)->GetWindowText(), "Terület összesen: 600 nm");
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_118_buildings.png"));
        ui::ClickRow(dialog, building_list::kListId, 1);
        ui::Click(dialog, building_list::kDeleteButtonId);
        EXPECT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(1, 0), "2");
        EXPECT_EQ(list.GetItemText(1, 1), "Épület 3");
        EXPECT_EQ(dialog.GetDlgItem(building_list::kTotalAreaLabelId)->GetWindowText(), "Terület összesen: 400 nm");

        doubles::Dialogs().Expect(119, [](CDialog& building) {
            EXPECT_EQ(building.GetDlgItem(building_editor::kNumberId)->GetWindowText(), "3");
            ui::Type(building, building_editor::kNameId, "Raktár");
            ui::Type(building, building_editor::kBuildingOwnId, "2000");
            ui::Type(building, building_editor::kBuildingForeignId, "500");
            ui::Type(building, building_editor::kCashId, "-30");
            EXPECT_EQ(building.GetDlgItem(building_editor::kBuildingTotalLabelId)->GetWindowText(), "2.500");
            EXPECT_EQ(building.GetDlgItem(building_editor::kOwnTotalLabelId)->GetWindowText(), "2.030");
            EXPECT_EQ(building.GetDlgItem(building_editor::kSumTotalLabelId)->GetWindowText(), "2.530");
            ui::Type(building, building_editor::kFloorAreaId, "250");
            EXPECT_TRUE(ui::SaveScreenshot(building, CORVA_TEST_OUTPUT_DIR "/dialog_119_building.png"));
            ui::Click(building, IDOK);
        });
        ui::Click(dialog, building_list::kAddButtonId);
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(2, 1), "Raktár");
        ui::Click(dialog, IDOK);
    });
    CDlgKiterjesztettL list;
    list.m_siteIndex = 0;
    list.m_buildingCount = Site().BuildingCount;
    EXPECT_EQ(list.DoModal(), IDOK);
    doubles::Dialogs().Finish();

    ASSERT_EQ(Site().BuildingCount, 3);
    EXPECT_EQ(Site().Buildings[1].Address.Name, "Épület 3");
    EXPECT_EQ(Site().Buildings[1].Number, 2);
    EXPECT_EQ(Site().Buildings[2].BuildingOwn, 2000);
    EXPECT_EQ(Site().Buildings[2].CashSum, 30) << "no negative sign";
    EXPECT_EQ(Site().Building.FloorArea, 100);
    const auto& rows = Site().EquipmentTable.Rows;
    EXPECT_EQ(rows[0].Name, "telephely");
    EXPECT_EQ(rows[1].Name, "harmadik");
    EXPECT_EQ(rows[1].BuildingNumber, 2);
    EXPECT_EQ(rows[2].Name, "");
    EXPECT_EQ(Site().ComputerTable.Rows[0].BuildingNumber, 2);
}

// The site's eight sums are the totals of its buildings, each 999 999 999 eFt at the most: in the
// building dialog a sum typed so that the site's total would go beyond it is refused at the key
// that would do it, with the message, and the edit goes back to what it held when this entry
// began; the other buildings of the list count, the building's own former sum does not.
TEST_F(FurtherBuildings, ASumThatWouldTakeTheSiteBeyondTheLargestIsRefusedWhereTyped) {
    Site().Buildings[0].BuildingOwn = 999'990'000;  // with 2 000 and 3 000: 999 995 000
    RunList([](CDialog& dialog) {
        doubles::Dialogs().Expect(119, [](CDialog& building) {
            ui::Type(building, building_editor::kBuildingOwnId, "4999");  // 999 999 999
            ui::Type(building, building_editor::kStockOwnId, "999999999");  // no building has stock
            ui::Focus(building, building_editor::kBuildingOwnId);
            ui::PressKey(VK_END);
            doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
            ui::Type(building, building_editor::kBuildingOwnId, "9");
            EXPECT_EQ(TextOf(building, building_editor::kBuildingTotalLabelId), "4.999");
            ui::Click(building, IDOK);
        });
        ui::Click(dialog, building_list::kAddButtonId);
        EXPECT_EQ(ListRow(dialog, 3)[3], "4999");

        doubles::Dialogs().Expect(119, [](CDialog& building) {
            TypeOver(building, building_editor::kBuildingOwnId, "1999");
            TypeOver(building, building_editor::kBuildingOwnId, "2000");  // its own 2 000 again: 999 999 999
            doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
            ui::Type(building, building_editor::kBuildingOwnId, "1");
            EXPECT_EQ(TextOf(building, building_editor::kBuildingTotalLabelId), "2.000");
            ui::Click(building, IDOK);
        });
        ui::DoubleClickRow(dialog, building_list::kListId, 1);
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(Site().Buildings[1].BuildingOwn, 2'000);
    EXPECT_EQ(Site().Buildings[3].BuildingOwn, 4'999);
    EXPECT_EQ(Site().Buildings[3].StockOwn, 999'999'999);
    EXPECT_EQ(Site().SumOverBuildings(1), 999'999'999);
}

// 999999999 typed into a building of a site whose other buildings hold 900 000 000 eFt: the ninth
// key is refused, and the edit and the building go back to the sum they held when the edit took
// the focus (not to the eight nines typed before), for a new building and for a listed one.
TEST_F(FurtherBuildings, ARefusedEntryLeavesTheSumItBeganWith) {
    struct Case {
        const char* name;
        int listRow;  // -1: a new building
        int began;
        const char* total;
    };
    const Case cases[] = {{"new building", -1, 0, "0"}, {"listed building of 2 000", 1, 2'000, "2.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuildings(3);
        Site().Buildings[0].BuildingOwn = 899'995'000;  // with 2 000 and 3 000: 900 000 000
        int shown = -1;
        RunList([&](CDialog& dialog) {
            doubles::Dialogs().Expect(119, [&](CDialog& building) {
                doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
                TypeOver(building, building_editor::kBuildingOwnId, "999999999");
                shown = static_cast<int>(static_cast<CQVNCurrencyEdit*>(building.GetDlgItem(building_editor::kBuildingOwnId))->GetValue());
                EXPECT_EQ(TextOf(building, building_editor::kBuildingTotalLabelId), c.total);
                ui::Click(building, IDOK);
            });
            if (c.listRow < 0) ui::Click(dialog, building_list::kAddButtonId);
            else ui::DoubleClickRow(dialog, building_list::kListId, c.listRow);
            ui::Click(dialog, IDOK);
        });
        EXPECT_EQ(shown, c.began);
        const size_t stored = c.listRow < 0 ? 3 : static_cast<size_t>(c.listRow);
        ASSERT_GT(Site().Buildings.size(), stored);
        EXPECT_EQ(Site().Buildings[stored].BuildingOwn, c.began);
    }
}

// An empty list shows no area and proposes number 1; a cancelled new building adds nothing.
TEST_F(FurtherBuildings, AnEmptyListProposesNumberOne) {
    SetBuildings(0);
    RunList([](CDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, building_list::kTotalAreaLabelId), "Terület összesen: 0 nm");
        doubles::Dialogs().Expect(119, [](CDialog& building) {
            EXPECT_EQ(TextOf(building, building_editor::kNumberId), "1");
            ui::Click(building, IDCANCEL);
        });
        ui::Click(dialog, building_list::kAddButtonId);
        EXPECT_EQ(ListOf(dialog).GetItemCount(), 0);
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(Site().BuildingCount, 0);
    EXPECT_TRUE(Site().Buildings.empty());
}

// With 150 buildings listed the new one is number 151, which the building dialog's OK refuses
// with the range message and stays open; the list keeps 150.
TEST_F(FurtherBuildings, The151stBuildingIsRefused) {
    SetBuildings(150);
    RunList([](CDialog& dialog) {
        EXPECT_EQ(ListOf(dialog).GetItemCount(), 150);
        EXPECT_EQ(ListOf(dialog).GetItemText(149, 0), "150");
        doubles::Dialogs().Expect(119, [](CDialog& building) {
            EXPECT_EQ(TextOf(building, building_editor::kNumberId), "151");
            doubles::MessageBoxes().ExpectExactly(IDOK, "Adjon meg egy egész számot 0 és 150 között.");
            ui::Click(building, IDOK);
            EXPECT_FALSE(building.HasEnded());
            ui::Click(building, IDCANCEL);
        });
        ui::Click(dialog, building_list::kAddButtonId);
        EXPECT_EQ(ListOf(dialog).GetItemCount(), 150);
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(Site().BuildingCount, 150);
}

// The postal code of a listed building (7914, three settlements, shown as "Bánfa"), typed over
// step by step: the picker opens for a code of several settlements only after the code was
// retyped; one settlement is filled at once; 0 or nothing resets the code to "0" and empties the
// settlement; an unknown code keeps the settlement; Esc in the picker keeps it too.
TEST_F(FurtherBuildings, PostalCodeLooksUpTheSettlement) {
    enum { kNoPicker = -2, kEscape = -1 };
    struct Step {
        const char* typed;  // nullptr: only enters and leaves the field
        int picked;         // the picker's row chosen, kEscape, or kNoPicker when none may open
        const char* message;
        const char* code;
        const char* town;
    } steps[] = {
        {nullptr, kNoPicker, nullptr, "7914", "Bánfa"},
        {"7914", 2, nullptr, "7914", "Katádfa"},
        {nullptr, kNoPicker, nullptr, "7914", "Katádfa"},
        {"7011", kNoPicker, nullptr, "7011", "Alap"},
        {"0", kNoPicker, nullptr, "0", ""},
        {"7011", kNoPicker, nullptr, "7011", "Alap"},
        {"", kNoPicker, nullptr, "0", ""},
        {"7011", kNoPicker, nullptr, "7011", "Alap"},
        {"9998", kNoPicker, "A megadott irányítószámhoz nem tartozik település.", "9998", "Alap"},
        {"7914", kEscape, nullptr, "7914", "Alap"},
        {"7914", 0, nullptr, "7914", "Rózsafa"},
    };
    Site().Buildings[1].Address.PostalCode = 7914;
    Site().Buildings[1].Address.Town = "Bánfa";
    RunList([&steps](CDialog& dialog) {
        doubles::Dialogs().Expect(119, [&steps](CDialog& building) {
            for (const Step& step : steps) {
                SCOPED_TRACE(step.typed ? step.typed : "(left as it was)");
                if (step.typed) Retype(building, building_editor::kPostalCodeId, step.typed);
                else ui::Focus(building, building_editor::kPostalCodeId);
                if (step.message) doubles::MessageBoxes().ExpectExactly(IDOK, step.message);
                if (step.picked != kNoPicker)
                    doubles::Dialogs().Expect(109, [&step](CDialog& picker) {
                        if (step.picked == kEscape) {
                            ui::PressKey(VK_ESCAPE);
                            return;
                        }
                        ui::ClickRow(picker, settlement_picker::kSettlementList, step.picked);
                        ui::Click(picker, IDOK);
                    });
                ui::Focus(building, building_editor::kStreetId);
                ui::ProcessPostedMessages();  // the lookup runs once the focus has settled
                doubles::Dialogs().Finish();
                doubles::MessageBoxes().Finish();
                EXPECT_EQ(TextOf(building, building_editor::kPostalCodeId), step.code);
                EXPECT_EQ(TextOf(building, building_editor::kTownId), step.town);
            }
            ui::Click(building, IDOK);
        });
        ui::DoubleClickRow(dialog, building_list::kListId, 1);
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(Site().Buildings[1].Address.PostalCode, 7914);
    EXPECT_EQ(Site().Buildings[1].Address.Town, "Rózsafa");
}

// The list's OK copies the first building's address, floor area and occupied choice into the
// site only where the site's own value is 0; the address goes whole.
TEST_F(FurtherBuildings, OkCopiesTheFirstBuildingOnlyWhereTheSitesValueIs0) {
    struct Case {
        int sitePostalCode;
        const char* siteStreet;
        int siteArea;
        int siteOccupied;
        int postalCode;
        const char* town;
        const char* street;
        int area;
        int occupied;
    } cases[] = {
        {0, "", 0, 0, 7011, "Alap", "Fő utca 1.", 100, 1},
        {0, "Régi utca 9.", 0, 0, 7011, "Alap", "Fő utca 1.", 100, 1},
        {1011, "Vár utca 5.", 40, 2, 1011, "", "Vár utca 5.", 40, 2},
        {1011, "Vár utca 5.", 0, 0, 1011, "", "Vár utca 5.", 100, 1},
        {0, "", 40, 2, 7011, "Alap", "Fő utca 1.", 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sitePostalCode);
        SetUp();
        CKiterjesztett& first = Site().Buildings[0];
        first.Address.PostalCode = 7011;
        first.Address.Town = "Alap";
        first.Address.Street = "Fő utca 1.";
        first.Building.PermanentlyOccupied = 1;
        Site().Address.PostalCode = c.sitePostalCode;
        Site().Address.Street = c.siteStreet;
        Site().Building.FloorArea = c.siteArea;
        Site().Building.PermanentlyOccupied = c.siteOccupied;
        EXPECT_EQ(RunList([](CDialog& dialog) { ui::Click(dialog, IDOK); }), IDOK);
        EXPECT_EQ(Site().Address.PostalCode, c.postalCode);
        EXPECT_EQ(Site().Address.Town, c.town);
        EXPECT_EQ(Site().Address.Street, c.street);
        EXPECT_EQ(Site().Building.FloorArea, c.area);
        EXPECT_EQ(Site().Building.PermanentlyOccupied, c.occupied);
    }
}

// A new building whose equipment and computer rows were entered through the table editor, then
// cancelled: both tables are as they were when it opened, so the next new building (same number)
// starts with no rows. The table buttons' labels show the building's sums and premium.
TEST_F(FurtherBuildings, CancelledNewBuildingLeavesBothTablesAsBefore) {
    Site().EquipmentInTable = 1;
    Site().ComputersInTable = 1;
    const CTblEber equipment = Site().EquipmentTable;
    const CTblSzgep computers = Site().ComputerTable;
    RunList([&](CDialog& dialog) {
        doubles::Dialogs().Expect(119, [&](CDialog& building) {
            EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "0");
            doubles::Dialogs().Expect(143, [](CDialog& editor) {
                EXPECT_EQ(GridOf(editor).GetItemText(1, 3), "") << "building 4 has no rows yet";
                ui::ChooseGridCellItem(GridOf(editor), 1, 1, 3);
                ui::EditGridCell(GridOf(editor), 1, 5, "200");
                ui::EditGridCell(GridOf(editor), 1, 3, "Hűtőpult");
                ui::Click(editor, IDOK);
            });
            ui::Click(building, building_editor::kEquipmentButtonId);
            EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "200");
            EXPECT_EQ(TextOf(building, building_editor::kEquipmentPremiumLabelId), "4.900")
                << "200 eFt at 35 per mille times the multiplier 0.7";
            doubles::Dialogs().Expect(143, [](CDialog& editor) {
                ui::EditGridCell(GridOf(editor), 1, 2, "Pénztárgép");
                ui::EditGridCell(GridOf(editor), 1, 4, "300");
                ui::Click(editor, IDOK);
            });
            ui::Click(building, building_editor::kComputerButtonId);
            EXPECT_EQ(TextOf(building, building_editor::kComputerSumLabelId), "300");
            EXPECT_EQ(Site().EquipmentTable.Rows[3].Name, "Hűtőpult") << "the editor writes at once";
            EXPECT_EQ(Site().ComputerTable.Rows[1].BuildingNumber, 4);
            doubles::MessageBoxes().ExpectExactly(IDYES, kDropBuilding);
            ui::Click(building, IDCANCEL);
        });
        ui::Click(dialog, building_list::kAddButtonId);
        EXPECT_TRUE(Site().EquipmentTable.Rows == equipment.Rows);
        EXPECT_TRUE(Site().ComputerTable.Rows == computers.Rows);
        EXPECT_EQ(ListOf(dialog).GetItemCount(), 3);

        doubles::Dialogs().Expect(119, [](CDialog& building) {
            EXPECT_EQ(TextOf(building, building_editor::kNumberId), "4");
            EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "0");
            EXPECT_EQ(TextOf(building, building_editor::kComputerSumLabelId), "0");
            ui::Click(building, IDCANCEL);
        });
        ui::Click(dialog, building_list::kAddButtonId);
        ui::Click(dialog, IDOK);
    });
    EXPECT_TRUE(Site().EquipmentTable.Rows == equipment.Rows);
    EXPECT_EQ(Site().BuildingCount, 3);
}

// Cancel of the list (Enter, its default button, does it, and the user confirms) after a building
// was added with rows and another deleted: the site's buildings and both tables are as they were.
TEST_F(FurtherBuildings, CancelOfTheListLeavesBuildingsAndTablesAsBefore) {
    const CTblEber equipment = Site().EquipmentTable;
    const CTblSzgep computers = Site().ComputerTable;
    EXPECT_EQ(RunList([](CDialog& dialog) {
                  doubles::Dialogs().Expect(119, [](CDialog& building) {
                      doubles::Dialogs().Expect(143, [](CDialog& editor) {
                          ui::EditGridCell(GridOf(editor), 1, 4, "90");
                          ui::Click(editor, IDOK);
                      });
                      ui::Click(building, building_editor::kComputerButtonId);
                      ui::Click(building, IDOK);
                  });
                  ui::Click(dialog, building_list::kAddButtonId);
                  ui::ClickRow(dialog, building_list::kListId, 0);
                  ui::Click(dialog, building_list::kDeleteButtonId);
                  EXPECT_EQ(Site().EquipmentTable.Rows[1].BuildingNumber, 1) << "renumbered at once";
                  ui::Focus(dialog, building_list::kListId);
                  doubles::MessageBoxes().ExpectExactly(IDYES, kDropListChanges);
                  ui::PressKey(VK_RETURN);
              }),
              IDCANCEL);
    EXPECT_TRUE(Site().EquipmentTable.Rows == equipment.Rows);
    EXPECT_TRUE(Site().ComputerTable.Rows == computers.Rows);
    ASSERT_EQ(Site().BuildingCount, 3);
    EXPECT_EQ(Site().Buildings[0].Address.Name, "Épület 1");
}

// When the new records cannot be made, OK says so, keeps the site's old records and stays open.
TEST_F(FurtherBuildings, RecordsThatCannotBeMadeKeepTheOldOnes) {
    class OutOfMemoryList : public CDlgKiterjesztettL {
    protected:
        std::vector<CKiterjesztett> MakeBuildingRecords() const override { throw std::bad_alloc(); }
    };
    OutOfMemoryList list;
    RunList(list, [](CDialog& dialog) {
        ui::ClickRow(dialog, building_list::kListId, 0);
        ui::Click(dialog, building_list::kDeleteButtonId);
        doubles::MessageBoxes().ExpectExactly(IDOK, "Hibás memória hivatkozás!");
        ui::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        doubles::MessageBoxes().ExpectExactly(IDYES, kDropListChanges);
        ui::Click(dialog, IDCANCEL);
    });
    ASSERT_EQ(Site().BuildingCount, 3);
    ASSERT_EQ(Site().Buildings.size(), 3u);
    EXPECT_EQ(Site().Buildings[0].Address.Name, "Épület 1");
    EXPECT_EQ(Site().EquipmentTable.Rows[1].BuildingNumber, 2);
}

// A site entered as several buildings, worked through as a person works it: the list, the building
// dialog for each new building with its address, characteristics and sums, and the table editor for
// each building's equipment and computer rows; one building edited, one deleted, OK. Afterwards the
// site's building records and its two tables hold exactly what was entered.
TEST(FurtherBuildingsScenario, TwoBuildingsAddedOneEditedOneDeleted) {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 1;
    Site().EquipmentInTable = 1;
    Site().ComputersInTable = 1;
    Site().EquipmentTable.Rows[0] = SiteRow("Telephelyi hűtő", 2, 50);
    Site().ComputerTable.Rows[0] = SiteRow("Pénztárgép", 0, 80);

    doubles::Dialogs().Expect(118, [](CDialog& list) {
        doubles::Dialogs().Expect(119, EnterWarehouse);
        ui::Click(list, building_list::kAddButtonId);
        doubles::Dialogs().Expect(119, EnterOffice);
        ui::Click(list, building_list::kAddButtonId);
        EXPECT_EQ(ListRow(list, 0), (std::vector<CString>{"1", "Raktár", "65", "20000", "0", "5000", "0", "0",
                                                          "1000", "0", "0"}));
        EXPECT_EQ(ListRow(list, 1), (std::vector<CString>{"2", "Iroda", "53", "8000", "0", "0", "0", "0", "0",
                                                          "0", "0"}));
        EXPECT_EQ(TextOf(list, building_list::kTotalAreaLabelId), "Terület összesen: 550 nm");

        doubles::Dialogs().Expect(119, [](CDialog& building) {
            EXPECT_EQ(TextOf(building, building_editor::kNumberId), "2");
            EXPECT_EQ(TextOf(building, building_editor::kNameId), "Iroda");
            EXPECT_EQ(TextOf(building, building_editor::kTownId), "Bánfa");
            EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "100");
            EXPECT_EQ(TextOf(building, building_editor::kComputerSumLabelId), "600");
            Retype(building, building_editor::kNameId, "Iroda és archívum");
            Retype(building, building_editor::kMachineryOwnId, "400");
            ui::Click(building, IDOK);
        });
        ui::DoubleClickRow(list, building_list::kListId, 1);
        EXPECT_EQ(ListRow(list, 1), (std::vector<CString>{"2", "Iroda és archívum", "56", "8000", "0", "400", "0",
                                                          "0", "0", "0", "0"}));

        ui::ClickRow(list, building_list::kListId, 0);
        ui::Click(list, building_list::kDeleteButtonId);
        EXPECT_EQ(ListRow(list, 0), (std::vector<CString>{"1", "Iroda és archívum", "56", "8000", "0", "400", "0",
                                                          "0", "0", "0", "0"}));
        EXPECT_EQ(TextOf(list, building_list::kTotalAreaLabelId), "Terület összesen: 150 nm");
        ui::Click(list, IDOK);
    });
    CDlgKiterjesztettL list;
    list.m_siteIndex = 0;
    list.m_buildingCount = Site().BuildingCount;
    EXPECT_EQ(list.DoModal(), IDOK);
    doubles::Dialogs().Finish();

    ASSERT_EQ(Site().BuildingCount, 1);
    ASSERT_EQ(Site().Buildings.size(), 1u);
    const CKiterjesztett& office = Site().Buildings[0];
    EXPECT_EQ(office.Number, 1);
    EXPECT_EQ(office.Address.Name, "Iroda és archívum");
    EXPECT_EQ(office.Address.PostalCode, 7914);
    EXPECT_EQ(office.Address.Town, "Bánfa");
    EXPECT_EQ(office.Building.FloorArea, 150);
    EXPECT_EQ(office.BuildingOwn, 8000);
    EXPECT_EQ(office.MachineryOwn, 400);
    EXPECT_EQ(Site().Address.PostalCode, 7914) << "the site had no address of its own";
    EXPECT_EQ(Site().Address.Town, "Bánfa");
    EXPECT_EQ(Site().Building.FloorArea, 150);

    EXPECT_EQ(UsedRows(Site().EquipmentTable),
              (std::vector<TableRow>{{"Telephelyi hűtő", 0, 50}, {"Szerverklíma", 1, 100}}));
    EXPECT_EQ(UsedRows(Site().ComputerTable), (std::vector<TableRow>{{"Pénztárgép", 0, 80}, {"Laptopok", 1, 600}}));
    g_Offer.ResetAll();
}

// The columns keep their widths, a twentieth of the list for the number and a tenth for each other
// column. A heading wider than its column is drawn whole in two lines inside the column; the others
// in one; the rows start below the header.
TEST_F(FurtherBuildings, HeadingsWiderThanTheirColumnsShowWholeInTwoLines) {
    const struct Column {
        const char* heading;
        int lines;
    } columns[] = {
        {"Sorsz.", 1},     {"Telephely neve", 2}, {"Fajlagos BÖ (eFt/m2)", 2}, {"BÖ épület", 1},
        {"BÖI épület", 1}, {"BÖ gép", 1},         {"BÖI gép", 1},              {"BÖ készlet", 1},
        {"BÖI készlet", 1}, {"BÖ készpénz", 1},   {"BÖ mellékktg", 1},
    };
    RunList([&columns](CDialog& dialog) {
        QTreeWidget& tree = TreeOf(dialog);
        QHeaderView& header = *tree.header();
        CRect client;
        ListOf(dialog).GetClientRect(&client);
        ASSERT_EQ(header.count(), 11);
        const auto drawn = HeadingsDrawn(header);
        for (int column = 0; column < 11; ++column) {
            const Column& expected = columns[column];
            SCOPED_TRACE(expected.heading);
            EXPECT_EQ(ListOf(dialog).GetColumnWidth(column), client.Width() / (column == 0 ? 20 : 10));
            const auto& texts = drawn[static_cast<size_t>(column)];
            ASSERT_FALSE(texts.empty());
            const int left = header.sectionViewportPosition(column);
            QString whole;
            for (const DrawnTexts::Text& text : texts) {
                whole += " " + text.text;
                EXPECT_GE(text.box.left(), left);
                EXPECT_LE(text.box.right(), left + header.sectionSize(column));
                EXPECT_GE(text.box.top(), 0);
                EXPECT_LE(text.box.bottom(), header.height());
            }
            EXPECT_EQ(whole.simplified(), QString::fromUtf8(expected.heading));
            EXPECT_EQ(texts.back().box.top() > texts.front().box.top() + 1 ? 2 : 1, expected.lines);
        }
        EXPECT_GE(tree.viewport()->geometry().top(), header.geometry().bottom());
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_118_headings.png"));
        ui::Click(dialog, IDOK);
    });
}

// A selected row reads as well as the others. After "Törlés a listából" the rows left are on the
// screen at once with their new numbers, none of them selected, so a second click deletes nothing.
TEST_F(FurtherBuildings, TheRowsLeftAfterADeletionAreShownAtOnceAndNoneIsSelected) {
    SetBuildings(5);
    // The last column's numbers stand beyond the list's right edge until it is scrolled.
    const auto row = [](const char* number, const char* name, const char* perArea, const char* sum) {
        return std::vector<std::string>{number, name, perArea, sum, "0", "0", "0", "0", "0", "0"};
    };
    RunList([&row](CDialog& dialog) {
        QTreeWidget& tree = TreeOf(dialog);
        tree.horizontalScrollBar()->setValue(0);
        LetTheProgramRun();
        ui::ClickRow(dialog, building_list::kListId, 1);
        LetTheProgramRun();
        EXPECT_EQ(RowsOnScreen(tree)[1], row("2", "Épület 2", "10", "2000")) << "the selected row";

        ui::Click(dialog, building_list::kDeleteButtonId);
        LetTheProgramRun();
        const std::vector<std::vector<std::string>> left = {
            row("1", "Épület 1", "10", "1000"), row("2", "Épület 3", "10", "3000"),
            row("3", "Épület 4", "10", "4000"), row("4", "Épület 5", "10", "5000")};
        EXPECT_EQ(RowsOnScreen(tree), left);
        EXPECT_EQ(ListOf(dialog).GetNextItem(-1, LVNI_SELECTED), -1);
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_118_after_deletion.png"));

        ui::Click(dialog, building_list::kDeleteButtonId);
        LetTheProgramRun();
        EXPECT_EQ(RowsOnScreen(tree), left);
        doubles::MessageBoxes().ExpectExactly(IDYES, kDropListChanges);
        ui::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(Site().BuildingCount, 5);
}

namespace {

using namespace real_input;

// The ways a person reaches the list's "Mégse": Enter on a selected row (the button is the
// default), Esc, the close box, a click on it.
enum class Way { EnterOnARow, Esc, CloseBox, Click };

void CancelBy(CDialog& list, Way way) {
    switch (way) {
    case Way::EnterOnARow: {
        QTreeWidget& tree = TreeOf(list);
        ClickAt(tree.viewport(), tree.visualItemRect(tree.topLevelItem(0)).center());
        EXPECT_EQ(ListOf(list).GetNextItem(-1, LVNI_SELECTED), 0) << "the row the Enter is for";
        return Press(kReturn);
    }
    case Way::Esc: return Press(kEsc);
    case Way::CloseBox: return CloseByItsBox(list.m_hWnd->widget);
    case Way::Click: return ClickControl(list, IDCANCEL);
    }
}

void AddBuilding(CDialog& list, const char* name) {
    doubles::Dialogs().Expect(119, [name](CDialog& building) {
        ui::Type(building, building_editor::kNameId, name);
        ui::Click(building, IDOK);
    });
    ui::Click(list, building_list::kAddButtonId);
}

// Opens the second building with a double click and lets the script work it before its OK.
void EditSecondBuilding(CDialog& list, const std::function<void(CDialog&)>& script) {
    doubles::Dialogs().Expect(119, [script](CDialog& building) {
        script(building);
        ui::Click(building, IDOK);
    });
    ui::DoubleClickRow(list, building_list::kListId, 1);
}

struct ListChange {
    const char* name;
    std::function<void(CDialog&)> make;
    Way way;
};

const ListChange kChanges[] = {
    {"four buildings added, Enter on a selected row",
     [](CDialog& list) {
         for (const char* name : {"Pince", "Présház", "Raktár", "Iroda"}) AddBuilding(list, name);
     },
     Way::EnterOnARow},
    {"a building renamed, Esc",
     [](CDialog& list) { EditSecondBuilding(list, [](CDialog& b) { TypeOver(b, building_editor::kNameId, "Présház"); }); },
     Way::Esc},
    {"a building deleted, the close box",
     [](CDialog& list) {
         ui::ClickRow(list, building_list::kListId, 2);
         ui::Click(list, building_list::kDeleteButtonId);
     },
     Way::CloseBox},
    {"an equipment row of a building entered, a click on Mégse",
     [](CDialog& list) {
         EditSecondBuilding(list, [](CDialog& building) {
             doubles::Dialogs().Expect(143, [](CDialog& editor) {
                 ui::ChooseGridCellItem(GridOf(editor), 2, 1, 1);
                 ui::EditGridCell(GridOf(editor), 2, 5, "300");
                 ui::Click(editor, IDOK);
             });
             ui::Click(building, building_editor::kEquipmentButtonId);
         });
     },
     Way::Click},
};

const ListChange kNoChanges[] = {
    {"nothing done, Enter on a selected row", [](CDialog&) {}, Way::EnterOnARow},
    {"a building added and deleted again, Enter on a selected row",
     [](CDialog& list) {
         AddBuilding(list, "Pince");
         ui::ClickRow(list, building_list::kListId, 3);
         ui::Click(list, building_list::kDeleteButtonId);
     },
     Way::EnterOnARow},
    {"a building opened and confirmed as it was, Esc", [](CDialog& list) { EditSecondBuilding(list, [](CDialog&) {}); }, Way::Esc},
    {"a building's table opened and confirmed as it was, Esc",
     [](CDialog& list) {
         EditSecondBuilding(list, [](CDialog& building) {
             doubles::Dialogs().Expect(143, [](CDialog& editor) { ui::Click(editor, IDOK); });
             ui::Click(building, building_editor::kEquipmentButtonId);
         });
     },
     Way::Esc},
};

// The list and its building dialogs with real keys and clicks: headless, and on an X display of
// its own with and without a window manager (WorkKeptFromStrayKeys* in tests/CMakeLists.txt).
class FurtherBuildingsKeys : public FurtherBuildings {};

std::vector<std::vector<CString>> AllListRows(CDialog& list) {
    std::vector<std::vector<CString>> rows;
    for (int row = 0; row < ListOf(list).GetItemCount(); ++row) rows.push_back(ListRow(list, row));
    return rows;
}

}  // namespace

// After buildings were added, changed or deleted, "Mégse" asks however it is reached: "Nem" keeps
// the list open as it was, the site's tables with the building's new rows; "Igen" closes it and
// the site has its three buildings and its rows as before.
TEST_F(FurtherBuildingsKeys, MégseAsksBeforeDroppingTheChangedList) {
    const CTblEber equipment = Site().EquipmentTable;
    for (const ListChange& change : kChanges) {
        SCOPED_TRACE(change.name);
        SetUp();
        const INT_PTR result = RunList([&change](CDialog& list) {
            change.make(list);
            WaitForTheKeyboard(list.m_hWnd->widget);
            const std::vector<std::vector<CString>> rows = AllListRows(list);
            const CTblEber changedEquipment = Site().EquipmentTable;
            doubles::CancelAsksBeforeDroppingWork(list, kDropListChanges, [&] { CancelBy(list, change.way); }, [&] {
                EXPECT_EQ(AllListRows(list), rows);
                EXPECT_TRUE(Site().EquipmentTable.Rows == changedEquipment.Rows) << "the building's rows stay";
            });
        });
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(Site().BuildingCount, 3);
        for (int i = 0; i < 3; ++i) {
            CString name;
            name.Format("Épület %d", i + 1);
            EXPECT_EQ(Site().Buildings[static_cast<size_t>(i)].Address.Name, name);
        }
        EXPECT_TRUE(Site().EquipmentTable.Rows == equipment.Rows);
    }
}

// A list the user left as it was closes at once, by Enter (its default button) as by Esc.
TEST_F(FurtherBuildingsKeys, AnUnchangedListClosesWithoutAQuestion) {
    for (const ListChange& change : kNoChanges) {
        SCOPED_TRACE(change.name);
        SetUp();
        const INT_PTR result = RunList([&change](CDialog& list) {
            change.make(list);
            WaitForTheKeyboard(list.m_hWnd->widget);
            CancelBy(list, change.way);
            EXPECT_TRUE(doubles::MessageBoxes().Shown().empty()) << "asked " << doubles::MessageBoxes().Shown().front().text;
            EXPECT_TRUE(list.HasEnded());
            if (!list.HasEnded()) list.EndDialog(IDOK);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(Site().BuildingCount, 3);
    }
}

namespace {

// A new building named, and an equipment row typed in its table: 500 eFt in the second category,
// at 21 per mille times 0.7 a premium of 7 350 Ft.
void NameANewBuildingWithARow(CDialog& building) {
    ui::Type(building, building_editor::kNameId, "Tornaterem");
    doubles::Dialogs().Expect(143, [](CDialog& editor) {
        ui::ChooseGridCellItem(GridOf(editor), 1, 1, 2);
        ui::EditGridCell(GridOf(editor), 1, 3, "Hangosítás");
        ui::EditGridCell(GridOf(editor), 1, 5, "500");
        ui::Click(editor, IDOK);
    });
    ui::Click(building, building_editor::kEquipmentButtonId);
    EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "500");
    EXPECT_EQ(TextOf(building, building_editor::kEquipmentPremiumLabelId), "7.350");
}

// A row typed in a listed building's equipment table, and nothing else.
void TypeARowOfTheSecondBuilding(CDialog& building) {
    doubles::Dialogs().Expect(143, [](CDialog& editor) {
        ui::ChooseGridCellItem(GridOf(editor), 2, 1, 1);
        ui::EditGridCell(GridOf(editor), 2, 5, "300");
        ui::Click(editor, IDOK);
    });
    ui::Click(building, building_editor::kEquipmentButtonId);
}

struct BuildingChange {
    const char* name;
    std::function<void(CDialog&)> make;
    Way way;
    bool newBuilding;  // else the list's second building
};

const BuildingChange kBuildingChanges[] = {
    {"a new building named, a row typed in its table, Esc", NameANewBuildingWithARow, Way::Esc, true},
    {"a listed building's stock changed, a click on Mégse",
     [](CDialog& b) { TypeOver(b, building_editor::kStockOwnId, "3500"); }, Way::Click, false},
    {"a listed building's structure chosen, the close box",
     [](CDialog& b) { ui::ChooseItem(b, building_editor::kStructureListId, 2); }, Way::CloseBox, false},
    {"a row typed in a listed building's table alone, Esc", TypeARowOfTheSecondBuilding, Way::Esc, false},
};

const BuildingChange kBuildingsLeftAlone[] = {
    {"a new building with nothing typed, Esc", [](CDialog&) {}, Way::Esc, true},
    {"a listed building opened, a click on Mégse", [](CDialog&) {}, Way::Click, false},
    {"a listed building's table opened and confirmed as it was, the close box",
     [](CDialog& building) {
         doubles::Dialogs().Expect(143, [](CDialog& editor) { ui::Click(editor, IDOK); });
         ui::Click(building, building_editor::kEquipmentButtonId);
     },
     Way::CloseBox, false},
};

// The list's second building, as a user would have entered it: a postal code, a street, a stock.
void GiveTheSecondBuildingAnAddressAndAStock() {
    CKiterjesztett& second = Site().Buildings[1];
    second.Address.PostalCode = 7011;
    second.Address.Town = "Alap";
    second.Address.Street = "Gyár utca 2.";
    second.StockOwn = 3000;
}

void OpenTheBuildingOf(CDialog& list, const BuildingChange& change) {
    if (change.newBuilding) ui::Click(list, building_list::kAddButtonId);
    else ui::DoubleClickRow(list, building_list::kListId, 1);
}

// The name, the stock and the structure the building dialog shows.
std::vector<CString> BuildingShown(CDialog& building) {
    return {TextOf(building, building_editor::kNameId), TextOf(building, building_editor::kStockOwnId),
            TextOf(building, building_editor::kStructureListId), TextOf(building, building_editor::kEquipmentSumLabelId)};
}

}  // namespace

// After anything was typed or changed in a building, its "Mégse" asks however it is reached, with
// "Nem" the default: "Nem" keeps the dialog open with the work and the rows its table editor
// wrote; "Igen" closes it, and the list and the site's rows are as before.
TEST_F(FurtherBuildingsKeys, TheBuildingDialogAsksBeforeDroppingWhatWasTyped) {
    for (const BuildingChange& change : kBuildingChanges) {
        SCOPED_TRACE(change.name);
        SetUp();
        GiveTheSecondBuildingAnAddressAndAStock();
        const CTblEber equipment = Site().EquipmentTable;
        RunList([&change, &equipment](CDialog& list) {
            const std::vector<std::vector<CString>> rows = AllListRows(list);
            doubles::Dialogs().Expect(119, [&change](CDialog& building) {
                WaitForTheKeyboard(building.m_hWnd->widget);
                change.make(building);
                WaitForTheKeyboard(building.m_hWnd->widget);
                const std::vector<CString> shown = BuildingShown(building);
                const CTblEber typedRows = Site().EquipmentTable;
                doubles::CancelAsksBeforeDroppingWork(building, kDropBuilding, [&] { CancelBy(building, change.way); }, [&] {
                    EXPECT_EQ(BuildingShown(building), shown);
                    EXPECT_TRUE(Site().EquipmentTable.Rows == typedRows.Rows) << "the rows typed stay";
                });
            });
            OpenTheBuildingOf(list, change);
            EXPECT_EQ(AllListRows(list), rows);
            EXPECT_TRUE(Site().EquipmentTable.Rows == equipment.Rows) << "the rows typed are dropped";
            ui::Click(list, IDCANCEL);
        });
        EXPECT_EQ(Site().BuildingCount, 3);
        EXPECT_EQ(Site().Buildings[1].StockOwn, 3000);
    }
}

// A building dialog the user left as it was closes at once, whichever way.
TEST_F(FurtherBuildingsKeys, AnUnchangedBuildingDialogClosesWithoutAQuestion) {
    for (const BuildingChange& change : kBuildingsLeftAlone) {
        SCOPED_TRACE(change.name);
        SetUp();
        GiveTheSecondBuildingAnAddressAndAStock();
        RunList([&change](CDialog& list) {
            doubles::Dialogs().Expect(119, [&change](CDialog& building) {
                WaitForTheKeyboard(building.m_hWnd->widget);
                change.make(building);
                WaitForTheKeyboard(building.m_hWnd->widget);
                CancelBy(building, change.way);
                EXPECT_TRUE(doubles::MessageBoxes().Shown().empty()) << "asked " << doubles::MessageBoxes().Shown().front().text;
                EXPECT_TRUE(building.HasEnded());
                if (!building.HasEnded()) building.EndDialog(IDCANCEL);
            });
            OpenTheBuildingOf(list, change);
            ui::Click(list, IDCANCEL);
        });
        EXPECT_EQ(Site().BuildingCount, 3);
    }
}

// Enter on the program's own questions, with the window system's keys, answers "Nem", which has
// the keyboard: Enter, Enter on the list after a building's stock went from 3 000 to 3 500 keeps
// the list open with 3 500; a new building named with a row in its table, then Esc and Enter,
// keeps the building dialog open with both, and its OK adds them.
TEST_F(FurtherBuildingsKeys, EnterOnTheQuestionKeepsTheWork) {
    const RealMessageBoxes realBoxes;
    GiveTheSecondBuildingAnAddressAndAStock();
    RunList([](CDialog& list) {
        EditSecondBuilding(list, [](CDialog& b) { TypeOver(b, building_editor::kStockOwnId, "3500"); });
        WaitForTheKeyboard(list.m_hWnd->widget);
        EnterOnTheQuestion([&list] { CancelBy(list, Way::EnterOnARow); }, kDropListChanges);
        ASSERT_FALSE(list.HasEnded()) << "the second Enter dropped the list";
        EXPECT_EQ(ListRow(list, 1)[7], "3500");

        doubles::Dialogs().Expect(119, [](CDialog& building) {
            WaitForTheKeyboard(building.m_hWnd->widget);
            NameANewBuildingWithARow(building);
            WaitForTheKeyboard(building.m_hWnd->widget);
            const QuestionSeen question = EnterOnTheQuestion([] { Press(kEsc); }, kDropBuilding);
            EXPECT_TRUE(question.look.save(CORVA_TEST_OUTPUT_DIR "/question_drop_building.png"));
            ASSERT_FALSE(building.HasEnded()) << "Enter dropped the building";
            EXPECT_EQ(TextOf(building, building_editor::kNameId), "Tornaterem");
            EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "500");
            EXPECT_EQ(TextOf(building, building_editor::kEquipmentPremiumLabelId), "7.350");
            ui::Click(building, IDOK);
        });
        ui::Click(list, building_list::kAddButtonId);
        ui::Click(list, IDOK);
    });
    EXPECT_EQ(Site().Buildings[1].StockOwn, 3500);
    ASSERT_EQ(Site().BuildingCount, 4);
    EXPECT_EQ(Site().Buildings[3].Address.Name, "Tornaterem");
    const auto row = std::find_if(Site().EquipmentTable.Rows.begin(), Site().EquipmentTable.Rows.end(),
                                  [](const EquipmentRow& r) { return r.Name == "Hangosítás"; });
    ASSERT_NE(row, Site().EquipmentTable.Rows.end());
    EXPECT_EQ(row->BuildingNumber, 4);
    EXPECT_EQ(row->SumInsured, 500);
}

// Tabbed into with nothing selected, the list marks its first row; the first Down or Up selects
// that building, and the next Down the second.
TEST_F(FurtherBuildings, TheFirstArrowKeyInTheListSelectsTheFirstBuilding) {
    for (const WORD key : {VK_DOWN, VK_UP}) {
        RunList([key](CDialog& dialog) {
            QTreeWidget& tree = TreeOf(dialog);
            CCheckListCtrl& list = ListOf(dialog);
            ui::Focus(dialog, IDCANCEL);
            LetTheProgramRun();
            const QImage outside = tree.viewport()->grab().toImage();
            ui::PressKey(VK_TAB);
            ASSERT_TRUE(tree.hasFocus());
            EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1) << "entering selects nothing";
            QRect firstRow = tree.visualRect(tree.model()->index(0, 0));
            firstRow.setLeft(0);
            firstRow.setRight(tree.viewport()->width() - 1);
            EXPECT_TRUE(ui::MarksAllAround(outside, tree.viewport()->grab().toImage(), firstRow))
                << "the first row is not marked";
            EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_118_entered_by_tab.png"));

            ui::PressKey(key);
            EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
            EXPECT_EQ(list.GetItemText(0, 1), "Épület 1");
            ui::PressKey(VK_DOWN);
            EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
            ui::Click(dialog, IDCANCEL);
        });
    }
}
