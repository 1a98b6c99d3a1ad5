/*
 * Copies a site record's fields into the sheet's working copy and back again, using one template
 * that lists each field pair once. The caller's lambda decides which way each pair moves.
 * CopyFromSite assigns record to copy and CopyToSite assigns copy to record, so the two directions
 * cannot drift apart. The full flag adds the equipment and computer row texts to the transfer.
 */
#include "site/SiteSheetFields.h"

#include "document/CTelephely.h"

namespace {

// Every pair of a record field and its working-copy field, handed to move(record, copy); the row
// texts only with full. One list serves both directions.
template <class Site, class Fields, class Move>
void PairFields(Site& site, Fields& page, bool full, Move move) {
    // A field missing from this list is carried in neither direction, so each new field needs
    // exactly one line here.
    move(site.Address.Name, page.Name);
    move(site.Address.PostalCode, page.PostalCode);
    move(site.Address.Town, page.Town);
    move(site.Address.Street, page.Street);
    move(site.ActivityDescription, page.ActivityDescription);
    move(site.ActivityIndex, page.ActivityIndex);
    move(site.HazardClass, page.HazardClass);
    move(site.ClassRate, page.ClassRate);

    move(site.BuildingValuation, page.BuildingValuation);
    move(site.MachineryValuation, page.MachineryValuation);
    move(site.BuildingOwn, page.BuildingOwn);
    move(site.BuildingForeign, page.BuildingForeign);
    move(site.MachineryOwn, page.MachineryOwn);
    move(site.MachineryForeign, page.MachineryForeign);
    move(site.StockOwn, page.StockOwn);
    move(site.StockForeign, page.StockForeign);
    move(site.CashSum, page.CashSum);
    move(site.AdditionalCosts, page.AdditionalCosts);
    move(site.BuildingProvision, page.BuildingProvision);
    move(site.MachineryProvision, page.MachineryProvision);

    move(site.BasicCover, page.BasicCover);
    move(site.ExtendedCover, page.ExtendedCover);
    move(site.FlammableStructure, page.FlammableStructure);
    move(site.ExtensivePipeNetwork, page.ExtensivePipeNetwork);
    move(site.PropertyDeductible, page.PropertyDeductible);

    move(site.BurglaryLocation, page.BurglaryLocation);
    move(site.BurglaryDeductible, page.BurglaryDeductible);
    move(site.FirstRiskShare, page.FirstRiskShare);
    move(site.NoBurglaryCover, page.NoBurglaryCover);
    move(site.BurglaryMachinery, page.BurglaryMachinery);
    move(site.BurglaryStock, page.BurglaryStock);
    move(site.BurglaryCash, page.BurglaryCash);
    move(site.CashUsesMultiplier, page.CashUsesMultiplier);

    move(site.EquipmentCategory, page.EquipmentCategory);
    move(site.EquipmentSum, page.EquipmentSum);
    move(site.EquipmentOwnRate, page.EquipmentOwnRate);
    move(site.EquipmentDeductible, page.EquipmentDeductible);
    move(site.ComputerSum, page.ComputerSum);
    move(site.ComputerKind, page.ComputerKind);
    move(site.ComputerTransport, page.ComputerTransport);
    // Without full, the row counts, names and years on the receiving side are left unchanged, so a
    // partial transfer neither overwrites nor carries the texts being edited.
    if (full) {
        move(site.EquipmentPiecesText, page.EquipmentPiecesText);
        move(site.EquipmentName, page.EquipmentName);
        move(site.EquipmentYear, page.EquipmentYear);
        move(site.ComputerPiecesText, page.ComputerPiecesText);
        move(site.ComputerName, page.ComputerName);
        move(site.ComputerYear, page.ComputerYear);
    }

    move(site.GlassKind, page.GlassKind);
    move(site.GlassArea, page.GlassArea);
    move(site.GlassUnitPrice, page.GlassUnitPrice);

    // The two sides name these fields differently: the record's Winery.LimitIndex and
    // Winery.Amount pair with WineryLimit and WineryAmount.
    move(site.Winery.LimitIndex, page.WineryLimit);
    move(site.Winery.Amount, page.WineryAmount);

    move(site.ClauseText, page.ClauseText);
    move(site.SeveralBuildings, page.SeveralBuildings);
    move(site.EquipmentInTable, page.EquipmentInTable);
    move(site.ComputersInTable, page.ComputersInTable);
}

}  // namespace

void SiteSheetFields::CopyFromSite(const CTelephely& site, bool full) {
    // Site is deduced as const here, so a lambda that wrote into the record would fail to compile.
    PairFields(site, *this, full, [](const auto& record, auto& copy) { copy = record; });
}

void SiteSheetFields::CopyToSite(CTelephely& site, bool full) const {
    // Inside this const method *this is const, so Fields is deduced as const and the lambda can
    // only read the working copy.
    PairFields(site, *this, full, [](auto& record, const auto& copy) { record = copy; });
}
