// The control ids of the product-information declaration (template 236) that the dialog and the
// tests name.
#pragma once

namespace product_info_dialog {

// The two declarations, each with its dash.
inline constexpr int kFirstDash = 1459;
inline constexpr int kNeedsAssessedDeclaration = 1457;
inline constexpr int kSecondDash = 1458;
inline constexpr int kDocumentHandedOverDeclaration = 1456;
// The link label, kept hidden, and "Termékismertető dokumentum letöltése".
inline constexpr int kLinkLabel = 1474;
inline constexpr int kDownloadButton = 1473;

}  // namespace product_info_dialog
