// The clause dialogs share one shape: a host dialog with OK and Cancel, and over its invisible
// frame a tall child page of clauses that scrolls by wheel, bar and size like the tall pages
// of the main window. The host owns the page; the page's window lives as long as the host's.
#pragma once

#include <initializer_list>

#include "app/controls/ScrollForm.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/DataExchange.h"
#include "site/dialogs/ClauseDialogIds.h"

// A page of clauses: scrolls, swallows Esc so that it closes neither itself nor its host, takes
// Enter anywhere as the host's OK, and shows its clause titles bold in the clause colour.
class CClausePage : public CDialog {
public:
    explicit CClausePage(UINT templateId) : CDialog(templateId) {}

    BOOL PreTranslateMessage(MSG* msg) override;
    // The page never ends itself: its OK is the host's default button, its Cancel nothing.
    void OnOK() override;
    void OnCancel() override;

    void EnableControls(std::initializer_list<int> ids, BOOL enable);
    void ShowControls(std::initializer_list<int> ids, BOOL show);
    void SetBox(int id, int checked);
    BOOL IsBoxTicked(int id) const;
    // A string-table text into a static or read-only edit.
    void ShowStringText(int id, UINT stringId);

    ScrollForm m_scrollForm;

protected:
    // The page's window rectangle and P back to 0; the titles bold in RGB(100, 100, 255).
    void InitScrolling() { m_scrollForm.Init(*this); }
    static void MakeTitles(CLabel* labels, int count);
    // The box with its three texts: the site's deviation from the terms and the offer's
    // co-insurance share the one body.
    void OnThreeTextBox() {
        using namespace clause_pages;
        EnableControls({kFirstTextId, kSecondTextId, kThirdTextId}, IsBoxTicked(kThreeTextBoxId));
    }
    // Red on yellow, bold: the notice that the other dialog already holds the vandalism clause,
    // shown only when it does (its look is set either way, so that it is laid out in it).
    static void ShowVandalismNotice(CLabel& notice, bool show);

    const MessageMap* GetMessageMap() const override;

private:
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnSize(UINT type, int cx, int cy);
};

// The host: creates the page over its frame (width up to the frame's right edge less 10 pixels,
// height up to its bottom edge less 38), gives it the focus, and destroys it with itself.
class CClauseHost : public CDialog {
public:
    CClauseHost(UINT templateId, CClausePage& page, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    // Reads the page's controls into its members; false when the page has no window or its
    // exchange refused a value (its message has been shown, the dialog stays open).
    bool ReadPage();
    CClausePage& Page() { return m_page; }
    const MessageMap* GetMessageMap() const override;

private:
    void OnDestroy();

    CClausePage& m_page;
};
