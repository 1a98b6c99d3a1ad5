/*
 * Renders sample PDFs from the global offer through COfferSampleSource. This source records every
 * field query it answers and mirrors the multi-part flag into g_ClauseTexts. RenderOfferSample
 * draws each requested page on its own A4 portrait page, in both passes. It numbers each page by
 * its position in the list and writes the saved bytes into the test output folder.
 */
#include "OfferPdfSamples.h"

#include <fstream>

#include "document/CTavrin.h"
#include "document/CZaradekAjanlat.h"
#include "output/CPdfDocument.h"
#include "output/TemplateFieldProviders.h"

FieldText COfferSampleSource::GetFieldText(const FieldQuery& query) {
    // Queries are kept in the order asked, so a test can see which fields a template requested.
    queries.push_back(query);
    return GetTemplateFieldText(g_Offer, query);
}

void COfferSampleSource::SetMultiPart() {
    CFakeFormSource::SetMultiPart();
    g_ClauseTexts.MultiPart = 1;
}

std::string RenderOfferSample(const std::string& fileName, const std::vector<PdfPageRequest>& pages,
                              const CString& clauses) {
    COfferSampleSource source;
    source.partyName = g_Offer.PartyName;
    source.allClauses = clauses;
    CPdfDocument document;
    for (size_t index = 0; index < pages.size(); ++index) {
        PdfPageRequest request = pages[index];
        // Whatever index and count the caller put in the request are overwritten by the page's
        // place in this list.
        request.pageIndex = static_cast<int>(index);
        request.pageCount = static_cast<int>(pages.size());
        HPDF_Page page = document.AddA4Page(false);
        for (int pass : {0, 1}) {
            request.pass = pass;
            RenderTemplatePdf(document, page, source, request);
        }
    }
    std::vector<BYTE> bytes;
    document.SaveToMemory(bytes);
    std::string path = TestOutputPath(fileName);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}
