#include "app/dialogs/CDlgSzumma.h"

#include <array>

#include "app/controls/DialogDisplay.h"
#include "app/dialogs/SumsSummaryIds.h"
#include "app/shell/CPrintLabel.h"
#include "document/MoneyText.h"
#include "document/ShellGlobals.h"
#include "output/PdfDocumentBuilders.h"
#include "platform/core/FileDialog.h"
#include "platform/gui/MessageMap.h"

using namespace sums_summary;

namespace {

constexpr UINT kHideSelection = 0x043F;   // EM_HIDESELECTION

// The summary's four columns of figures after the row names, "Saját", "Idegen", "Előgond." and
// "Összesen": each as many characters wide as the widest figure it can show ("." between groups
// of three), which stands there right-aligned. Every amount is an int of eFt and an offer has at
// most 15 sites: "Saját" carries the offer's total (each site's sums with a fifth of value
// provision, its equipment and computer rows and both 50-row tables, and the interruption limit),
// up to 13 digits; "Idegen" and "Előgond." up to 11, "Összesen" up to 12.
constexpr std::array<int, 4> kColumnWidths{17, 14, 14, 15};
// The text is Courier New at 10 points, 120 twips a character. The row names end before the
// first column (the longest in 34 characters), and two blanks part the columns.
constexpr int kCharacterTwips = 120;
constexpr int kFirstColumnTwips = 4200;
constexpr int kColumnGap = 2;

void Widen(CDialog& dialog, int id, bool leftwards, const char* text) {
    CWnd* button = dialog.GetDlgItem(id);
    if (!button) return;
    CRect rect;
    button->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    const int width = rect.Width();
    if (leftwards) rect.left -= width;
    else rect.right += width;
    button->MoveWindow(&rect);
    button->SetWindowText(text);
}

}  // namespace

CDlgSzumma::CDlgSzumma(CPrintLabel* host, int mode, CWnd* parent)
    : CDialog(142, parent), m_host(host), m_mode(mode) {}

void CDlgSzumma::SetMissingData(const FoldedText& folded) {
    m_folded = folded;
    m_Text = folded.text;
}

CString CDlgSzumma::RestoreLineBreaks() const {
    if (m_mode != MissingData) return m_Text;
    return ::RestoreLineBreaks(m_folded, m_folded.text);
}

CString CDlgSzumma::ListWithoutHeader() const { return RestoreLineBreaks().Mid(m_folded.headerLength); }

void CDlgSzumma::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kRateUnit, m_perMille);
    DDX_Control(dx, kPmlValueUnit, m_thousands);
    DDX_Control(dx, kRate, m_rate);
    DDX_Control(dx, kPmlValueCaption, m_valueCaption);
    DDX_Control(dx, kPmlValue, m_pml);
    if (!dx->m_bSaveAndValidate) SetDlgItemText(kText, m_Text);   // the list is shown, never read back
    DDX_Text(dx, kPmlPercent, m_PmlPercent);
    DDV_MinMaxInt(dx, m_PmlPercent, 0, 100);
    if (m_mode == SumsSummary) DDX_ShowAmount(dx, kPmlValue, g_Offer.GetPmlAtPercent(m_PmlPercent));
    g_Offer.IsPrintApproved(this);
}

BOOL CDlgSzumma::OnInitDialog() {
    CDialog::OnInitDialog();
    m_edit.SubclassDlgItem(kText, this);
    m_edit.InitFormat();
    m_edit.SetCaseSensitive(0);
    m_edit.SetStringQuotes("\"");
    m_edit.SetCommentChar(U'\'', 0);
    m_edit.SetCommentKeyword("rem");
    m_edit.AddConstants("");
    m_edit.AddKeywords("");
    m_edit.SendMessage(kHideSelection, TRUE, 0);

    PARAFORMAT para{};
    para.cbSize = sizeof para;
    para.dwMask = PFM_TABSTOPS;
    if (m_mode == MissingData) {
        para.cTabCount = 2;
        para.rgxTabs[0] = 360;
        para.rgxTabs[1] = 0;
    } else {
        // A tab stop where each column of figures begins.
        para.cTabCount = static_cast<SHORT>(kColumnWidths.size());
        para.rgxTabs[0] = kFirstColumnTwips;
        for (std::size_t column = 1; column < kColumnWidths.size(); ++column)
            para.rgxTabs[column] = para.rgxTabs[column - 1] + (kColumnWidths[column - 1] + kColumnGap) * kCharacterTwips;
    }

    if (m_mode == MissingData) {
        SetDlgItemText(IDCANCEL, "Bezár");
        GetDlgItem(IDOK)->EnableWindow(TRUE);
        GetDlgItem(IDOK)->ShowWindow(SW_SHOW);
        SetWindowText("Hiányzó adatok");
        Widen(*this, kPrintButton, false, "Adathiány-lista nyomtatása...");
        Widen(*this, IDOK, true, "Tovább a nyomtatási oldalra...");
        GetDlgItem(kPmlPercent)->EnableWindow(FALSE);
        for (int id : {kPmlPercent, kPmlPercentCaption, kPmlValue, kPmlValueCaption, kRateCaption, kRate, kPmlValueUnit,
                       kRateUnit})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    } else {
        m_pml.SetFontBold(TRUE);
        m_rate.SetFontBold(TRUE);
        CString rate;
        rate.Format("%0.3f", g_Offer.GetAverageRate());
        rate.Replace('.', ',');
        m_rate.SetWindowText(rate);
    }
    m_edit.SetSel(0, -1);
    m_edit.SetParaFormat(para);
    m_edit.SetSel(0, 0);
    m_edit.SendMessage(kHideSelection, FALSE, 0);
    m_edit.ColourAll();
    g_Offer.MissingDataText.Empty();
    return TRUE;
}

