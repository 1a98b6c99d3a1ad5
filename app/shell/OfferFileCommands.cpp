// The main window's "Visszatöltés..." and "Mentés..." buttons, and the question both loading and
// leaving ask about an offer that changed since it was last loaded or saved.
//
// A load that fails leaves everything as it was: the offer, its pages and tabs, the file it came
// from, the title and the snapshot the exit question compares with. A save writes beside the old
// file first (the file layer replaces the old file only once the new one is whole), so a save that
// fails keeps the old file, and the program keeps treating the offer as unsaved.
#include "app/shell/OfferFileCommands.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/pages/CDlgAjanlat.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "document/FileHelpers.h"
#include "document/GeneralDataRules.h"
#include "document/LoadChanges.h"
#include "document/OfferFile.h"
#include "document/SiteSheetRules.h"
#include "document/VersionStamp.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"
#include "platform/core/FileDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ModulePath.h"
#include "platform/core/WaitCursor.h"
#include "site/CDlgTelephely.h"

namespace {

constexpr const char* kDefaultName = "Corvalinde1";
constexpr const char* kOwnExtension = "tvd";
constexpr const char* kLoadFilter =
    "Corvalinde-Vagyonbiztosítás (*.tvd)|*.tvd|Dun Marel Vagyonbiztosítás (*.dmv)|*.dmv|All Files (*.*)|*.*||";
constexpr const char* kSaveFilter = "Corvalinde-Vagyonbiztosítás (*.tvd)|*.tvd|All Files (*.*)|*.*||";
constexpr const char* kConversionMessage =
    "Az Dunmarel -> Corvalinde konverzió során a tevékenységi kódok törlésre kerültek, kérem ismét állítsa be a "
    "megfelelő tevékenységi kód értéket.";
constexpr const char* kProductLiabilityMessage =
    "Ellenőrizze az ajánlati szintű adatoknál a termék/szolgáltatói felelősségbiztosításhoz tartozó kártérítési limit "
    "értékét\nvagy jelölje, ha nem kíván ilyen módozatot kötni.";

constexpr int kNoActivity = -1;
constexpr int kFirstSiteTab = 1;

// Counts the boxes shown while it is installed, so that a load can tell whether the reader has
// already told the user why it gave up.
class CountingMessageBoxes : public MessageBoxService {
public:
    CountingMessageBoxes() : m_inner(Service<MessageBoxService>::Get()), m_scope(*this) {}
    int Show(const CString& text, UINT type) override {
        ++shown;
        return m_inner.Show(text, type);
    }
    int shown = 0;

private:
    MessageBoxService& m_inner;
    ScopedService<MessageBoxService> m_scope;
};

enum class ReadResult { Read, Failed };

// Reads the file into g_Offer. On any failure g_Offer is what it was before, and the user has
// been told once.
ReadResult ReadOfferFile(const CString& path) {
    auto previous = std::make_unique<CTavrin>();
    previous->CopyFrom(g_Offer);
    const OfferFileHeader previousHeader = g_OfferFileHeader;
    CString message;
    try {
        CountingMessageBoxes boxes;
        try {
            {
                CWaitCursor busy;
                LoadOfferFile(path);
            }
            if (g_Offer.SiteCount > kMaxOfferSites) throw CArchiveException(CArchiveException::genericException);
            return ReadResult::Read;
        } catch (const CFileException&) {
        } catch (const CArchiveException&) {
        }
        if (boxes.shown == 0)
            message.Format("A(z) %s állomány nem tölthető be, mert sérült vagy nem olvasható.\nAz eddigi ajánlat változatlan.",
                           path.GetString());
    } catch (const CMemoryException&) {
        throw;
    } catch (const CException&) {
        message = "Other error.";
    }
    g_Offer.ResetAll();
    g_Offer.CopyFrom(*previous);
    g_OfferFileHeader = previousHeader;
    if (!message.IsEmpty()) AfxMessageBox(message, MB_OK);
    return ReadResult::Failed;
}

}  // namespace

std::optional<FileOrigin> OfferFileOrigin(CString extension) {
    extension.Trim();
    extension.MakeLower();
    if (extension == "tvd") return FileOrigin::OwnFile;
    if (extension == "dmv") return FileOrigin::PredecessorFile;
    return std::nullopt;
}

CString ProposedOfferPath(const CString& currentPath, const CString& partyName) {
    CString path = currentPath.IsEmpty() ? CommandLine::GetProgramFolder() + kDefaultName + "." + kOwnExtension : currentPath;
    const CString name = AsFileName(partyName);
    if (!name.IsEmpty()) {
        const int nameStart = FindLastPathSeparator(path) + 1;
        CString fileName = path.Mid(nameStart);
        fileName.Replace(kDefaultName, name);
        path = path.Left(nameStart) + fileName;
    }
    ForceFileExtension(path, kOwnExtension);
    return path;
}

