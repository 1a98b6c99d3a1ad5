// Dialogs built from the templates of the resource script: modal (DoModal, with its own message
// loop until EndDialog) or modeless (Create: a page placed inside another window, or a popup).
// OK and Cancel, Enter and Esc, and the close box behave as with the framework's dialogs.
#pragma once

#include <memory>
#include <span>

#include "platform/gui/CWnd.h"
#include "platform/gui/DialogUnits.h"


class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog until EndDialog; returns its result, or -1 when it could not be made.
    virtual INT_PTR DoModal();
    // Makes the dialog without a loop of its own: a child page when the template has WS_CHILD.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    // Ends the dialog with IDCANCEL; a dialog that asks before dropping work asks first.
    virtual void OnCancel();
    // Checked by the modal loop while the dialog runs; FALSE ends the loop.
    virtual BOOL ContinueModal();

    // Enter, Esc and the keys of the dialog's controls; TRUE when the message was handled.
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL IsDialogMessage(LPMSG msg);

    void MapDialogRect(LPRECT rect) const;
    DialogBaseUnits GetBaseUnits() const;
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void GotoDlgCtrl(CWnd* control);
    // Every control of the template back as the dialog made it: in its place, with its caption,
    // enabled and shown as the template has them, unticked, with the template's items only, an
    // edit with its read-only style and its caret at the start. Announces nothing; what the
    // program did to the controls beyond the template is the program's to redo. The lists the
    // dialog fills itself right after keep their items for it to compare, and the labels whose text
    // it writes right after (ids in ascending order) keep their text for it to compare.
    void RestoreControlsAsMade(std::span<const int> listsFilledByDialog = {}, std::span<const int> labelsWrittenByDialog = {});

    // For the modal loop: whether EndDialog ran, and with which result.
    bool HasEnded() const;
    UINT GetTemplateId() const { return m_nIDTemplate; }
    int GetResult() const;

protected:
    const MessageMap* GetMessageMap() const override;
    LRESULT OnInitDialogMessage(WPARAM, LPARAM);

    // Cancel by any way ("Mégse", Esc, the close box) asks the question, "Nem" the default, before
    // it drops what the user typed, ticked or chose in the dialog (its pages included) since it
    // opened; nothing changed, it closes without asking. Set before DoModal.
    void AskBeforeCancelDropsWork(LPCTSTR question) { m_dropWorkQuestion = question; }
    // Whether the dialog may close without keeping its work: nothing changed in its controls nor,
    // when changedElsewhere, in what it wrote elsewhere, or the user said "Igen" to the question.
    bool MayDropWork(bool changedElsewhere = false);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    bool CreateFromTemplate(bool modal);
    void ShowModal();

    struct State;
    std::unique_ptr<State> m_state;
    LPCTSTR m_dropWorkQuestion = nullptr;
};

// A dialog that paints its background in a colour of its own.
class CDialogEx : public CDialog {
public:
    using CDialog::CDialog;
    void SetBackgroundColor(COLORREF colour, BOOL repaint = TRUE);
};