void CDlgSzumma::OnOK() {
    if (m_mode == MissingData) {
        m_StoredList = ListWithoutHeader();
        g_Offer.MissingDataText = m_StoredList;
    }
    EndDialog(IDOK);
}

void CDlgSzumma::OnCancel() {
    if (m_mode == SumsSummary && UpdateData(TRUE)) g_Offer.PmlPercent = m_PmlPercent;
    EndDialog(IDCANCEL);
}

void CDlgSzumma::OnBnClickedPrint() {
    if (m_mode == SumsSummary) {
        if (!UpdateData(TRUE)) return;
        g_Offer.PmlPercent = m_PmlPercent;
        if (m_host) {
            m_host->PrintMode = PrintMode::SumsSummary;
            m_host->Print();
        }
        return;
    }
    if (m_host) m_host->PrintMode = PrintMode::MissingDataList;
    m_StoredList = ListWithoutHeader();
    g_Offer.MissingDataText = m_StoredList;
    CFileDialog dialog(FALSE, "pdf", g_Offer.MakeOutputFileName(g_OfferFilePath, " hianylista.pdf"), OFN_OVERWRITEPROMPT,
                       "Hiánylista PDF (*.pdf)|*.pdf|", nullptr, 0, TRUE);
    if (dialog.DoModal() == IDOK) BuildMissingDataPdf(dialog.GetPathName());  // the builder reports a failure
}

const MessageMap* CDlgSzumma::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(kPrintButton, &CDlgSzumma::OnBnClickedPrint),
    });
    return &map;
}

// ---- The summary of the sums insured ----

namespace {

struct SummaryRow {
    const char* label;
    int own, foreign, provision, total;   // categories of SumByCategory; -1 for a blank cell
};

CString Cell(const CTavrin& offer, int category) {
    if (category < 0) return " ";
    return FormatAmountCached(offer.SumByCategory(category));
}

ULONGLONG Sum(const CTavrin& offer, std::initializer_list<int> categories) {
    ULONGLONG total = 0;
    for (int category : categories) total += offer.SumByCategory(category);
    return total;
}

// Right-aligned in the column's characters (not bytes: "Előgond." is as wide as "Idegen" plus two).
CString InColumn(std::size_t column, const CString& value) {
    const int pad = kColumnWidths[column] - value.GetLength();
    return pad > 0 ? CString(U' ', pad) + value : value;
}

// A row: its name, then each value right-aligned in its column.
void AppendRow(CString& text, const char* label, const CString& a, const CString& b, const CString& c, const CString& d) {
    text += CString(label) + "\t" + InColumn(0, a) + "\t" + InColumn(1, b) + "\t" + InColumn(2, c) + "\t" + InColumn(3, d);
}

}  // namespace

CString BuildSumsSummaryText(const CTavrin& offer) {
    CString text;
    text.Format("Szerződő neve: %s\n", offer.PartyName.GetString());
    text += "\nA részletezők biztosítási összegeinek összegzése (eFt)\n";
    AppendRow(text, "\n", "Saját", "Idegen", "Előgond.", "Összesen");
    const SummaryRow rows[] = {
        {"\nÉpületek, építmények:", 0, 6, 12, 18},
        {"\nGépek, berendezések:", 1, 7, 13, 19},
        {"\nKészletek, áruk:", 2, 8, -1, 20},
        {"\nPénz- és értékkészlet(első kock.):", 3, -1, -1, 21},
        {"\nMellékköltségek (első kockázatra):", 4, -1, -1, 22},
    };
    for (const SummaryRow& row : rows)
        AppendRow(text, row.label, Cell(offer, row.own), Cell(offer, row.foreign), Cell(offer, row.provision), Cell(offer, row.total));
    AppendRow(text, "\nÖsszesen:", FormatAmountCached(Sum(offer, {0, 1, 2, 3, 4})),
              FormatAmountCached(Sum(offer, {6, 7, 8, 9, 10})), " ", FormatAmountCached(Sum(offer, {18, 19, 20, 21, 22})));
    AppendRow(text, "\n\nElektromos berendezések:", Cell(offer, 25), " ", " ", " ");
    AppendRow(text, "\nSzámítógépek:", Cell(offer, 26), " ", " ", " ");
    const ULONGLONG interruption = CTavrin::GetInterruptionLimit(static_cast<unsigned>(offer.Header.InterruptionBasis),
                                                                offer.Header.InterruptionPeriodChoice);
    AppendRow(text, "\nÜzemszünet kártérítési limit:", FormatAmountCached(interruption), " ", " ", " ");
    AppendRow(text, "\n\nAjánlat összesen:",
              FormatAmountCached(interruption + Sum(offer, {26, 25, 22, 21, 20, 19, 18})), " ", " ", " ");
    AppendRow(text, "\n\nPML(100%):", FormatAmountCached(offer.GetLargestExposure()), " ", " ", " ");
    return text;
}

void ShowSumsSummary(CPrintLabel& host) {
    CDlgSzumma dialog(&host, CDlgSzumma::SumsSummary);
    dialog.m_PmlPercent = g_Offer.PmlPercent;
    dialog.m_Text = BuildSumsSummaryText(g_Offer);
    dialog.DoModal();
}