void RecordSaver(CTavrin& offer) {
    if (CommandLine::HasSwitch("/szf")) {
        offer.SavedByFlags |= 1 << 2;
    } else if (CommandLine::HasSwitch("/adm")) {
        offer.SavedByFlags |= 1 << 1;
        offer.HeadOfficeFlagsA = offer.ApprovalFlagsA;
        offer.HeadOfficeFlagsB = offer.ApprovalFlagsB;
    } else {
        offer.SavedByFlags |= 1 << 0;
    }
}

int ComputePrintApproved(const CTavrin& offer) {
    return offer.Approvals.CountGrantedUpToAuthority(g_UserMode) != 0 && offer.GetPrintApproval() == 1 ? 1 : 0;
}

// Every page into the offer; when it differs from the last one loaded or saved, the user may save
// it first. False when the user cancelled, or chose to save and it was not saved.
bool CTavrinDlg::OfferMayBeLeft() {
    CopyAllPagesToDocument(m_TabCtrl);
    if (!g_Offer.DiffersFrom(g_SavedOffer)) return true;
    CString question;
    question.Format("Kívánja menteni %s változásait?", g_OfferFileName.GetString());
    switch (AfxMessageBox(question, MB_YESNOCANCEL)) {
    case IDCANCEL: return false;
    case IDYES:
        m_Saved = FALSE;
        return OnBnClickedSave() != FALSE;
    default: return true;
    }
}

void CTavrinDlg::OnBnClickedLoad() {
    if (!OfferMayBeLeft()) return;
    CFileDialog dialog(TRUE, kOwnExtension, CommandLine::GetProgramFolder() + "*." + kOwnExtension, OFN_HIDEREADONLY,
                       kLoadFilter, this);
    if (dialog.DoModal() != IDOK) return;
    g_PrintApproved = 0;
    const std::optional<FileOrigin> origin = OfferFileOrigin(dialog.GetFileExt());
    if (!origin) {
        AfxMessageBox("Nem megfelelő formátumú a megnyitandó állomány!", MB_OK);
        return;
    }
    g_FileOrigin = *origin;
    const CString path = dialog.GetPathName();
    ScopedLoadChanges changes;
    if (ReadOfferFile(path) == ReadResult::Failed) {
        g_PrintApproved = ComputePrintApproved(g_Offer);
        return;
    }
    if (g_FileOrigin == FileOrigin::PredecessorFile) {
        for (int site = 0; site < g_Offer.SitesInUse(); ++site) g_Offer.Sites[site].ActivityIndex = kNoActivity;
        AfxMessageBox(kConversionMessage, MB_OK);
    }
    TakeAsThePagesShow();
    {
        CWaitCursor busy;
        RebuildSitePages();
        RenewOfferPage();
        ShowKvxState();
        if (m_TabCtrl.GetKind(0) == TabPageKind::OfferPage) {
            auto& offerPage = static_cast<CDlgAjanlat&>(*m_TabCtrl.GetPage(0));
            offerPage.UpdateProductLiability();
            offerPage.ApplyFixedTermDiscountRules();
        }
        RefreshPagesFromOffer();
    }

    g_OfferFilePath = path;
    g_OfferFileName = dialog.GetFileName();
    ShowOfferTitle();
    g_SavedOffer.CopyFrom(g_Offer);
    g_PrintApproved = ComputePrintApproved(g_Offer);
    if (!changes.Changes().IsEmpty()) AfxMessageBox(changes.Changes().Notice(), MB_OK | MB_ICONINFORMATION);
}

// The offer as its pages take it when they are made or first shown, whether they are ever shown
// or not: every site as its sheet takes it, the party's address as the general-data page takes it.
void CTavrinDlg::TakeAsThePagesShow() {
    for (int site = 0; site < g_Offer.SitesInUse(); ++site) TakeAsTheSheetShows(g_Offer.Sites[site], site + 1);
    TakePartyAddressFromSite1(g_Offer, g_Offer.Sites[0].Address);
}

// The offer page, when it was made already, back as it was made, as in a new run of the program,
// whose offer page the load makes.
void CTavrinDlg::RenewOfferPage() {
    if (m_TabCtrl.GetKind(0) != TabPageKind::OfferPage || !std::as_const(m_TabCtrl).GetPage(0)->m_hWnd) return;
    m_TabCtrl.KeepingTheOffer([this] { static_cast<CDlgAjanlat&>(*m_TabCtrl.GetPage(0)).Renew(); });
}

