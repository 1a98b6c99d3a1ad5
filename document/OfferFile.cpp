// The offer file: a header of four words, the offer-level items, then the blocks of the offer's
// records in a fixed order (the offer header, the sites in use, the approvals, the mandate, the
// SME clause flags). Nothing in the file says how long anything is: the layout follows from the format
// version in the header, and every record reads its version gates from g_Offer.LoadVersion.
#include "document/OfferFile.h"

#include <algorithm>

#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "document/OfferFileSteps.h"
#include "document/RecordProtocol.h"
#include "document/ShellGlobals.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"

constinit OfferFileHeader g_OfferFileHeader{kOfferFileMagic, kOfferFileFormat, kOfferFileVersion, 0};

namespace {

// The first format versions that carry the record blocks after the sites.
constexpr int kApprovalsVersion = 48;
constexpr int kMandateVersion = 50;
constexpr int kSmeClauseVersion = 53;

// An offer file is read and written in pieces of this size: the largest offer takes a few reads
// and writes, not one per few kilobytes.
constexpr int kFilePiece = 64 * 1024;

// A stored site count of 0 stands for five sites.
constexpr int kSitesOfCountZero = 5;

// Bits 0 to 2 of approval set A once held the business-policy discount: files before version 7
// are converted from them, and every file written since the approvals block has them cleared.
void ClearDiscountBits(CTavrin& offer) {
    for (int bit = 0; bit <= 2; ++bit) SetBit(&offer.ApprovalFlagsA, bit, false);
}

bool IsHeadOfficeMode() { return CommandLine::HasSwitch("/adm"); }

bool IsHeadOfficeOrKvxMode() { return IsHeadOfficeMode() || CommandLine::HasSwitch("/kvx"); }

// Head office approves what it saves: the approved copies follow the current bit sets.
void TakeApprovedCopies(CTavrin& offer) {
    offer.ApprovedFlagsA = offer.ApprovalFlagsA;
    offer.ApprovedFlagsB = offer.ApprovalFlagsB;
}

[[noreturn]] void RefuseFile(const char* message) {
    AfxMessageBox(message, MB_OK);
    throw CArchiveException(CArchiveException::genericException);
}

// ---- Storing ----

void WriteHeader(CArchive& ar, const OfferFileHeader& header) {
    ar << header.Magic << header.Format << header.Version << header.Reserved;
}

void StoreOffer(CArchive& ar, CTavrin& offer) {
    const bool kvxFile = IsHeadOfficeOrKvxMode() && offer.KvxMode != 0;
    if (IsHeadOfficeMode()) TakeApprovedCopies(offer);
    offer.LoadVersion = 0;
    // A count the reader would refuse is never written.
    offer.SiteCount = std::clamp(offer.SiteCount, 0, CTavrin::kSiteSlots);

    g_OfferFileHeader = {kvxFile ? kKvxOfferFileMagic : kOfferFileMagic, kOfferFileFormat, kOfferFileVersion,
                         offer.LoadVersion};
    WriteHeader(ar, g_OfferFileHeader);
    record::StorableTextCheck::EnterPart("Ajánlat adatai");
    offerfile::StoreOfferItems(ar, offer);
    record::StorableTextCheck::EnterPart("Ajánlati lap");
    record::Exchange(ar, offer.Header);
    if (offer.SiteCount == 0) offer.SiteCount = kSitesOfCountZero;
    for (int index = 0; index < offer.SiteCount; ++index) {
        CString part;
        part.Format("%d. részletező", index + 1);
        record::StorableTextCheck::EnterPart(part);
        record::Exchange(ar, offer.Sites[index]);
    }
    record::Exchange(ar, offer.Approvals);
    ClearDiscountBits(offer);
    record::StorableTextCheck::EnterPart("Csoportos beszedési megbízás");
    record::Exchange(ar, offer.Mandate);
    record::StorableTextCheck::EnterPart("KKV záradékok");
    record::Exchange(ar, offer.SmeClauseFlags);
}

// ---- Loading ----

// Reads and checks the header; refuses a file of another kind, a KVX offer outside the modes that
// open one, and an own file of a newer program.
OfferFileHeader ReadHeader(CArchive& ar) {
    OfferFileHeader header{};
    ar >> header.Magic >> header.Format;
    if (header.Magic != kOfferFileMagic || header.Format != kOfferFileFormat) {
        if (!IsHeadOfficeOrKvxMode())
            RefuseFile(header.Magic == kKvxOfferFileMagic ? "A file visszatöltése csak bizonyos üzemmódokban lehetséges!"
                                                          : "Érvénytelen file formátum! (2)");
        if (header.Magic != kKvxOfferFileMagic) RefuseFile("Érvénytelen file formátum! (1)");
    }
    ar >> header.Version;
    if (header.Version < 0) throw CArchiveException(CArchiveException::genericException);  // damaged
    if (header.Version > kOfferFileVersion && g_FileOrigin == FileOrigin::OwnFile)
        RefuseFile(
            "Érvénytelen file formátum!\nA visszatölteni kívánt állomány a program egy újabb verziójával készült, "
            "frissítse programját.");
    ar >> header.Reserved;
    return header;
}

void ReadSites(CArchive& ar, CTavrin& offer) {
    offerfile::RequireSiteCount(offer.SiteCount);
    if (offer.SiteCount == 0) offer.SiteCount = kSitesOfCountZero;
    for (int index = 0; index < offer.SiteCount; ++index) record::Exchange(ar, offer.Sites[index]);
}

// Files before the approvals block kept the granted approvals as bits, which the offer itself
// turns into entries; every file then gets the product-liability approval its limit implies.
void ReadApprovals(CArchive& ar, CTavrin& offer, int version) {
    if (version >= kApprovalsVersion) {
        record::Exchange(ar, offer.Approvals);
        offerfile::ResetValuesOutsideTheirRange(offer.Approvals);
        ClearDiscountBits(offer);
    } else {
        offer.BuildApprovalsFromFlagBits();
    }
    offerfile::GrantProductLiabilityApproval(offer);
}

void LoadOffer(CArchive& ar, CTavrin& offer) {
    if (IsHeadOfficeMode()) TakeApprovedCopies(offer);
    g_OfferFileHeader = ReadHeader(ar);
    const int version = g_OfferFileHeader.Version;
    offer.LoadVersion = version;

    offerfile::ReadOfferItems(ar, offer, version);
    offerfile::ConvertOfferItems(offer, version);
    record::Exchange(ar, offer.Header);
    ReadSites(ar, offer);
    offerfile::ConvertAfterSites(offer, version);
    // The approvals are decided by pricing the offer: it has to be safe to price first.
    offerfile::ResetValuesOutsideTheirRange(offer);
    ReadApprovals(ar, offer, version);
    offerfile::TakeAsTheOfferPageShows(offer);
    if (version >= kMandateVersion)
        record::Exchange(ar, offer.Mandate);
    else
        offerfile::FillMandateFromMirror(offer);
    if (version >= kSmeClauseVersion)
        record::Exchange(ar, offer.SmeClauseFlags);
    else
        offer.SmeClauseFlags.Reset();
    offerfile::ResetValuesOutsideTheirRange(offer.SmeClauseFlags, offer);
    offerfile::ResetValuesOutsideTheirRange(offer.Mandate);
}

}  // namespace

void CTavrin::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        StoreOffer(ar, *this);
    else
        LoadOffer(ar, *this);
}

void LoadOfferFile(const CString& path) {
    g_Offer.ResetAll();
    try {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        CArchive ar(&file, CArchive::load, kFilePiece);
        g_Offer.Serialize(ar);
    } catch (...) {
        g_Offer.ResetAll();
        throw;
    }
}

void SaveOfferFile(const CString& path) {
    // The offer is stored straight into the file layer's temporary file beside the offer, which
    // replaces the offer only once whole: a text the file cannot hold stops the save, and the
    // temporary file is taken away with the offer file as it was.
    record::StorableTextCheck check;
    CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    CArchive ar(&file, CArchive::store, kFilePiece);
    g_Offer.Serialize(ar);
    ar.Close();
    if (check.Refused()) {
        file.Abort();
        AfxMessageBox(check.Message(), MB_OK | MB_ICONWARNING);
        throw CUserException();
    }
    file.Close();
}
