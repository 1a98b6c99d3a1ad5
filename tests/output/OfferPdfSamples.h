// Pages drawn with the current offer's own field texts (the providers over g_Offer), left in the
// build folder for a person to look at.
#pragma once

#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "output/RenderTemplatePdf.h"

// A form source whose numbered fields are answered by the templates' providers on g_Offer.
class COfferSampleSource : public CFakeFormSource {
public:
    FieldText GetFieldText(const FieldQuery& query) override;
    // As the program does: the clause sheet's overflow is the offer's clause texts' flag.
    void SetMultiPart() override;
};

// Draws the pages (both passes each, every page with the page count of the document) into one PDF
// file of that name in the test output folder; returns its path. The clause sheets print clauses.
std::string RenderOfferSample(const std::string& fileName, const std::vector<PdfPageRequest>& pages,
                              const CString& clauses = {});
