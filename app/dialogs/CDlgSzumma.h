// One read-only text in a colouring rich edit, in two modes: the sums-insured summary of the
// offer with its PML input (the main window's "BÖ"), and the missing-data list the print gate
// shows before printing, from which the user goes on to the print dialog or prints the list.
#pragma once

#include "app/controls/CZQScriptEdit.h"
#include "app/shell/PrintGate.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CLabel.h"

class CPrintLabel;

class CDlgSzumma : public CDialog {
public:
    enum Mode { SumsSummary = 1, MissingData = 2 };

    CDlgSzumma(CPrintLabel* host, int mode, CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The missing-data mode: the folded list as the print gate built it, and the list given back
    // with every folded line break restored.
    void SetMissingData(const FoldedText& folded);
    CString RestoreLineBreaks() const;

    CString m_Text;
    int m_PmlPercent = 100;
    CString m_StoredList;   // the missing-data list without its header, once confirmed or printed

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedPrint();
    // The list without the party and offer-number lines at its head.
    CString ListWithoutHeader() const;

    CPrintLabel* m_host;
    int m_mode;
    FoldedText m_folded;
    CLabel m_perMille, m_thousands, m_rate, m_valueCaption, m_pml;
    CZQScriptEdit m_edit;
};

// The summary of the offer's sums insured as the "BÖ" button shows it, in thousand forints.
CString BuildSumsSummaryText(const CTavrin& offer);
// The "BÖ" button after the pages are in the document: the summary in its dialog.
void ShowSumsSummary(CPrintLabel& host);
