/*
 * Builds a print preview window for a program's printing steps. Open prints every page once
 * through the PreviewPrinting callbacks into a recorded picture on an A4 PDF printer, then shows a
 * toolbar of buttons over a scroller that holds a PageArea. Every command and every resize ends in
 * Refresh, the one step that chooses the shown pages, sets the zoom and the area's size, and
 * enables the buttons. State keeps the recorded pages and the view's position: the first shown
 * page (1-based), how many are shown (1 or 2) and the zoom step. Closing runs the end-printing
 * callbacks once, then destroys the window.
 */
#include "platform/gui/CPrintPreview.h"

#include <cmath>
#include <vector>

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/qt/ModalOrder.h"
#include "platform/gui/qt/QtPainterDevice.h"
#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

// A toolbar button: the command it sends and its caption, whose & marks the mnemonic.
struct ToolbarButton {
    UINT id;
    const char* caption;
};

// The toolbar, left to right, with the framework's captions.
constexpr ToolbarButton kToolbar[] = {
    {AFX_ID_PREVIEW_PRINT, "&Print..."},   {AFX_ID_PREVIEW_NEXT, "&Next Page"},
    {AFX_ID_PREVIEW_PREV, "Pre&v Page"},   {AFX_ID_PREVIEW_NUMPAGE, "&Two Page"},
    {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"},   {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
    {AFX_ID_PREVIEW_CLOSE, "&Close"},
};
// The toolbar strip's height; the scroller starts below it, and the buttons, inset 4 pixels top
// and bottom, are 26 pixels tall.
constexpr int kToolbarHeight = 34;
// Indexed by State::zoomStep, which the zoom commands clamp to 0..2; each step is 1.5 times the
// last.
constexpr double kZoomSteps[] = {1.0, 1.5, 2.25};

// One recorded page; its size is HORZRES by VERTRES of the device it was printed on and is the
// base of every scale.
struct Page {
    QPicture picture;
    QSize size;  // printer pixels
};

// Screen pixels around and between the pages.
constexpr int kGap = 16;

// Draws the pages shown. Unzoomed they fit the visible area side by side; zoomed they grow by the
// zoom, and the area grows with them inside its scroller, so that every part of a page can be
// scrolled into view.
class PageArea : public QWidget {
public:
    explicit PageArea(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }
    // Points into State::pages, which changes only in Open before the first Refresh, so the
    // pointers stay valid.
    std::vector<const Page*> shown;
    double zoom = 1.0;
    // Set by Refresh to the scroller's size.
    QSize fit;  // the visible area the pages fit into unzoomed

    // The room the pages need, never less than the visible area: a scroll bar takes its width
    // from the area only where the pages need it.
    QSize ContentSize(int barExtent) const {
        // Example: fit 1000x700, one page of 1000x1414 printer pixels. Scale = min(968/1000,
        // 668/1414) = 0.4724, so unzoomed the need is 505x700 and the result is 1000x700; at zoom
        // 2.25 the scale is 1.063 and the need is 1095x1535, so both bars show.
        double width = kGap;
        double height = 0;
        for (const Page* page : shown) {
            width += page->size.width() * Scale(*page) + kGap;
            height = std::max(height, page->size.height() * Scale(*page) + 2.0 * kGap);
        }
        const int needWidth = static_cast<int>(std::ceil(width));
        const int needHeight = static_cast<int>(std::ceil(height));
        // The vertical bar is decided first because it narrows the width left for the pages; the
        // horizontal decision then takes that narrower width.
        const bool vertical = needHeight > fit.height();
        const bool horizontal = needWidth > fit.width() - (vertical ? barExtent : 0);
        return QSize(std::max(needWidth, fit.width() - (vertical ? barExtent : 0)),
                     std::max(needHeight, fit.height() - (horizontal ? barExtent : 0)));
    }

protected:
    // The slots divide the widget's own width, which may exceed fit when zoomed, while the scale
    // comes from fit; each page is centred in its slot, gets a shadow 3 pixels down and right, and
    // is drawn in printer pixels through the scale.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        if (shown.empty()) return;
        const double slotWidth = (width() - kGap * (Slots() + 1)) / static_cast<double>(Slots());
        double x = kGap;
        for (const Page* page : shown) {
            const double scale = Scale(*page);
            const QRectF sheet(x + (slotWidth - page->size.width() * scale) / 2, kGap, page->size.width() * scale,
                               page->size.height() * scale);
            painter.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(sheet, Qt::white);
            // Saving and restoring keeps each page's clip and transform from reaching the next
            // page.
            painter.save();
            painter.setClipRect(sheet);
            painter.translate(sheet.topLeft());
            painter.scale(scale, scale);
            painter.drawPicture(0, 0, page->picture);
            painter.restore();
            x += slotWidth + kGap;
        }
    }

private:
    // Scale divides by this; it is called only for a page in shown, so it is never zero there.
    int Slots() const { return static_cast<int>(shown.size()); }

    // Printer pixels to screen pixels: the page fitted into its slot of the visible area, zoomed.
    double Scale(const Page& page) const {
        // The slot width matches paintEvent's when the widget is exactly fit wide, that is,
        // unzoomed.
        const double slotWidth = (fit.width() - kGap * (Slots() + 1)) / static_cast<double>(Slots());
        const double slotHeight = fit.height() - 2.0 * kGap;
        return std::min(slotWidth / page.size.width(), slotHeight / page.size.height()) * zoom;
    }
};

