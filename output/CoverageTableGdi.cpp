/*
 * Draws the cover letter's coverage table and trailer on a printed page through CPage, at fixed
 * inch positions, reading the offer from g_Offer and the colours and signatories from
 * g_CoverSheetSettings. DrawCoverageTableGdi draws the logo and stacks the rows from CoverageRows.
 * Each row comes from DrawRow, which returns its bottom. The caller passes the resulting y to
 * DrawCoverTrailerGdi. There each trailer step starts from the y the previous one returned, and
 * the footer texts come from SpecialPlaceholderText.
 */
#include "output/CoverageTableGdi.h"

#include <vector>

#include "document/CFedlap.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "output/CoverLetterTexts.h"
#include "output/TemplateTexts.h"

namespace {

// Positions in inches from the page's top left corner.
constexpr double kLogoTop = 0.35, kLogoLeft = 0.4, kLogoBottom = 0.85, kLogoRight = 3.299207;
constexpr int kLogoBitmap = 144;
constexpr double kTableTop = 4.607;
// Height of one printed line of a description, so a line with printedLines 3 takes 3 × 0.13275 =
// 0.39825 in.
constexpr double kLineHeight = 0.13275;
constexpr double kRowGap = 0.03;
constexpr double kLabelLeft = 0.916, kLabelRight = 3.646;
constexpr double kDescriptionLeft = 3.656, kDescriptionRight = 7.656;
constexpr double kSubLabelIndent = 0.75;
constexpr int kTableTextSize = 8;

constexpr int kPlain = PageStyle::Plain;
constexpr int kBold = PageStyle::Plain | PageStyle::Bold;
constexpr int kItalic = PageStyle::Plain | PageStyle::Italic;
constexpr int kCentred = PageStyle::Centre;
constexpr int kRight = PageStyle::Right;

// On paper the two-part descriptions break with CR LF.
constexpr const char* kPaperLineBreak = "\r\n";

// The texts of a region, skipped when the region lies off the page.
void PrintInRegion(CPage& page, CPrintRegion* region, double y, double x, int style, int size, const CString& text) {
    if (region) page.PrintInRegionInches(region, y, x, style, size, text);
}

CString BoldMarkup(const CString& text) { return CString("~b") + text + "~b"; }

// One row: a label cell tinted in print colour 1 and a description cell for each of its lines,
// and a frame round the label column of the whole row. Returns the row's bottom.
double DrawRow(CPage& page, const CoverRow& row, double top) {
    // Label cells are created with the first print colour as their tint; description cells get 0.
    const int tint = static_cast<int>(g_CoverSheetSettings.PrintColours[0]);
    double y = top;
    for (size_t index = 0; index < row.lines.size(); ++index) {
        const CoverLine& line = row.lines[index];
        // Lines stack directly: each line's bottom becomes the next line's top, and its height
        // comes only from printedLines.
        const double bottom = y + line.printedLines * kLineHeight;
        CPrintRegion* label = page.CreateRegionInches(y, kLabelLeft, bottom, kLabelRight, tint);
        CPrintRegion* description = page.CreateRegionInches(y, kDescriptionLeft, bottom, kDescriptionRight, 0);
        // When the row's first line has no sub-label, the label is printed in bold in every line's
        // label cell.
        if (!row.HasSubRows()) {
            PrintInRegion(page, label, 0, 0, kBold, kTableTextSize, row.label);
        } else {
            // The liability row names itself once; the others in each of their sub-rows.
            if (index == 0 || !row.liability) PrintInRegion(page, label, 0, 0, kPlain, kTableTextSize, BoldMarkup(row.label));
            // The sub-label stands 0.75 in inside the label cell, to the right of the row label.
            PrintInRegion(page, label, 0, kSubLabelIndent, kPlain, kTableTextSize, line.subLabel);
        }
        PrintInRegion(page, description, 0, 0, kItalic, kTableTextSize, line.description);
        y = bottom;
    }
    // Drawn after all lines so that the frame spans the whole row, from its top to the last line's
    // bottom; only the label column is framed.
    page.DrawBox(top, kLabelLeft, y, kLabelRight, 1, 0, 0);
    // A row with no lines returns its own top.
    return y;
}

// ---- Trailer ----

constexpr double kTrailerLeft = 0.6;
constexpr double kTextLeft = 0.916;
constexpr double kRemarkRight = 7.616;
// Both gaps are measured from the heading's bottom, so the remark frame is always 1.2 in tall,
// however long the remark is.
constexpr double kRemarkTopGap = 0.04, kRemarkBottomGap = 1.24;
constexpr double kSignatureGap = 0.4, kSignatureHeight = 0.4, kPositionOffset = 0.2;
constexpr double kLeftSignatureRight = 4.266, kRightSignatureRight = 6.7;
constexpr double kAfterTrailer = 1.2;
constexpr double kFooterTop = 11.0, kFooterBottom = 11.128;
constexpr int kFooterTextSize = 6;

// "~bHeading:~b ~ivalue~i" at the trailer's left edge; returns its bottom.
double ValuationLine(CPage& page, double y, const char* heading, int machinery) {
    const CString text = CString("~b") + heading + "~b ~i" + CommonValuationText(g_Offer, machinery) + "~i";
    return page.PrintStyledInches(y, kTrailerLeft, kPlain, 10, text);
}

double Remark(CPage& page, double y) {
    // The heading is printed 0.08 in below the previous text.
    y = page.PrintStyledInches(y + 0.08, kTrailerLeft, kPlain, 10, BoldMarkup(kRemarkHeading));
    const double top = y + kRemarkTopGap, bottom = y + kRemarkBottomGap;
    page.DrawBox(top, kTextLeft, bottom, kRemarkRight, 1, 0, 0);
    CPrintRegion* region = page.CreateRegionInches(top, kTextLeft, bottom, kRemarkRight, 0);
    PrintInRegion(page, region, 0, 0, kPlain, 9, EscapeMarkup(g_Offer.CoverLetterRemark));
    // Returns the frame's bottom rather than the text's, so the next sentence always starts under
    // the frame.
    return bottom;
}

// A pair of texts, each centred in its signature column.
void SignaturePair(CPage& page, CPrintRegion* left, CPrintRegion* right, double y, int size, const CString& leftText,
                   const CString& rightText) {
    PrintInRegion(page, left, y, 0, kCentred, size, EscapeMarkup(leftText));
    PrintInRegion(page, right, y, 0, kCentred, size, EscapeMarkup(rightText));
}

// Draws the names (size 10) and, 0.2 in lower, the positions (size 9) in two columns, 0.916 to
// 4.266 in and 4.266 to 6.7 in. The regions span 0.4 to 0.8 in below y, and y itself is not moved.
void Signatures(CPage& page, double y) {
    const CFedlap& settings = g_CoverSheetSettings;
    const double top = y + kSignatureGap, bottom = top + kSignatureHeight;
    CPrintRegion* left = page.CreateRegionInches(top, kTextLeft, bottom, kLeftSignatureRight, 0);
    CPrintRegion* right = page.CreateRegionInches(top, kLeftSignatureRight, bottom, kRightSignatureRight, 0);
    SignaturePair(page, left, right, 0, 10, settings.LeftSignatoryName, settings.RightSignatoryName);
    SignaturePair(page, left, right, kPositionOffset, 9, settings.LeftSignatoryPosition, settings.RightSignatoryPosition);
}

struct FooterText {
    int code;
    double left, right;
    int style;
};
// Three boxes side by side across the strip from 11.0 in to 11.128 in, left, centred and right
// aligned.
constexpr FooterText kFooter[] = {
    {kPrintStampField, 0.513, 2.691, kPlain},
    {kTitleField, 2.716, 5.206, kCentred},
    {kPageNumberField, 5.237, 7.76, kRight},
};

}  // namespace

