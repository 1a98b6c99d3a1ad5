// The control ids of the print dialog (template 522) that the dialog and the tests name.
#pragma once

namespace print_dialog {

// The buttons that save a document as a PDF file: the offer, the premium calculation, the cover
// sheet with the calculation, the table of several buildings and the missing-data list.
inline constexpr int kOfferPdfButton = 1250;
inline constexpr int kPremiumCalcPdfButton = 1105;
inline constexpr int kCoverAndCalcPdfButton = 1106;
inline constexpr int kSiteListButton = 163;
inline constexpr int kMissingDataPdfButton = 1108;
// Kept in the dialog but never shown: the cover sheet alone as a PDF file, the paper printing
// and its previews, the mandate and the box of the data exchange between insurers.
inline constexpr int kCoverSheetPdfButton = 1109;
inline constexpr int kPrintOfferButton = 1101;
inline constexpr int kPreviewOfferButton = 1103;
inline constexpr int kPrintPremiumCalcButton = 1104;
inline constexpr int kPreviewPremiumCalcButton = 1102;
inline constexpr int kPrintCoverLetterButton = 1169;
inline constexpr int kPreviewCoverLetterButton = 1170;
inline constexpr int kPrintChosenPagesButton = 1209;
inline constexpr int kPrintMissingDataButton = 1107;
inline constexpr int kDirectDebitButton = 162;
inline constexpr int kDataExchangeBox = 1272;

}  // namespace print_dialog