// A device that keeps the texts drawn on it and nothing else: a page's picture played onto it
// says what the page shows.
class TextRecorder : public QPaintDevice {
public:
    // Filled by the engine, in the order the picture draws its texts.
    std::vector<CString> texts;
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // Fixed metrics; nothing is stored, so the values only let a painter begin on the device.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 10'000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1200;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(std::vector<CString>& texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        // The only call that keeps anything; pixmaps, polygons and state changes are dropped.
        void drawTextItem(const QPointF&, const QTextItem& item) override { m_texts.push_back(FromQt(item.text())); }
        Type type() const override { return User; }

    private:
        std::vector<CString>& m_texts;
    };
    // Mutable because paintEngine is const yet returns a non-const engine; texts is declared
    // first, so it exists before the engine binds to it.
    mutable Engine m_engine{texts};
};

}  // namespace

// The preview's data, kept out of the header behind a unique_ptr.
struct CPrintPreview::State {
    QPrinter printer{QPrinter::HighResolution};
    std::vector<Page> pages;
    CPrintInfo info;
    // The first page shown, 1-based.
    UINT current = 1;
    // 1 or 2 pages side by side.
    int shown = 1;
    int zoomStep = 0;
    // Set once OnClose has started, so a second close does nothing.
    bool ending = false;
    QScrollArea* scroller = nullptr;
    PageArea* area = nullptr;
};

// A PDF printer needs no print queue, so the preview opens without any printer installed; A4
// matches the print dialog's proposal.
CPrintPreview::CPrintPreview(PreviewPrinting& printing) : m_printing(printing), m_state(std::make_unique<State>()) {
    m_state->printer.setOutputFormat(QPrinter::PdfFormat);
    m_state->printer.setPageSize(QPageSize(QPageSize::A4));
}

CPrintPreview::~CPrintPreview() {
    if (m_hWnd) DestroyWindow();
}