double DrawCoverageTableGdi(CPage* page) {
    page->DrawBitmap(kLogoTop, kLogoLeft, kLogoBottom, kLogoRight, "talvor0.bmp", kLogoBitmap);
    double y = kTableTop;
    // Each row's bottom plus the 0.03 in gap is the next row's top, so the returned y includes the
    // gap under the last row.
    for (const CoverRow& row : CoverageRows(g_Offer, kPaperLineBreak)) y = DrawRow(*page, row, y) + kRowGap;
    return y;
}

double DrawCoverTrailerGdi(CPage* page, double y, int pageNumber, int pageCount) {
    if (g_Offer.SumSiteBuildingSums() != 0) y = ValuationLine(*page, y + 0.16, "Épületek vagyonértékelési módja:", 0);
    if (g_Offer.SumSiteMachinerySums() != 0) {
        y = ValuationLine(*page, y + 0.08, "Gépek/berendezések vagyonértékelési módja:", 1);
    }
    if (HasCoverLetterRemark(g_Offer)) y = Remark(*page, y);

    // The gap above each of the three standard sentences, in their order.
    const double gaps[] = {0.08, 0.32, 0.08};
    for (size_t index = 0; index < std::size(kCoverTrailerSentences); ++index) {
        y = page->PrintStyledInches(y + gaps[index], kTextLeft, kPlain, 9, kCoverTrailerSentences[index]);
    }
    y = page->PrintStyledInches(y + 0.32, kTextLeft, kItalic, 9, kAttachmentLine);

    Signatures(*page, y);
    // The footer is drawn only when both the page number and the count are positive.
    if (pageNumber > 0 && pageCount > 0) {
        for (const FooterText& footer : kFooter) {
            page->PrintTextBox(kFooterTop, footer.left, kFooterBottom, footer.right, footer.style, kFooterTextSize,
                               SpecialPlaceholderText(footer.code, pageNumber, pageCount), 0);
        }
    }
    // The signatures reach 0.8 in below y, so adding 1.2 in leaves 0.4 in under them.
    return y + kAfterTrailer;
}

CString SpecialPlaceholderText(int code, int pageNumber, int pageCount) {
    switch (code) {
    case kPrintStampField: return PrintStamp(g_Offer.PartyName);
    case kTitleField: return TitleText(g_AppTitle, g_AppVersion);
    case kPageNumberField: return PageNumberText(0, pageNumber, pageCount);
    default: return CString();
    }
}
