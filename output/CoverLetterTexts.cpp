/*
 * Builds the rows of a cover letter's coverage table from an offer. Each insurance branch that has
 * a premium, or extended cover on any site, adds a labelled row of fixed description lines. Every
 * line carries its printed line count, so a caller can size the table through
 * CoverRow::PrintedLines. Descriptions in two parts are joined by the caller's line break. Helpers
 * also give the common valuation wording and tell whether a cover-letter remark exists.
 */
#include "output/CoverLetterTexts.h"

#include "document/CTavrin.h"
#include "document/TextHelpers.h"

namespace {

// A cover's line of the table: sub-label (none for a row without sub-rows), description in up
// to two parts joined by the document's line break, and its lines on paper.
struct LineText {
    // Empty for rows without sub-rows, such as every entry of Row's callers except glass, transit
    // and liability.
    const char* subLabel;
    const char* description;
    const char* continuation;  // after the line break; null for a description in one part
    // Set by hand to match the text's length on paper; it must be updated whenever a description
    // changes.
    int printedLines;
};

CoverLine Line(const LineText& text, const char* lineBreak) {
    CString description = text.description;
    // Only two-part descriptions get the caller's line break; a null continuation adds nothing.
    if (text.continuation) description += CString(lineBreak) + text.continuation;
    return {text.subLabel, description, text.printedLines};
}

CoverRow Row(const char* label, std::initializer_list<LineText> lines, const char* lineBreak) {
    // Left at the third member's default, while LiabilityRow sets it to true.
    CoverRow row{label, {}};
    for (const LineText& line : lines) row.lines.push_back(Line(line, lineBreak));
    return row;
}

const LineText kBasicCover{"", "tűz, villámcsapás, robbanás, összeroppanás, légi jármű lezuhanása", nullptr, 1};
const LineText kExtendedCover{
    "",
    "vihar, felhőszakadás, jégverés, hónyomás, árvíz, földrengés, sziklaomlás, kőomlás,  földcsuszamlás, lavina, "
    "ismeretlen építmény vagy üreg beomlása, vezetékesvíz-",
    "károk, tűzoltó berendezés kilyukadása, technológiai csővezeték törése, idegen jármű  beleütközése, elektromos "
    "áram okozta tűz, füst és hő kiáramlása, villámcsapás másodlagos hatása, idegen tárgyak rádőlése",
    6};
const LineText kBurglary{"", "betöréses lopás, rablás, rongálás", nullptr, 1};
const LineText kEquipment{
    "",
    "kezelési hiba, ügyetlenség, gondatlanság, elektromos energia közvetlen hatásai, külső események mechanikus "
    "hatásai, bármilyen folyadék vagy nedvesség,",
    "betöréses lopás és rablás, valamint az alap- és kibővített fedezetben biztosított  események", 4};
const LineText kItemisedGlass{"tételes", "a biztosított üvegek törése vagy repedése", nullptr, 1};
const LineText kFirstLossGlass{"első kockázatra",
                               "üvegezések, fóliák, tükrök, napkollektorok, fényáteresztők, stb. törése, repedése a  "
                               "kártérítési limit erejéig, biztosítási évente",
                               nullptr, 2};
const LineText kCourierRobbery{"",
                               "a biztosított vagy annak megbízottja, pénztári küldötte(i) ellen irányult rablás a  "
                               "pénzszállítás útvonalán és idejében",
                               nullptr, 2};
const LineText kInterruption{"",
                             "a gazdasági tevékenység tűz, villámcsapás, robbanás, összeroppanás, légi jármű  "
                             "lezuhanása, vezetékesvíz-károk illetve tűzoltó berendezés kilyukadása miatt "
                             "bekövetkező kényszerű szüneteltetése",
                             nullptr, 3};
// This description holds its own CRLF, independent of the caller's line break.
const LineText kTransitBasic{"alapfedezet",
                             "tűz, villámcsapás, robbanás, vihar, jégverés, felhőszakadás,\r\nföldcsuszamlás, "
                             "földomlás, kőomlás, a szállítóeszközt ért baleset, hidak vagy más építmények  beomlása",
                             nullptr, 3};
const LineText kTransitLoading{"be- és kirakodás", "be- és kirakodás közben keletkezett sérülés, törés", nullptr, 1};
const LineText kTransitRobbery{"rablás, lopás",
                               "rablás, a lezárt gépjárműből való lopás, valamint a teljes szállítmánynak a  "
                               "szállítóeszközzel együtt való eltulajdonítása",
                               nullptr, 2};

// By liability kind: general, employer's, product and service, pupils'.
const LineText kLiabilityLines[] = {
    {"általános/bérlői",
     "szerződésen kívül okozott személyi sérüléses és tárgyrongálási károk, valamint bérlő  által a bérbeadónak "
     "okozott károk, környezetszennyezési károk",
     nullptr, 2},
    {"munkáltatói", "a biztosítottal munkaviszonyban álló személyeket ért munkabaleset", nullptr, 1},
    {"termék és szolgáltatói/bérbeadói",
     "a gyártott vagy forgalmazott termék hibájából illetve a szolgáltató hibás teljesítéséből  eredő személyi "
     "sérüléses és tárgyrongálási károk, valamint bérbeadó által a bérlőnek okozott károk",
     nullptr, 3},
    {"tanulói", "a tanulók által illetve a tanulóknak okozott személyi sérüléses és tárgyrongálási károk", nullptr, 2},
};

CoverRow TransitRow(const CAjanlat& header, const char* lineBreak) {
    CoverRow row = Row("Szállítmány", {kTransitBasic}, lineBreak);
    // The base line always comes first, followed by the loading and robbery lines in that order,
    // each only when its header flag is set.
    if (header.TransitLoading) row.lines.push_back(Line(kTransitLoading, lineBreak));
    if (header.TransitTheft) row.lines.push_back(Line(kTransitRobbery, lineBreak));
    return row;
}

CoverRow LiabilityRow(const CTavrin& offer, const char* lineBreak) {
    CoverRow row{"Felelősség", {}, true};
    // The kind indexes kLiabilityLines, so only the four listed kinds exist, and the lines follow
    // their order.
    for (int kind = 0; kind < 4; ++kind) {
        if (offer.GetLiabilityPremium(kind) != 0) row.lines.push_back(Line(kLiabilityLines[kind], lineBreak));
    }
    return row;
}

}  // namespace