BOOL CPrintPreview::Open(LPCTSTR title) {
    // A preview opens once; a second Open fails.
    if (m_hWnd) return FALSE;
    QPrinter& printer = m_state->printer;
    // The paint rectangle in printer pixels; recomputed after every orientation change, since
    // landscape swaps width and height.
    const auto metrics = [&printer] {
        const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
        return QtPainterDevice::Metrics{paper.width(), paper.height(), printer.resolution(), printer.resolution(), true};
    };
    QtPainterDevice device(&printer, nullptr, metrics());
    // When the program resets the device with new settings, the orientation follows dmOrientation
    // and the metrics are recomputed to match.
    device.OnReset([&printer, &device, &metrics](const DEVMODE& settings) {
        printer.setPageOrientation(settings.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
        device.SetMetrics(metrics());
    });
    CPrintInfo& info = m_state->info;
    info.m_bPreview = TRUE;
    {
        // The scope ends this DC before the page loop makes one per page.
        CDC dc(device);
        m_printing.OnBeginPrinting(&dc, &info);
    }
    // Every page is printed once into a picture, as the program would print it on paper.
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && page < 1000; ++page) {
        // Each page starts portrait, so a landscape reset made for one page does not carry over to
        // the next.
        printer.setPageOrientation(QPageLayout::Portrait);
        device.SetMetrics(metrics());
        Page drawn;
        QPainter painter(&drawn.picture);
        device.SetPainter(&painter);
        CDC dc(device);
        info.m_nCurPage = page;
        info.m_bContinuePrinting = TRUE;
        m_printing.OnPrepareDC(&dc, &info);
        // Set after OnPrepareDC, which may reset the device to landscape, so the rectangle has the
        // page's own orientation.
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        m_printing.OnPrint(&dc, &info);
        // The picture is complete only once the painter has ended, before the page is moved into
        // the list.
        painter.end();
        device.SetPainter(nullptr);
        // Read from the DC after OnPrint, so the size has the orientation the page was printed in.
        drawn.size = QSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        m_state->pages.push_back(std::move(drawn));
    }
    info.m_nCurPage = 1;

    // A preview opened from a modal window (the approval sheet) belongs to it, and is the modal
    // window on top while it is up: no key or click reaches the window it was opened from, and
    // that window, when activated, hands the keyboard back to the preview.
    auto* window = new QWidget(TopModalWindow(), Qt::Window);
    window->setWindowModality(Qt::ApplicationModal);
    HWND hwnd = AttachRecord(window, WindowKind::Window, 0, WS_OVERLAPPEDWINDOW, 0);
    Attach(hwnd);
    m_ownsWindow = true;
    window->setWindowTitle(ToQt(title));
    window->resize(1000, 760);
    // Seven buttons 104 wide, 4 apart from x=4, end at x=756.
    int x = 4;
    for (const ToolbarButton& button : kToolbar) {
        const int width = 104;
        CreateWindowRecord("Button", button.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                           CRect(x, 4, x + width, kToolbarHeight - 4), hwnd, button.id);
        x += width + 4;
    }
    // The pages stand in a scroller that takes the keyboard, as the page area of the framework's
    // preview does; a zoomed page scrolls by its bars, the wheel and the keys (PreTranslateMessage).
    auto* scroller = new QScrollArea(window);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::StrongFocus);
    m_state->scroller = scroller;
    m_state->area = new PageArea(scroller);
    scroller->setWidget(m_state->area);
    OnActivateView(TRUE);
    // Fills the shown pages and button states for the initial size; OnSize repeats it on each
    // resize.
    Refresh();
    window->showMaximized();
    ModalWindowOpened(window);
    scroller->setFocus(Qt::OtherFocusReason);
    SetForegroundWindow();
    return TRUE;
}

void CPrintPreview::OnActivateView(BOOL) {}

// The caption names the mode the button switches to.
void CPrintPreview::OnUpdateNumPageChange(CCmdUI* cmdUI) {
    cmdUI->SetText(m_state->shown == 1 ? "&Two Page" : "&One Page");
}

UINT CPrintPreview::GetCurrentPage() const { return m_state->current; }

UINT CPrintPreview::GetPageCount() const { return static_cast<UINT>(m_state->pages.size()); }

int CPrintPreview::GetPagesShown() const { return m_state->shown; }

CSize CPrintPreview::GetPageSize(UINT page) const {
    // Pages are 1-based; an out-of-range page gives an empty size.
    if (page < 1 || page > m_state->pages.size()) return CSize();
    const QSize size = m_state->pages[page - 1].size;
    return CSize(size.width(), size.height());
}

std::vector<CString> CPrintPreview::GetShownPageTexts(int slot) const {
    const PageArea* area = m_state->area;
    // Slot counts shown pages from the left; outside them, or before Open, the list is empty.
    if (!area || slot < 0 || slot >= static_cast<int>(area->shown.size())) return {};
    TextRecorder recorder;
    QPainter painter(&recorder);
    painter.drawPicture(0, 0, area->shown[static_cast<size_t>(slot)]->picture);
    painter.end();
    return recorder.texts;
}