// One site page per site of the loaded offer: the pages the offer still needs are kept and made
// as new pages are, those beyond them taken away, and the missing ones added after them, to be
// made when first shown. A kept page not made yet is left to its making as well.
void CTavrinDlg::RebuildSitePages() {
    m_TabCtrl.HighlightItem(m_TabCtrl.GetCurrent(), FALSE);
    if (CWnd* shown = m_TabCtrl.GetPage(m_TabCtrl.GetCurrent())) shown->ShowWindow(SW_HIDE);
    const int kept = std::max(1, std::min(m_TabCtrl.GetSiteCount(), g_Offer.SiteCount));
    for (int tab = m_TabCtrl.GetSiteCount(); tab > kept; --tab) RemoveSiteTab(tab);
    g_CurrentTab = kFirstSiteTab;
    for (int tab = kFirstSiteTab; tab <= kept; ++tab)
        if (m_TabCtrl.GetKind(tab) == TabPageKind::SitePage && !m_TabCtrl.ShowsOfferWhenMade(tab))
            static_cast<CDlgTelephely&>(*m_TabCtrl.GetPage(tab)).Renew();
    while (m_TabCtrl.GetSiteCount() < g_Offer.SiteCount) m_TabCtrl.AppendSitePage();
}

// The KVX box follows the loaded offer where the KVX mode can be used: a KVX offer locks the
// first site's activity and shows the offer page's note.
void CTavrinDlg::ShowKvxState() {
    const bool kvx = (CommandLine::HasSwitch("/adm") || CommandLine::HasSwitch("/kvx")) && g_KvxMode != 0;
    m_Kvx = kvx ? 1 : 0;
    m_KvxBox.SetCheck(kvx ? BST_CHECKED : BST_UNCHECKED);
    if (m_TabCtrl.GetKind(kFirstSiteTab) == TabPageKind::SitePage)
        static_cast<CDlgTelephely&>(*m_TabCtrl.GetPage(kFirstSiteTab)).LockActivityForKvx(kvx);
    if (m_TabCtrl.GetKind(0) == TabPageKind::OfferPage) static_cast<CDlgAjanlat&>(*m_TabCtrl.GetPage(0)).ShowKvxNote(kvx);
}

// Every page shows the loaded offer from its top (a site page still to be made does so once made),
// and the first site's page is selected.
void CTavrinDlg::RefreshPagesFromOffer() {
    for (int index = 0; index < m_TabCtrl.GetPageCount(); ++index) {
        if (m_TabCtrl.ShowsOfferWhenMade(index)) continue;
        ShowOfferOnPage(m_TabCtrl, index);
        m_TabCtrl.GetPage(index)->ScrollToTop();
    }
    m_TabCtrl.HighlightItem(m_TabCtrl.GetCurrent(), FALSE);
    m_TabCtrl.SelectPage(kFirstSiteTab);
    if (CWnd* shown = m_TabCtrl.GetPage(kFirstSiteTab)) shown->Invalidate();
}

void CTavrinDlg::ShowOfferTitle() { SetWindowText("Corvalinde 2009 [" + g_OfferFileName + "]"); }

BOOL CTavrinDlg::OnBnClickedSave() {
    BOOL saved = FALSE;
    CopyAllPagesToDocument(m_TabCtrl);
    if (g_Offer.Header.ProductLiabilityLimitChoice < 0 && !g_Offer.Header.NoProductLiability) {
        AfxMessageBox(kProductLiabilityMessage, MB_OK);
        m_Saved = FALSE;
        return FALSE;
    }
    const CString proposed = ProposedOfferPath(g_OfferFilePath, g_Offer.PartyName);
    CFileDialog dialog(FALSE, kOwnExtension, proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSaveFilter, this);
    if (dialog.DoModal() != IDOK) {
        m_Saved = FALSE;
        return FALSE;
    }
    CString path = dialog.GetPathName();
    ForceFileExtension(path, kOwnExtension);
    RecordSaver(g_Offer);
    FormatVersionStamp(g_Offer.SaveStamp);
    // A failed save leaves an earlier file as it was; a new name leaves nothing to speak of.
    const FileKind found = JudgeFileName(path).kind;
    const bool earlierFile = found == FileKind::plain || found == FileKind::link;
    try {
        SaveOfferFile(path);
        g_SavedOffer.CopyFrom(g_Offer);
        saved = TRUE;
        g_OfferFilePath = path;
        g_OfferFileName = dialog.GetFileName();
        ShowOfferTitle();
    } catch (const CFileException& failure) {
        CString message;
        message.Format("Az ajánlat mentése nem sikerült:\n%s\n%s", path.GetString(), FileFailureReason(failure.m_cause));
        if (earlierFile) message += "\nA korábbi állomány változatlan.";
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
    } catch (const CUserException&) {
        // A text the file cannot hold: the user has been told which.
    }
    m_Saved = saved;
    return saved;
}
