/*
 * Builds long lists on the global offer's sites for the list tests, writing flags and rows in
 * place. Sites.at throws for a site outside the offer. Every value is derived from the row number,
 * so the tests can work out each expected sum and name.
 */
#include "ListSampleOffers.h"

#include "document/CTavrin.h"
#include "document/MoneyText.h"

void AddBuildings(int site, int count) {
    CTelephely& s = g_Offer.Sites.at(static_cast<size_t>(site));
    s.SeveralBuildings = 1;
    s.BuildingCount = count;
    // Replaces any earlier buildings. Building n has floor area 100 × n and own value 10.000 × n,
    // so twelve buildings sum to 780.000.
    s.Buildings.assign(static_cast<size_t>(count), CKiterjesztett{});
    for (int n = 1; n <= count; ++n) {
        CKiterjesztett& b = s.Buildings[static_cast<size_t>(n - 1)];
        b.Number = n;
        b.Address.Name = "Csarnok " + IntToString(n);
        b.Address.PostalCode = 6728;
        b.Address.Town = "Szeged";
        b.Address.Street = "Budapesti út " + IntToString(n) + ".";
        b.Building = {.StructureChoice = 1, .PermanentlyOccupied = 1, .ConstructionYear = 1990 + n, .FloorCount = 2, .FloorArea = 100 * n};
        b.BuildingOwn = 10'000 * n;
        b.BuildingForeign = 1'000 * n;
        b.MachineryOwn = 2'000;
        b.StockOwn = 500 * n;
        b.CashSum = 100;
        b.AdditionalCosts = 50;
    }
}

void FillEquipmentTable(int site, int rows) {
    CTelephely& s = g_Offer.Sites.at(static_cast<size_t>(site));
    s.EquipmentInTable = 1;
    for (int i = 0; i < rows; ++i) {
        EquipmentRow& row = s.EquipmentTable.Rows.at(static_cast<size_t>(i));
        // Row i gets category 1 + i % 15 and sum 100 + 10 × i; only row 0 belongs to building 1.
        // The names carry surrounding spaces that the list prints trimmed.
        row = {.Category = 1 + i % 15, .Pieces = 1 + i % 3, .Year = 2015 + i % 10, .SumInsured = 100 + 10 * i,
               .Name = "  berendezés " + IntToString(i + 1) + " ", .SiteKey = site, .BuildingNumber = i == 0 ? 1 : 0};
    }
    // Collects the print rows so the equipment list sees the new rows; the computer table is
    // filled without such a step.
    s.EquipmentTable.CollectPrintRows(CTblEber::kEquipmentListKind);
}

void FillComputerTable(int site, int rows) {
    CTelephely& s = g_Offer.Sites.at(static_cast<size_t>(site));
    s.ComputersInTable = 1;
    for (int i = 0; i < rows; ++i) {
        EquipmentRow& row = s.ComputerTable.Rows.at(static_cast<size_t>(i));
        row = {.Pieces = 1 + i % 4, .Year = 2018 + i % 8, .SumInsured = 300 + 5 * i, .Name = "számítógép " + IntToString(i + 1),
               .SiteKey = site};
    }
}