void CPrintPreview::Refresh() {
    if (!m_hWnd) return;
    State& state = *m_state;
    const UINT count = GetPageCount();
    state.area->shown.clear();
    // Example: 5 pages, current 5, two shown: only page 5 is listed, since the loop stops at the
    // count.
    for (UINT page = state.current; page < state.current + static_cast<UINT>(state.shown) && page <= count; ++page)
        state.area->shown.push_back(&state.pages[page - 1]);
    state.area->zoom = kZoomSteps[state.zoomStep];
    QWidget* window = m_hWnd->widget;
    // The scroller fills the window below the toolbar.
    state.scroller->setGeometry(0, kToolbarHeight, window->width(), window->height() - kToolbarHeight);
    state.area->fit = state.scroller->size();
    state.area->resize(state.area->ContentSize(state.scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    state.area->update();
    // Enabled while a page after the shown ones exists: current 4, two shown, 5 pages gives 6 <=
    // 5, disabled.
    GetDlgItem(AFX_ID_PREVIEW_NEXT)->EnableWindow(state.current + static_cast<UINT>(state.shown) <= count);
    GetDlgItem(AFX_ID_PREVIEW_PREV)->EnableWindow(state.current > 1);
    CCmdUI numPage(AFX_ID_PREVIEW_NUMPAGE, GetDlgItem(AFX_ID_PREVIEW_NUMPAGE));
    OnUpdateNumPageChange(&numPage);
    GetDlgItem(AFX_ID_PREVIEW_ZOOMIN)->EnableWindow(state.zoomStep + 1 < static_cast<int>(std::size(kZoomSteps)));
    GetDlgItem(AFX_ID_PREVIEW_ZOOMOUT)->EnableWindow(state.zoomStep > 0);
}

void CPrintPreview::OnNext() {
    // Moves by one page even with two shown, so pages 1-2 become 2-3.
    if (m_state->current + static_cast<UINT>(m_state->shown) <= GetPageCount()) ++m_state->current;
    Refresh();
}

void CPrintPreview::OnPrev() {
    if (m_state->current > 1) --m_state->current;
    Refresh();
}

void CPrintPreview::OnNumPage() {
    // Switching to two pages on the last page leaves current as it is, so one page fills the pair.
    m_state->shown = m_state->shown == 1 ? 2 : 1;
    Refresh();
}

void CPrintPreview::OnZoomIn() {
    m_state->zoomStep = std::min(m_state->zoomStep + 1, static_cast<int>(std::size(kZoomSteps)) - 1);
    Refresh();
}

void CPrintPreview::OnZoomOut() {
    m_state->zoomStep = std::max(m_state->zoomStep - 1, 0);
    Refresh();
}

// Only key-down messages are handled; anything else returns FALSE and goes on its usual way.
BOOL CPrintPreview::PreTranslateMessage(MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN || !m_state->scroller) return FALSE;
    // Esc is the close button (posted: the window goes away once the key has been handled); the
    // keys that move through a page scroll it, wherever the focus stands in the preview.
    if (msg->wParam == VK_ESCAPE) {
        PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
        return TRUE;
    }
    struct KeyScroll {
        WORD key;
        Qt::Orientation bar;
        QAbstractSlider::SliderAction action;
    };
    static constexpr KeyScroll kKeys[] = {
        {VK_UP, Qt::Vertical, QAbstractSlider::SliderSingleStepSub},
        {VK_DOWN, Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
        {VK_PRIOR, Qt::Vertical, QAbstractSlider::SliderPageStepSub},
        {VK_NEXT, Qt::Vertical, QAbstractSlider::SliderPageStepAdd},
        {VK_HOME, Qt::Vertical, QAbstractSlider::SliderToMinimum},
        {VK_END, Qt::Vertical, QAbstractSlider::SliderToMaximum},
        {VK_LEFT, Qt::Horizontal, QAbstractSlider::SliderSingleStepSub},
        {VK_RIGHT, Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd},
    };
    // A key not in the table falls through to FALSE and is handled normally.
    for (const KeyScroll& scroll : kKeys) {
        if (msg->wParam != scroll.key) continue;
        QScrollArea* scroller = m_state->scroller;
        (scroll.bar == Qt::Vertical ? scroller->verticalScrollBar() : scroller->horizontalScrollBar())
            ->triggerAction(scroll.action);
        return TRUE;
    }
    return FALSE;
}

void CPrintPreview::OnPrint() { m_printing.OnPrintCommand(); }

// The end-printing callbacks run once, with no DC, and the modal window is reported closed before
// the window is destroyed.
void CPrintPreview::OnClose() {
    if (m_state->ending) return;
    m_state->ending = true;
    if (m_hWnd) ModalWindowClosed(m_hWnd->widget);
    m_printing.OnEndPrinting(nullptr, &m_state->info);
    m_printing.OnEndPrintPreview();
    DestroyWindow();
}

// WM_CLOSE, from the title bar or otherwise, takes the same path as the Close button.
LRESULT CPrintPreview::OnCloseMessage(WPARAM, LPARAM) {
    OnClose();
    return 0;
}

// Refits the pages whenever the window changes size.
void CPrintPreview::OnSize(UINT, int, int) { Refresh(); }

const MessageMap* CPrintPreview::GetMessageMap() const {
    static const MessageMap map(CWnd::GetMessageMap(), {
        ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPrintPreview::OnNext),
        ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPrintPreview::OnPrev),
        ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, &CPrintPreview::OnNumPage),
        ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, &CPrintPreview::OnZoomIn),
        ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, &CPrintPreview::OnZoomOut),
        ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPrintPreview::OnPrint),
        ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPrintPreview::OnClose),
        ON_MESSAGE(WM_CLOSE, &CPrintPreview::OnCloseMessage),
        ON_WM_SIZE(&CPrintPreview::OnSize),
    });
    return &map;
}
