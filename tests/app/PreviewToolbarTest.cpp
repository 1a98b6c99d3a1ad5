// The print preview as the program shows it: a Hungarian toolbar, a page button that says what
// pressing it shows, and a Print button that prints through the main window.
#include <gtest/gtest.h>

#include "app/shell/CLangPreviewView.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/CViewPrintPreview.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/testing/UserInput.h"

namespace {

// Preview content of three pages that draws nothing and counts the print commands the preview
// hands to it.
class ThreePages : public PreviewPrinting {
public:
    // Three pages give the Next button somewhere to go while two pages are shown.
    void OnBeginPrinting(CDC*, CPrintInfo* info) override { info->SetMaxPage(3); }
    void OnPrepareDC(CDC*, CPrintInfo*) override {}
    void OnPrint(CDC*, CPrintInfo*) override {}
    void OnEndPrinting(CDC*, CPrintInfo*) override {}
    void OnPrintCommand() override { ++printCommands; }
    void OnEndPrintPreview() override {}
    int printCommands = 0;
};

// The main window's stand-in counts the print commands it receives.
class MainWindow : public CWnd {
public:
    // A real window is created so that a posted ID_FILE_PRINT has a target to reach.
    MainWindow() { Create(nullptr, "Corvalinde", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0); }
    int printCommands = 0;

protected:
    const MessageMap* GetMessageMap() const override {
        // Chained to CWnd's map so that other messages keep their base handling; only
        // ID_FILE_PRINT is added.
        static const MessageMap map(CWnd::GetMessageMap(), {ON_COMMAND(ID_FILE_PRINT, &MainWindow::OnFilePrint)});
        return &map;
    }

private:
    void OnFilePrint() { ++printCommands; }
};

}  // namespace

TEST(PreviewToolbar, SpeaksHungarianAndThePageButtonSaysWhatPressingItShows) {
    ThreePages pages;
    CLangPreviewView preview(pages);
    ASSERT_TRUE(preview.Open("Corvalinde nyomtatási kép"));
    const struct {
        UINT id;
        const char* caption;
    } captions[] = {{AFX_ID_PREVIEW_PRINT, "Nyomtatás..."}, {AFX_ID_PREVIEW_NEXT, "&Következő"},
                    {AFX_ID_PREVIEW_PREV, "Előző"},          {AFX_ID_PREVIEW_NUMPAGE, "Két oldal"},
                    {AFX_ID_PREVIEW_ZOOMIN, "Nagyítás Be"},   {AFX_ID_PREVIEW_ZOOMOUT, "Nagyítás Ki"},
                    {AFX_ID_PREVIEW_CLOSE, "&Bezárás"}};
    for (const auto& c : captions) EXPECT_EQ(preview.GetDlgItem(static_cast<int>(c.id))->GetWindowText(), c.caption) << c.id;

    // The page button toggles between one and two pages, and its caption names what the next press
    // shows.
    ui::Click(preview, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(preview.GetPagesShown(), 2);
    EXPECT_EQ(preview.GetDlgItem(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(), "Egy oldal");
    ui::Click(preview, AFX_ID_PREVIEW_NEXT);  // paging keeps the caption
    EXPECT_EQ(preview.GetDlgItem(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(), "Egy oldal");
    ui::Click(preview, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(preview.GetPagesShown(), 1);
    EXPECT_EQ(preview.GetDlgItem(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(), "Két oldal");

    // Inside CLangPreviewView, Print is handed to the PreviewPrinting object, so pages counts it.
    ui::Click(preview, AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(pages.printCommands, 1);
    ui::Click(preview, AFX_ID_PREVIEW_CLOSE);
}

TEST(PreviewToolbar, PrintSendsThePrintCommandToTheMainWindow) {
    CWinApp app("Corvalinde");
    MainWindow main;
    app.m_pMainWnd = &main;
    CPrintLabel host;
    CViewPrintPreview view(host, &main);

    view.OnFilePrint();
    EXPECT_EQ(main.printCommands, 0) << "posted, not sent: the preview's own command ends first";
    ui::ProcessPostedMessages();
    EXPECT_EQ(main.printCommands, 1);

    // With a null owner the count stays at 1, even though the app still has a main window.
    CViewPrintPreview withoutOwner(host, nullptr);
    withoutOwner.OnFilePrint();  // nothing to print through
    ui::ProcessPostedMessages();
    EXPECT_EQ(main.printCommands, 1);
}
