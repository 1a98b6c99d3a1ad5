// Test support for the PDF output: a form data source answering from the test's data, resource
// tables holding the test's templates and pictures, and poppler's and qpdf's view of a written PDF.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "output/CFormDataSource.h"
#include "platform/core/Resources.h"

class CFakeFormSource : public CFormDataSource {
public:
    FieldText GetFieldText(const FieldQuery& query) override;
    void DrawOfferField(CPdfDocument&, HPDF_Page, const FieldQuery& query, const FieldBox& box) override {
        drawnFields.emplace_back(query, box);
    }

    CString GetContractingPartyName() override { return partyName; }
    CString GetAppTitle() override { return "Corvalinde"; }
    CString GetAppVersion() override { return "1.37.1"; }
    CString GetDataProtectionUrl() override { return "https://www.example.hu/download/adatvedelem.pdf"; }
    int GetPaymentRule() override { return paymentRule; }
    bool HasBuildingRow(int site, int rowOnPage, int listPage) override {
        return rowOnPage + 8 * listPage <= buildingsOfSite[site];
    }
    bool HasProductGroup() override { return productGroupPicture != 0; }
    UINT GetProductGroupPicture() override { return productGroupPicture; }
    double GetProductGroupValue(int kind) override { return kind == 0 ? 0.06 : 0.034; }

    CString GetOfferLevelClauses() override { return offerClauses; }
    CString GetSmeQuestionsText() override { return smeQuestions; }
    CString GetSiteClauses(int site) override { return siteClauses[site]; }
    CString GetExcludedGroupsText(int site) override { return excludedGroups[site]; }
    CString GetAllClauses() override { return allClauses; }
    bool IsOfferClausePage() override { return offerClausePage; }
    void SetClausePageNeeded() override { clausePageNeeded = true; }
    void SetMultiPart() override { multiPart = true; }

    COLORREF GetPrintTint(int index) override { return tints[index - 1]; }

    // Field n of template t answers fields[{t, n}]; every question is recorded.
    std::map<std::pair<int, int>, CString> fields;
    std::vector<FieldQuery> queries;
    std::vector<std::pair<FieldQuery, FieldBox>> drawnFields;
    std::map<std::pair<int, int>, FieldText> styledFields;

    CString partyName = "Próba Kft.";
    int paymentRule = 0;
    std::map<int, int> buildingsOfSite;
    UINT productGroupPicture = 0;
    CString offerClauses, smeQuestions, allClauses;
    std::map<int, CString> siteClauses, excludedGroups;
    bool offerClausePage = false;
    bool clausePageNeeded = false;
    bool multiPart = false;
    COLORREF tints[3] = {RGB(236, 250, 255), RGB(204, 238, 255), RGB(130, 215, 255)};
};

// The fields as the program's providers answer them from the current offer g_Offer, and the
// building rows of its sites; every question is recorded.
class CProviderFormSource : public CFakeFormSource {
public:
    FieldText GetFieldText(const FieldQuery& query) override;
    bool HasBuildingRow(int site, int rowOnPage, int listPage) override;
};

// Every form a document of the program may print.
inline const std::initializer_list<UINT> kEveryForm = {106, 107, 108, 110, 111, 112, 113, 117, 120, 121, 122,
                                                       123, 124, 125, 126, 127, 129, 130, 131, 136, 137, 138,
                                                       139, 140, 141, 153, 169, 171, 1934, 1941, 1942, 1943, 1945};

// A resource table of RCDATA entries, installed while the object lives.
class TestResources {
public:
    explicit TestResources(std::map<UINT, std::string> rcData);
    TestResources(const TestResources&) = delete;
    TestResources& operator=(const TestResources&) = delete;

private:
    std::map<UINT, std::string> m_bytes;
    std::vector<DataResource> m_entries;
    ResourceTable m_table;
    std::optional<ResourceTableOverride> m_installed;
};

// The program's resources, with a plain stand-in page (its number and the page-number field) for
// each of those forms the program does not carry yet; installed while the object lives.
class ResourcesWithStandIns {
public:
    explicit ResourcesWithStandIns(std::initializer_list<UINT> forms);
    ResourcesWithStandIns(const ResourcesWithStandIns&) = delete;
    ResourcesWithStandIns& operator=(const ResourcesWithStandIns&) = delete;

private:
    std::map<UINT, std::string> m_forms;
    std::vector<DataResource> m_entries;
    ResourceTable m_table;
    std::optional<ResourceTableOverride> m_installed;
};

// A file of the source tree (resources, fixtures) as bytes.
std::string ReadSourceFile(const std::string& relativePath);

// Where the tests leave their PDF files for a person to look at.
std::string TestOutputPath(const std::string& fileName);

// What the command printed on its standard output, and whether it ended with status 0.
struct CommandResult {
    bool succeeded = false;
    std::string output;
};
CommandResult RunCommand(const std::string& command);

std::string PdfText(const std::string& path);             // pdftotext -layout
int PdfPageCount(const std::string& path);                 // pdfinfo
std::string PdfPageSize(const std::string& path, int page);  // pdfinfo's "Page size" text of one page
bool QpdfCheckClean(const std::string& path);              // qpdf --check without warnings
std::string PdfContentStreams(const std::string& path);    // every content stream, uncompressed
