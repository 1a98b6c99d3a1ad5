// Sites with long lists for the printed lists' tests: further buildings, a full equipment table
// and a full computer table. Each adds to the current offer g_Offer.
#pragma once

// Site site (0-based) in several-buildings mode with that many further buildings; building n
// has its own address, characteristics and sums growing with n.
void AddBuildings(int site, int count);

// The site's equipment table in use with rows filled rows of categories 1 to 15 (the first row
// of building 1), and its computer table with computer rows.
void FillEquipmentTable(int site, int rows);
void FillComputerTable(int site, int rows);
