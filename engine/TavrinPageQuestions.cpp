// The questions that decide which pages of the full offer are printed, and small accessors of the
// print dialog.
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "engine/TariffTables.h"
#include "platform/core/CommandLine.h"
#include "engine/PageValues.h"

// The building list prints eight buildings a page, after a first row for the site itself.
static constexpr int kBuildingsPerListPage = 8;

int CTavrin::GetBuildingListPageCount(int site) const {
    const CTelephely* s = SiteAt(site);
    if (!s || !s->SeveralBuildings || s->Buildings.empty() || s->Buildings.front().Number <= 0) return 0;
    return (s->BuildingCount + 1 + kBuildingsPerListPage - 1) / kBuildingsPerListPage;
}

int CTavrin::HasEquipmentTablePage(int site) const { return SiteTableInUse(site, 0); }

int CTavrin::HasComputerTablePage(int site) const { return SiteTableInUse(site, 1); }

int CTavrin::SiteTableInUse(int site, int kind) const {
    const CTelephely* s = SiteAt(site);
    if (!s) return 0;
    switch (kind) {
        case 0: return s->EquipmentTable.HasData() && s->EquipmentInTable ? 1 : 0;
        case 1: return s->ComputerTable.HasData() && s->ComputersInTable ? 1 : 0;
        case 2: return s->BaseDataTable.HasData() ? 1 : 0;
        default: return 0;
    }
}

int CTavrin::IsLoanBeneficiarySet() const { return HasLoanBeneficiary; }

int CTavrin::IsDirectDebitPayment() const { return HeaderOf(*this).PaymentMethod == 0 ? 1 : 0; }

int CTavrin::HasClausePage() {
    const bool anySmeClause = SmeClauseFlags.HasAnyClause();  // always, so that the flags are current
    return OfferClausePage != 0 || anySmeClause ? 1 : 0;
}

int CTavrin::GetDataExchangeDeclaration() const { return g_IncludeDataExchangeInfo; }

int CTavrin::IsKvxOffer(int skip) const {
    if (skip) return 0;
    return CommandLine::HasSwitch("/kvx") && KvxMode ? 1 : 0;
}

int CTavrin::IsValidLimitIndex(int index) {
    return index >= 0 && index < static_cast<int>(g_LiabilityLimitTextTable.size()) ? 1 : 0;
}