int CoverRow::PrintedLines() const {
    // For example, a transit row with all three lines totals 3 + 1 + 2 = 6.
    int total = 0;
    for (const CoverLine& line : lines) total += line.printedLines;
    return total;
}

std::vector<CoverRow> CoverageRows(const CTavrin& offer, const char* lineBreak) {
    const CAjanlat& header = offer.Header;
    // Rows come in a fixed order, and the result is empty when no branch has a premium.
    std::vector<CoverRow> rows;
    if (offer.SumSitePropertyPremiums() != 0) rows.push_back(Row("Alapfedezet", {kBasicCover}, lineBreak));
    if (offer.CountExtendedCoverSites() != 0) rows.push_back(Row("Kibővített fedezet", {kExtendedCover}, lineBreak));
    if (offer.SumSiteBurglaryPremiums() != 0) rows.push_back(Row("Betöréses lopás és rablás", {kBurglary}, lineBreak));
    if (offer.GetEquipmentPremium() != 0) {
        rows.push_back(Row("Elektomos berendezések és számítógépek", {kEquipment}, lineBreak));
    }
    // The glass premium depends on the cover kind and limit choice; a non-zero kind selects the
    // first-loss text, zero the itemised one.
    if (offer.GetGlassPremium(header.GlassCoverKind, header.GlassLimitChoice) != 0) {
        rows.push_back(Row("Üveg", {header.GlassCoverKind ? kFirstLossGlass : kItemisedGlass}, lineBreak));
    }
    if (offer.GetCourierRobberyPremium() != 0) rows.push_back(Row("Küldöttrablás", {kCourierRobbery}, lineBreak));
    if (offer.GetInterruptionPremium() != 0) rows.push_back(Row("Üzemszünet", {kInterruption}, lineBreak));
    if (offer.GetTransitPremium() != 0) rows.push_back(TransitRow(header, lineBreak));
    if (offer.GetLiabilityPremiumTotal() != 0) rows.push_back(LiabilityRow(offer, lineBreak));
    return rows;
}

CString CommonValuationText(const CTavrin& offer, int machinery) {
    constexpr int kLastCommonBasis = 2;  // 3: the sites differ
    const int basis = offer.GetCommonValuationBasis(machinery);
    // Bases 0 to 2 have their own text; for example, basis 3 means the sites differ and gives the
    // fixed wording instead.
    return basis <= kLastCommonBasis ? CTavrin::GetValuationBasisText(basis) : CString("telephelyenként eltérő");
}

// True unless IsBlankText judges the remark blank.
bool HasCoverLetterRemark(const CTavrin& offer) { return !IsBlankText(offer.CoverLetterRemark); }
