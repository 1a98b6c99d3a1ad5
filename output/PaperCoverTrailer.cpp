/*
 * Estimates the cover letter trailer's height from g_Offer and tests whether it fits between a
 * coverage table's bottom and the page foot.
 */
#include "output/PaperCoverTrailer.h"

#include "document/CTavrin.h"
#include "output/CoverLetterTexts.h"

namespace {

constexpr double kTrailerHeight = 2.5;
constexpr double kTrailerWithRemarkHeight = 3.92;
constexpr double kAssetLineHeight = 0.192;
constexpr double kRoomBesideTrailer = 1.4;  // kept free on the page besides the trailer itself
constexpr double kPageFoot = 12.6;

}  // namespace

double EstimateCoverTrailerHeight() {
    double height = HasCoverLetterRemark(g_Offer) ? kTrailerWithRemarkHeight : kTrailerHeight;
    if (g_Offer.SumSiteBuildingSums() != 0) height += kAssetLineHeight;
    if (g_Offer.SumSiteMachinerySums() != 0) height += kAssetLineHeight;
    return height;
}

bool CoverTrailerFitsUnderTable(double tableBottom) {
    // For example, a table ending at 8.0 with no remark and both sums set gives 8.0 + 1.4 + 2.884
    // = 12.284, which is under 12.6, so the trailer fits. The test is strict.
    return tableBottom + kRoomBesideTrailer + EstimateCoverTrailerHeight() < kPageFoot;
}
