// The texts of the offer header that depend on the offer's premiums: the solar liability exclusion,
// the extended-cover exclusion of the business interruption, and the offer clause text built from
// them and the special agreements.
#include "document/CAjanlat.h"
#include "document/CTavrin.h"
#include "document/TextHelpers.h"

namespace {

constexpr UINT kSolarLiabilityExclusionText = 702;
constexpr int kGeneralLiability = 0;

}  // namespace

CString CAjanlat::GetSolarLiabilityClauseText() const {
    CString text;
    if (SolarLiabilityExclusion != 0 && g_Offer.SumSiteSolarPremiums() != 0 &&
        g_Offer.GetLiabilityPremium(kGeneralLiability) != 0)
        text.LoadString(kSolarLiabilityExclusionText);
    return text;
}

CString CAjanlat::GetExtendedCoverExclusionText() const {
    if (g_Offer.GetInterruptionPremium() == 0 || g_Offer.CountExtendedCoverSites() == g_Offer.SitesInUse())
        return CString();
    return "Mivel van olyan épület/telephely, amelyre a kibővített fedezet nem terjed ki, ezért a vonatkozó feltételtől "
           "eltérően az ezen épületben/telephelyen bekövetkezett vezetékesvíz-kár  vagy tűzoltó berendezés kilyukadása "
           "következtében keletkező üzemszüneti veszteség nem minősül biztosítási eseménynek.";
}

void CAjanlat::BuildOfferClauseText() {
    CString& text = g_Offer.OfferClauseText;
    text.Empty();
    BuildSpecialAgreementText();
    text += SpecialAgreementText;
    AppendOnNewLine(text, GetExtendedCoverExclusionText());
    AppendOnNewLine(text, GetSolarLiabilityClauseText());
}
