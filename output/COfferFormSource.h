// The form data source of the program: every page is filled from the current offer g_Offer, its
// clause texts (g_ClauseTexts), the cover-sheet settings and the program's title and version.
#pragma once

#include "output/CFormDataSource.h"

class COfferFormSource : public CFormDataSource {
public:
    // The insurer's web site, where the data-protection policy of the forms' links lies.
    explicit COfferFormSource(CString webHost = "https://www.talvorembra.hu");

    FieldText GetFieldText(const FieldQuery& query) override;
    void DrawOfferField(CPdfDocument& document, HPDF_Page page, const FieldQuery& query, const FieldBox& box) override;

    CString GetContractingPartyName() override;
    CString GetAppTitle() override;
    CString GetAppVersion() override;
    CString GetDataProtectionUrl() override;
    int GetPaymentRule() override;
    bool HasBuildingRow(int site, int rowOnPage, int listPage) override;

    bool HasProductGroup() override;
    UINT GetProductGroupPicture() override;
    double GetProductGroupValue(int kind) override;

    CString GetOfferLevelClauses() override;
    CString GetSmeQuestionsText() override;
    CString GetSiteClauses(int site) override;
    CString GetExcludedGroupsText(int site) override;
    CString GetAllClauses() override;
    bool IsOfferClausePage() override;
    void SetClausePageNeeded() override;
    void SetMultiPart() override;

    COLORREF GetPrintTint(int index) override;

private:
    CString m_webHost;
};
