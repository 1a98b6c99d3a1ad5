// The pages of the full offer printed on paper, in print order, and the names the page list shows
// for them. The page list and the printer read the same schedule, so a page's row in the list and
// its selection flag always stand for the page printed at that position.
#pragma once

#include <vector>

#include "output/CPrintPage.h"
#include "platform/core/CString.h"

class CTavrin;

// Fills schedule with the full offer's paper pages: offer page 1, the two sheets of every site,
// offer pages 2 and 3, the clause sheet, the declaration, the pledgor declaration, the three
// mandate copies, per site its building-list pages and its equipment and computer lists, the
// approval request's pages and the data-exchange information.
void SchedulePaperOfferPages(CTavrin& offer, CPrintPage& schedule);

// The page list's name of the scheduled page at index ("Részletező_2 (1.old)", "Záradék", ...).
CString GetPaperPageName(const CPrintPage& schedule, int index);

// One print flag a page of the full offer (index = page number - 1), as confirmed in the page
// list; g_PrintPageSelectionMade is set when a confirmed selection waits for the next print.
extern std::vector<int> g_PrintPageSelection;
extern int g_PrintPageSelectionMade;

// Every page of a full offer of pageCount pages selected.
void SelectAllPrintPages(int pageCount);
// Whether the page at index is to be printed; a page without a flag is not.
bool IsPrintPageSelected(int index);
