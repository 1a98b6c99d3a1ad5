// Texts of the offer for printing and for the print dialog: the proposed output file name, the
// offer number and its check, the start of cover, the head-office remarks, the old vandalism limit
// texts and the winery class.
#include <algorithm>
#include <array>

#include "document/CBoraszat.h"
#include "document/CTavrin.h"
#include "document/FileHelpers.h"
#include "document/FixedTerm.h"
#include "document/FlagSet.h"
#include "document/Luhn.h"
#include "document/ProgramGlobals.h"
#include "document/TableAt.h"
#include "engine/TariffTables.h"
#include "engine/PageValues.h"

// ---- Output file name ----

// The name a new offer has until it is saved under another.
static constexpr const char* kNewOfferFileName = "Corvalinde1.tvd";

// The position of the last folder separator of a path; -1 when there is none.
static int LastFolderSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

// A new offer's output is named after its contracting party; without a party name, like a saved
// offer's, after the offer's own file name.
CString CTavrin::MakeOutputFileName(const CString& path, const CString& suffix) const {
    const CString party = AsFileName(PartyName);
    if (!party.IsEmpty() && path.Find(kNewOfferFileName) > 0) {
        const int separator = LastFolderSeparator(path);
        if (separator == 0) return path;
        return path.Left(separator + 1) + party + suffix;
    }
    CString lower = path;
    lower.MakeLower();
    int cut = lower.Find(".tvd");
    if (cut <= 0) cut = lower.Find(".dmv");
    return (cut > 0 ? path.Left(cut) : path) + suffix;
}

// ---- Offer number ----

static constexpr const char* kOfferNumberPrefix = "532";
static constexpr int kOfferNumberLength = 9;

const CString& CTavrin::FormatOfferNumber() const {
    g_FieldTextBuffer = kOfferNumberPrefix + OfferNumber + OfferCheckDigit;
    return g_FieldTextBuffer;
}

int CTavrin::IsOfferNumberValid() const {
    CString number = kOfferNumberPrefix + OfferNumber + OfferCheckDigit;
    number.Trim(" ");
    return number.GetLength() == kOfferNumberLength && IsValidLuhnNumber(number) ? 1 : 0;
}

// ---- Start of cover ----

static CString CompactDate(const COleDateTime& date) {
    CString text;
    text.Format("%4d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

CString CTavrin::FormatCoverStartDate() const {
    if (IsFixedTerm(HeaderOf(*this).TermKind) && HeaderOf(*this).FixedTermStart.GetStatus() == COleDateTime::valid)
        return CompactDate(HeaderOf(*this).FixedTermStart);
    if (CoverStartKnown && CoverStartDate.GetStatus() == COleDateTime::valid) return CompactDate(CoverStartDate);
    return CString();
}

// ---- Head-office remarks ----

enum RemarkBit { kFreeRemark = 0, kDiscountRemark = 4, kInspectionRemark = 6 };

// The fixed sentences by remark bit; the discount and inspection sentences take a value.
static constexpr std::array<const char*, 7> kRemarkSentences = {
    "",
    "A biztosítás megköthető a mellékelt fájl szerinti tartalommal, a hiányzó adatok kitöltése után.",
    "Kizárólag díjkalkuláció kiajánlása végett a mellékelt fájl visszatölthető és kinyomtatható.",
    "Ajánlat csak valamennyi telephely / épület ismerete illetve kockázat-elbírálása, a biztosítási összegek "
    "telephelyenként / épületenként történő megadása, valamint a kártörténet ismertetése után adható ki.",
    "",
    "A részletes számítógép listát kérjük csatolni az ajánlat mellé.",
    "",
};
static constexpr int kRemarkOrder[] = {1, 2, 3, 4, 5, 6, 0};

void CTavrin::BuildHeadOfficeRemarks(CString& text) const {
    for (int bit : kRemarkOrder) {
        if (!IsBitSet(RemarkFlags, bit)) continue;
        CString sentence = TableAt(kRemarkSentences, bit);
        if (bit == kFreeRemark) {
            sentence = RemarkText;
        } else if (bit == kDiscountRemark) {
            // A discount choice outside the list offers no discount: the sentence is left out.
            const int percent = static_cast<int>(GetProfessionalDiscountChoice(RemarkDiscountChoice));
            if (percent == 0) continue;
            sentence.Format("Ha szükséges, még %d%% szakmai engedmény adható.", percent);
        } else if (bit == kInspectionRemark) {
            sentence = "Szakreferensi helyszíni szemle és kockázat-elbírálás a(z) " + InspectionSiteNumbers +
                       " sorszámú részletező(kö)n felvett épület(ek)/telephely(ek) esetében szükséges.";
        }
        if (!text.IsEmpty()) text += "\r\n";
        text += sentence;
    }
}

// ---- Texts of older files and of the winery cover ----

// The vandalism limits (thousand forints) that files before version 68 stored as a choice.
static constexpr std::array<const char*, 4> kLegacyVandalismLimits = {"-", "100", "150", "200"};

CString CTavrin::GetLegacyText(int index) { return TableAt(kLegacyVandalismLimits, index); }

CString CTavrin::GetWineryClassText() const {
    int largest = 0;
    for (int index = 0; index < SitesInUse(); ++index) {
        const CTelephely& site = Sites[static_cast<size_t>(index)];
        if (!CBoraszat::IsWineryActivity(site.ActivityIndex)) continue;
        CBoraszat winery = site.Winery;  // the premium may move the copy's minimum factor
        if (winery.GetPremium() != 0) largest = std::max(largest, winery.LimitIndex);
    }
    // The limits are thousands of forints, as the columns and sums around them: the eFt text.
    return largest > 0 ? CBoraszat::GetLimitText(largest) : CString();
}
