// The PDF documents the print dialog offers: the full offer with the product information, the
// cover sheet, the missing-data list, the direct-debit mandate, the premium calculation and the
// building lists of the sites. Each is built from the current offer g_Offer and written to the path
// the user chose (".pdf" added when missing), then opened with the desktop's viewer.
//
// Every builder returns 0 when the document was written and 1 when it was not; the user has then
// been told why (a form missing from the program, a library error, a file that cannot be written)
// and nothing is opened. The missing-data list also returns 0 when there is nothing to list.
#pragma once

#include <functional>

#include "output/CPrintPage.h"
#include "platform/core/CString.h"

class CFormDataSource;
class CPrintPage;
class CTavrin;
class CPdfDocument;

int BuildOfferPdf(const CString& path);
int BuildCoverSheetPdf(const CString& path, int withCalculation);
int BuildMissingDataPdf(const CString& path);
int BuildDirectDebitPdf(const CString& path);
int BuildPremiumCalcPdf(const CString& path);
int BuildSiteListPdf(const CString& path);

// Fill g_PageSchedule with the pages of the full offer, or of the cover sheet, in print order. The
// clause sheets, and the cover letter's trailer page, are decided here from the texts and the boxes
// (measured in the scratch document), so that every page can print the final page count.
void ScheduleOfferPages(CPdfDocument& measure, CFormDataSource& source);
// The full offer's pages before its clause sheets, which only the texts measured decide.
void ScheduleOfferFormPages(CTavrin& offer, CPrintPage& schedule);
void ScheduleCoverSheetPages(CPdfDocument& measure, CFormDataSource& source, int withCalculation);

// What has to be ready before the providers read a page of that kind for the site (an equipment
// list's rows, a solar page's risk lines); nothing for most pages.
std::function<void()> PreparationOf(PageKind kind, int site);
