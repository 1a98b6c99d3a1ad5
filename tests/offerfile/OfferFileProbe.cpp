#include "tests/offerfile/OfferFileProbe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "output/CFormTemplate.h"
#include "output/TemplateFieldProviders.h"
#include "output/TemplateTexts.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Resources.h"

namespace probe {

namespace {

// Refusals show their message; here nobody reads it.
class SilentMessageBoxes : public MessageBoxService {
public:
    int Show(const CString&, UINT) override { return IDOK; }
};

constexpr const char* kModes[] = {"", "/kvx", "/adm"};

std::vector<BYTE> StoreCurrentOffer() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    g_Offer.Serialize(ar);
    ar.Close();
    return file.Detach();
}

void ReadCurrentOffer(const BYTE* data, size_t size) {
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    g_Offer.Serialize(ar);
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "offer file probe: %s\n", what);
    std::abort();
}

void ReadBackAsOwnFile(const std::vector<BYTE>& bytes) {
    g_FileOrigin = FileOrigin::OwnFile;
    g_Offer.ResetAll();
    try {
        ReadCurrentOffer(bytes.data(), bytes.size());
    } catch (const CException&) {
        Fail("a written offer does not read back");
    }
}

// A read offer, written and read back as an own file, is an offer that the program writes and
// reads back unchanged, byte for byte. (The first write may still differ from the second: it
// carries what the read of an older file keeps, such as the old discount bits.)
void CheckWrittenOfferReadsBack() {
    ReadBackAsOwnFile(StoreCurrentOffer());
    const std::vector<BYTE> written = StoreCurrentOffer();
    auto stored = std::make_unique<CTavrin>();
    stored->CopyFrom(g_Offer);
    ReadBackAsOwnFile(written);
    stored->LoadVersion = g_Offer.LoadVersion;
    if (g_Offer.DiffersFrom(*stored)) Fail("a written offer reads back as another offer");
    if (StoreCurrentOffer() != written) Fail("a written offer is written again as other bytes");
}

// The numbered fields of a form template, as its texts name them ("$89XXX"); read once.
const std::vector<int>& FieldsOf(int templateId) {
    static std::map<int, std::vector<int>> known;
    auto found = known.find(templateId);
    if (found != known.end()) return found->second;
    std::vector<int>& fields = known[templateId];
    const std::span<const BYTE> bytes = FindRcData(static_cast<UINT>(templateId));
    const auto form = CFormTemplate::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (form) {
        for (const FormDraw& draw : form->Draws())
            if (draw.kind == FormDrawKind::Text && draw.text.Find(U'$') >= 0) fields.push_back(FieldNumber(draw.text));
    }
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return fields;
}

// The forms printed once per site, and those that also stand in the cover sheet (site -1).
bool IsSiteForm(int id) {
    for (int site : {107, 108, 126, 127, 131, 138, 140, 141, 171, 1934})
        if (id == site) return true;
    return false;
}

bool IsCoverSheetClauseForm(int id) { return id == 131 || id == 1934 || id == 1945; }

// The page arguments a document gives: a page of its own, and the first, a middle and a far page of
// a list, a copy or a clause sheet, in both variants.
struct PageArguments {
    int sub, count, pageIndex, variant;
};
constexpr PageArguments kPageArguments[] = {{-1, -1, 0, 1}, {0, 1, 0, 1}, {1, 3, 1, 1}, {2, 3, 2, 2}, {19, 20, 5, 2}};

// What the program does with an offer once it is read: prices it, lists its approvals and missing
// data, and asks every field of every printed form for its text. Each must finish cleanly (the
// sanitizers watch every step) whatever the file held.
void PriceAndPrintOffer() {
    g_Offer.GetTotalAnnualPremium();
    g_Offer.GetDiscountedAnnualPremium();
    g_Offer.GetFixedTermPremium();
    g_Offer.Approvals.RefreshRequiredApprovals();
    g_Offer.Approvals.HasUngrantedBlockingApproval();
    g_Offer.HasPrintableApprovals();
    CString missing;
    g_Offer.BuildMissingDataText(missing, 1);
    for (const TemplateFieldProviderEntry& entry : g_TemplateFieldProviderTable) {
        std::vector<int> sites = {0};
        if (IsSiteForm(entry.templateId))
            for (int site = 1; site < g_Offer.SitesInUse(); ++site) sites.push_back(site);
        if (IsCoverSheetClauseForm(entry.templateId)) sites.push_back(-1);
        for (int field : FieldsOf(entry.templateId))
            for (int site : sites)
                for (const PageArguments& page : kPageArguments)
                    entry.provider(g_Offer, FieldQuery{entry.templateId, field, site, page.pageIndex, page.sub,
                                                       page.count, page.variant});
    }
}

}  // namespace

void ReadAnyOfferFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    SilentMessageBoxes boxes;
    ScopedService<MessageBoxService> quiet(boxes);
    g_FileOrigin = (data[0] & 1) ? FileOrigin::PredecessorFile : FileOrigin::OwnFile;
    CommandLine::Set("corvalinde", kModes[(data[0] >> 1) % 3]);
    g_Offer.ResetAll();
    try {
        ReadCurrentOffer(data + 1, size - 1);
    } catch (const CException&) {
        g_Offer.ResetAll();  // as the load command does
        return;
    }
    PriceAndPrintOffer();
    CheckWrittenOfferReadsBack();
}

}  // namespace probe
