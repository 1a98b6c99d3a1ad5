/*
 * Decides whether an offer may be printed, builds the warnings shown beside printing, and folds
 * the missing-data text for display. FindPrintStop runs a fixed table of numbered checks in order
 * over one Gate, which holds the input, the offer and the offer's approvals, and the first check
 * that returns a message gives the PrintStop. Checks share state, so their order matters: row 61
 * stores a finding in the Gate that rows 62 and 63 read, and row 28 writes the offer's reference
 * into the offer. The two warning builders collect 1-based site numbers into comma-separated
 * lists. FoldMissingDataText turns some line breaks into blanks and records where they were, and
 * RestoreLineBreaks uses that record to put them back.
 */
#include "app/shell/PrintGate.h"

#include <cctype>
#include <cmath>
#include <functional>

#include "document/DateHelpers.h"
#include "document/FixedTerm.h"
#include "document/FlagSet.h"
#include "document/Luhn.h"
#include "document/MoneyText.h"
#include "document/TextHelpers.h"
#include "engine/CEngedelyezes.h"
#include "engine/UnderwritingThresholds.h"
#include "platform/core/CommandLine.h"

namespace {

// Appended as the closing line to many row messages below, so each of them ends with the same
// not-printable sentence.
constexpr const char* kNotPrintable = "\nAjánlat/Kalkuláció nem nyomtatható.";
constexpr const char* kNotPrintableMisspelt = "\nAjánlat/kalkulcáció nem nyomtatható.";

// What the checks share while they run: the input, and the one finding that several rows read.
struct Gate {
    // The input the whole run reads, including the user's level, the saved offer and today's date.
    const PrintGateInput& in;
    // Row 28 writes the offer's reference through this reference, so the gate changes the offer it
    // checks.
    CTavrin& offer;
    // Bound in FindPrintStop to the offer's own Approvals, so approval queries and offer queries
    // see the same offer.
    CEngedelyezes& approvals;
    // What the approval-activity search over every cover found (row 61 searches, rows 61 to 63
    // each stop on their kinds of finding); 0 before the search and when it finds nothing.
    int anyCoverFinding = 0;

    // Any nonzero answer from GetApprovalGranted counts as granted.
    bool Granted(int id) const { return approvals.GetApprovalGranted(id) != 0; }
    // Bit 0 of ApprovalFlagsB. Rows 1, 3, 10 and 80 test it, and when it is set, rows 1 and 80
    // never stop.
    bool Printable() const { return (offer.ApprovalFlagsB & 1) != 0; }
    // Rows 11, 19 and 20 apply only when IsFixedTerm accepts the header's TermKind.
    bool FixedTerm() const { return IsFixedTerm(offer.Header.TermKind); }
    // Only GlassCoverKind 1 counts. Rows 3 and 71 apply only then.
    bool FirstLossGlass() const { return offer.Header.GlassCoverKind == 1; }
    // Reads the process command line rather than the input, so the same offer can pass or stop
    // depending on the switches the program was started with.
    bool HasSwitch(const char* name) const { return CommandLine::HasSwitch(name); }
};

// The format must hold exactly one integer conversion, since only one int is passed to Format.
CString Formatted(const CString& format, int value) {
    CString text;
    text.Format(format.GetString(), value);
    return text;
}

// Takes its text by value, so the caller's string keeps its blanks.
CString Trimmed(CString text) {
    TrimBoth(text);
    return text;
}

using Check = std::function<std::optional<CString>(Gate&)>;

// A check under the row number that its stop reports.
struct Row {
    // The number reported in the PrintStop and listed by ListPrintGateRows. The table's order, not
    // this number, decides which check runs first.
    int Number;
    // Returns the stop message, or nothing when the row passes.
    Check Run;
};

// A check that stops with a fixed message when its condition holds.
Check When(std::function<bool(Gate&)> condition, CString message) {
    // The condition and message are moved into the closure once, so every run of the row returns
    // the same fixed text.
    return [condition = std::move(condition), message = std::move(message)](Gate& g) -> std::optional<CString> {
        if (condition(g)) return message;
        return std::nullopt;
    };
}

// A check whose predicate reports a site or an activity number that the message names.
Check WhenNumber(std::function<int(Gate&)> number, CString format, bool stopsAboveZero = false) {
    // By default any nonzero value stops the row, so a finder returning -1 would stop it and print
    // "-1". With stopsAboveZero (rows 4, 8 and 9) only positive values stop, so -1 and 0 both
    // pass.
    return [number = std::move(number), format = std::move(format), stopsAboveZero](Gate& g) -> std::optional<CString> {
        const int n = number(g);
        if (stopsAboveZero ? n > 0 : n != 0) return Formatted(format, n);
        return std::nullopt;
    };
}

// The glass limit a KVX offer may choose on its own, by the annual premium.
bool KvxGlassLimitTooHigh(Gate& g) {
    // Applies only with the /kvx switch and first-loss glass. Any other offer passes this check.
    if (!g.HasSwitch("/kvx") || !g.FirstLossGlass()) return false;
    const ULONGLONG premium = g.offer.GetTotalAnnualPremium();
    // Looks up a minimum total annual premium for the chosen glass limit.
    const std::optional<ULONGLONG> minimum = KvxGlassLimitMinimumPremium(g.offer.Header.GlassLimitChoice);
    // When a minimum is known, the row stops if the premium is below it. For example, a premium of
    // 80,000 against a minimum of 100,000 stops. When no minimum exists for the choice, it stops
    // unless the printable flag is set.
    return minimum ? premium < *minimum : !g.Printable();
}

bool SolarInterruptionWithoutModule(Gate& g) {
    const CNaperomuUzemszunet& interruption = g.offer.Header.SolarInterruption;
    // Passes when either the interruption cover has no premium or no site carries a solar premium.
    if (interruption.GetPremium() == 0 || g.offer.SumSiteSolarPremiums() == 0) return false;
    // CoverKind 2 always passes, and any kind other than 1 or 2 stops. Kind 1 passes only if at
    // least one site in use has an ElectricalModule.
    if (interruption.CoverKind == 2) return false;
    if (interruption.CoverKind != 1) return true;
    for (int site = 0; site < g.offer.SitesInUse(); ++site)
        if (g.offer.Sites[site].Solar.ElectricalModule) return false;
    return true;
}

// Approvals changed since the last load or save, judged at the user's level.
bool ApprovalsChanged(Gate& g) {
    // Compares the current approval entries with those of the offer as last loaded or saved, at
    // the user's level. Any nonzero answer stops the row.
    return g.approvals.HasMissingApproval(g.approvals.GetEntries(), g.in.savedOffer.Approvals.GetEntries(),
                                          g.in.level) != 0;
}

// The offer number "532" + part 1 + part 2; a passing number gives the reference text.
std::optional<CString> OfferNumberCheck(Gate& g) {
    // An empty offer number passes row 28 without writing OfferReference. Row 29 is where a
    // missing number can stop.
    if (g.offer.OfferNumber.IsEmpty()) return std::nullopt;
    // Trimming happens after "532" is joined to the number and check digit, so only blanks at the
    // outer ends are removed. For example, "532" + "12345" + "6" gives the required 9 characters,
    // which must then pass the Luhn check.
    const CString number = Trimmed("532" + g.offer.OfferNumber + g.offer.OfferCheckDigit);
    if (number.GetLength() != 9 || !IsValidLuhnNumber(number)) return CString("Hibás a megadott ajánlatszám.");
    // On a pass, the Luhn check digit computed over the 9-character number is appended, giving a
    // 10-character OfferReference. This is written only when the gate reaches row 28.
    g.offer.OfferReference = number + CString(static_cast<char32_t>(U'0' + ComputeLuhnCheckDigit(number)));
    return std::nullopt;
}

bool GrantedPolicyGroup(Gate& g, int group) {
    // Both counts must be nonzero: at least one approval granted, and at least one approval in the
    // given group.
    return g.approvals.CountGrantedApprovals() != 0 && g.approvals.CountApprovalsInGroup(group) != 0;
}

// The limit text is parsed as a 64-bit integer, so large limits do not overflow an int.
std::int64_t VandalismLimit(const Gate& g) { return ParseInt(g.offer.Header.VandalismLimit); }

// The clause counts as chosen only when bit 14 of ClauseFlags is set and the parsed limit is
// nonzero.
bool VandalismChosen(const Gate& g) { return IsBitSet(g.offer.Header.ClauseFlags, 14) && VandalismLimit(g) != 0; }

// The activity a rule reported, in its message; nothing when the rule does not apply or its
// approval is granted.
Check RuleWithActivity(int rule, CString format) {
    return [rule, format = std::move(format)](Gate& g) -> std::optional<CString> {
        // GetTriggerDetail is read right after EvaluateRule of the same rule, so the number named
        // is what the approvals report after that evaluation.
        if (g.approvals.EvaluateRule(rule) && !g.Granted(rule)) return Formatted(format, g.approvals.GetTriggerDetail());
        return std::nullopt;
    };
}

// A predicate that reports an activity code, and the approval that lifts it.
Check ListedActivity(int (CTavrin::*find)(int*) const, std::function<bool(Gate&)> lifted, CString format) {
    return [find, lifted = std::move(lifted), format = std::move(format)](Gate& g) -> std::optional<CString> {
        // Starts at -1. The finder fills it through the pointer, and it is formatted only when the
        // finder answers nonzero and the lifting condition is false.
        int activity = -1;
        if ((g.offer.*find)(&activity) && !lifted(g)) return Formatted(format, activity);
        return std::nullopt;
    };
}

bool SpecialistDiscountsWithoutPrintTick(Gate& g) {
    // With the printable flag set, this check never stops.
    if (g.Printable()) return false;
    const int specialist = g.offer.CountSpecialistFlagBits();
    const int activity = g.offer.CountActivityFlagBits();
    // An offer with no specialist, activity or other flag bits passes.
    if (specialist + activity + g.offer.CountOtherFlagBits() == 0) return false;
    // Any specialist or activity bit, or bit 1 of ApprovalFlagsB, stops at once. Otherwise only
    // the listed bits of ApprovalFlagsA stop, and other bits of it pass.
    if (specialist != 0 || activity != 0 || (g.offer.ApprovalFlagsB & 2)) return true;
    for (int bit : {2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 22, 24, 29, 30, 31})
        if (IsBitSet(g.offer.ApprovalFlagsA, bit)) return true;
    return false;
}

std::optional<CString> QuantityDiscountTooHigh(Gate& g) {
    // Values up to 2 pass; only larger ones build the message.
    if (g.offer.GetDisallowedQuantityDiscount() <= 2) return std::nullopt;
    CString message;
    // A doubled percent sign prints one percent sign. The premium is widened to unsigned long long
    // to match %llu.
    message.Format("A mennyiségi engedmény mértéke a \"Telephelyek éves díja összesen\" bruttó díjtól függ,\n\n"
                   " 100.000 Ft-tól 15%%,\n 500.000 Ft-tól 20%%,\n 1.000.000 Ft-tól 25%% kedvezmény adható!\n\n"
                   "A jelenlegi díj: %llu Ft, a választott mennyiségi engedmény: %s.",
                   static_cast<unsigned long long>(g.offer.GetTotalAnnualPremium()),
                   CTavrin::GetQuantityDiscountText(g.offer.Header.QuantityDiscountChoice).GetString());
    return message;
}

const std::vector<Row>& Rows() {
    // These texts are built once, on the first call. Rows 39/40, 42/43, 44/45, 47/48 and 65/66
    // share them, so each pair stops with the same message.
    static const CString activityFire = CString("Az egyik megadott tevékenység \"tűz\" szempontjából 7-es veszélyosztályba tartozik.\n"
                                                "Az Ajánlat-tételhez ZIZ engedély szükséges, konzultáljon szakreferensével!") + kNotPrintable;
    static const CString totalSum = CString("A biztosítási összeg nem lehet több 400 MFt-nál.\n"
                                            "Az Ajánlat-tételhez ZIZ engedély szükséges, konzultáljon szakreferensével!") + kNotPrintable;
    static const CString movables = CString("Az ingóság biztosítási összeg nem lehet több 200 MFt-nál.\n"
                                            "Az Ajánlat-tételhez ZIZ engedély szükséges, konzultáljon szakreferensével!") + kNotPrintable;
    static const CString computers = CString("A számítógépek biztosítási összege nem lehet több 10 MFt-nál.") + kNotPrintable;
    static const CString turnover = CString("Figyelmeztetés: A felelősségbiztosításhoz ZIZ engedély szükséges az 1 milliárd feletti forgalom miatt!") + kNotPrintable;
    // Follows the activity line of productFor22 and productFor14, so the formatted code appears
    // before this text.
    static const CString lessorOnly = CString(" csak bérbeadói felelősségbiztosítás.\nAmennyiben csak bérbeadói kockázat szükséges, kérjük, "
                                              "hogy az ajánlat \"Záradékok\" rovatában válassza ki a \"Bérbeadói záradék\"-ot.") + kNotPrintable;
    // Carries the single integer conversion that RuleWithActivity fills with the reported
    // activity.
    static const CString productFor22 = "Termék/szolgáltatói felelősségbiztosítás nem köthető ZIZ-engedély nélkül\n"
                                        "a következő tevékenységi kódok esetén: %d\n" + lessorOnly;
    static const CString productFor14 = "Termék/szolgáltatói felelősségbiztosítás nem köthető ZIZ-engedély nélkül\n"
                                        "a következő tevékenységi kód esetén: %d\n" + lessorOnly;
    static const CString anyModule = CString("Szakreferensi engedély szükséges bármely modul kötéséhez\na következő tevékenységi kódok esetén:%d.") + kNotPrintable;
    static const CString burglary = CString("Betöréses lopás és rablás modul nem köthető ZIZ engedély nélkül\na következő tevékenységi kód esetén: %d.") + kNotPrintable;
    static const CString siteMisspelt = kNotPrintableMisspelt;
    static const CString oneAny = CString("Felelősségbiztosítás nem köthető ZIZ engedély nélkül\na következő tevékenységi kódok esetén:%d.") + kNotPrintable;

    // Checks run in this order and the first one that stops wins, so moving a row changes which
    // message a user sees when several conditions hold. Rows 62 and 63 must stay after row 61.
    static const std::vector<Row> rows = {
        {1, When([](Gate& g) {
            // An offer with neither flag word set, or with the printable flag set, passes.
            if ((g.offer.ApprovalFlagsA == 0 && g.offer.ApprovalFlagsB == 0) || g.Printable()) return false;
            // Offers loaded with a version from 1 to 9 pass. Version 0 is still checked.
            if (g.offer.LoadVersion != 0 && g.offer.LoadVersion < 10) return false;
            // Without /adm or /kvx the row stops. With either switch it stops only when
            // HasApprovalRelevantFlags answers nonzero.
            const bool switched = g.HasSwitch("/adm") || g.HasSwitch("/kvx");
            return !switched || g.offer.HasApprovalRelevantFlags() != 0;
        }, "A nyomtatáshoz ZIZ/szakreferensi engedély szükséges.")},
        {2, When([](Gate& g) { return g.in.level != UserMode::HeadOffice && g.offer.SumSiteSolarPremiums() != 0; },
             "Az ajánlat tartalmaz naperőmű biztosítást is, a nyomtatása ZIZ felhasználó által lehetséges.")},
        {3, When(KvxGlassLimitTooHigh, "Az első kockázati üvegbiztosítás limite túl magas.\nA nyomtatáshoz ZIZ engedély szükséges.")},
        {4, WhenNumber([](Gate& g) { return g.offer.FindSiteWithoutPropertyCover(); },
                   "Van olyan telephely (pl.: %d. sorszámú részletező), ahol az épület, berendezés, készlet, számítógép, "
                   "elber módozatok közül egyik sem kerül biztosításra.\nAjánlat/kalkulcáció nem nyomtatható.", true)},
        {5, When(SolarInterruptionWithoutModule,
             "A Naperőmű üzemszünetbiztosításához választott modul nem szerepel egyik telephelyi részletezőhöz tartozó "
             "Naperőmű biztosítás esetén sem.")},
        {6, When([](Gate& g) { return g.approvals.HasUngrantedBlockingApproval() != 0; },
             "Van olyan korlátozó feltétel, amely nem került feloldásra (lásd ZIZ), engedélyeztesse szakreferensével.")},
        {7, When(ApprovalsChanged, "Megváltoztak az engedélyek, az ajánlat nem nyomtatható.\nIsmételten engedélyeztesse szakreferensével.")},
        {8, WhenNumber([](Gate& g) { return g.offer.FindSiteBasicDeductibleAboveSum(); },
                   (CString("A(z) %d. sorszámú részletezőn az alap biztosítára vonatkozó önrész magasabb értékű, mint a "
                            "biztosítási összeg.") + siteMisspelt), true)},
        {9, WhenNumber([](Gate& g) { return g.offer.FindSiteBurglaryDeductibleAboveSum(); },
                   (CString("A(z) %d. sorszámú részletezőn a betöréses lopásra vonatkozó önrész magasabb értékű, mint a "
                            "biztosítási összeg.") + siteMisspelt), true)},
        {10, When([](Gate& g) { return !g.Printable() && g.approvals.CountApprovals() > 0; },
             "Hiányzik a nyomtatható \"pipa\"\n(lásd a ZIZ / Indoklás űrlapon)")},
        {11, When([](Gate& g) { return g.FixedTerm() && DaysBetweenDates(g.offer.Header.FixedTermStart, g.offer.Header.FixedTermEnd) > 365; },
             "Határozott időtartamú ajánlat hossza maximum 1 év lehet.")},
        {12, WhenNumber([](Gate& g) { return g.offer.HasWineryPremium() ? g.offer.FindSiteWineryAboveStock() : 0; },
                   "A(z) %d. sorszámú részletezőn a borászat biztosítási összege meghaladja a telephelyhez tartozó "
                   "\"Készletek, áruk\" biztosítási összegét.\nAjánlat/kalkulcáció nem nyomtatható.")},
        {13, WhenNumber([](Gate& g) { return g.offer.HasWineryPremium() ? g.offer.FindSiteWineryBelowMinimum() : 0; },
                   "A(z) %d. sorszámú részletezőn a borászat díja nem éri el a díjminimum értékét.\nAjánlat/kalkulcáció nem nyomtatható.")},
        {14, WhenNumber([](Gate& g) { return g.offer.HasWineryPremium() ? g.offer.FindSiteWineryWithoutBasic() : 0; },
                   "A(z) %d. sorszámú részletezőn a borászat kötési feltétele nem teljesül, hiányzik az alapfedezet.\n"
                   "Ajánlat/kalkulcáció nem nyomtatható.")},
        {15, WhenNumber([](Gate& g) {
            // Applies when either winery test holds. A granted approval 51 turns the finding into
            // 0, so the row passes.
            if (!g.offer.HasWineryPremium() && !g.offer.HasWinery1593Or1594()) return 0;
            return g.Granted(51) ? 0 : g.offer.FindSiteWineryLimitNeedsApproval();
        }, "A(z) %d. sorszámú részletezőn a borászat kártérítési limite meghaladja a felhasználói jogosultságot. "
           "(>= 20mFt kár/év)\nAjánlat/kalkuláció nem nyomtatható.")},
        {16, WhenNumber([](Gate& g) { return g.offer.HasWineryPremium() ? g.offer.FindSiteWineryLimitAboveStockShare() : 0; },
                   "A(z) %d. sorszámú részletezőn a borászat kártérítési limite meghaladja a készletérték 20%%-át.\n"
                   "Ajánlat/kalkulcáció nem nyomtatható.")},
        {17, When([](Gate& g) { return g.offer.Header.ProductLiabilityLimitChoice < 0 && !g.offer.Header.NoProductLiability; },
             "Ellenőrizze az ajánlati szintű adatoknál a termék/szolgáltatói felelősségbiztosításhoz tartozó kártérítési "
             "limit értékét\nvagy jelölje, ha nem kíván ilyen módozatot kötni.\nAjánlat/kalkulcáció nem nyomtatható.")},
        {18, When([](Gate& g) { return !g.Granted(39) && g.offer.GetBusinessPolicyDiscount() != 0; },
             "Üzletpolitikai engedmény került beállításra, de hiányzik a megfelelő ZIZ engedély.")},
        // a fixed term takes neither direct debit nor the three discounts
        {19, When([](Gate& g) {
            // Stops when PaymentMethod is 0 or any of the three discount choices is nonzero.
            const CAjanlat& h = g.offer.Header;
            return g.FixedTerm() && (h.PaymentMethod == 0 || h.SpecialistDiscountChoice != 0 || h.RiskDiscountChoice != 0 ||
                                     h.DirectDebitDiscountChoice != 0);
        }, "Határozott tartamú biztosítás esetén nem adható szakreferensi, kockázati és inkasszó engedmény, illetve a "
           "díjfizetés módja nem lehet inkasszó!")},
        {20, When([](Gate& g) {
            if (!g.FixedTerm()) return false;
            // m_dt holds days as a double, so multiplying a difference by 86400 gives seconds.
            const double start = g.offer.Header.FixedTermStart.m_dt, end = g.offer.Header.FixedTermEnd.m_dt;
            // The negated comparison also stops when either value is NaN. An end less than half a
            // second after the start stops too: a difference of 0.000004 days is about 0.35 s.
            return !(start < end) || std::fabs(end - start) * 86400.0 < 0.5;
        }, "A határozott tartamú biztosításhoz tartozó kezdő- és végidőpont megadása nem megfelelő!")},
        {21, When([](Gate& g) { return Trimmed(g.offer.BrokerName).IsEmpty() || Trimmed(g.offer.PartyName).IsEmpty(); },
             "A nyomtatáshoz a szerződő és a biztosításközvetítő nevének megadása kötelező (lásd Fedlap)!")},
        {22, WhenNumber([](Gate& g) { return g.offer.FindSiteWithoutActivityName(); },
                   "Hiányzik a tevékenység pontos megnevezése a(z) %d sorszámú részletezőn.")},
        {23, WhenNumber([](Gate& g) { return g.offer.FindSiteWithoutStreet(); }, "Hiányzik az utca megadása a(z) %d sorszámú részletezőn.")},
        {24, WhenNumber([](Gate& g) { return g.offer.FindSiteWithoutBuildingArea(); },
                   "Hiányosak az épületjellemzők a %d sorszámú részletezőn.\nAz épület területének megadása kötelező, ha köt "
                   "épületbiztosítást!")},
        {25, WhenNumber([](Gate& g) { return g.offer.FindSiteWithoutOccupancyAnswer(); },
                   "Hiányosak az épületjellemzők a %d sorszámú részletezőn.\nBetörés modul kötése esetén kötelező megadni, hogy "
                   "az épület állandóan lakott-e vagy sem!")},
        {26, When([](Gate& g) { return g.offer.FindSiteNotPermanentlyOccupied() != 0 && !g.Granted(2); },
             "Betörés modul kötése szakreferensi engedélyes nem állandóan lakott épület esetén.")},
        {27, When([](Gate& g) { return g.offer.Header.PaymentRule == 0; },
             "Nem rendelkezett a fizetési szabályról (első díjas/halasztott díjfizetésű).\nAjánlat/Kalkuláció nem nyomtatható.")},
        {28, OfferNumberCheck},
        {29, When([](Gate& g) {
            // Needs a granted approval, an approval in group 1 or 2, and an offer number that
            // IsOfferNumberValid rejects.
            return g.approvals.CountGrantedApprovals() != 0 &&
                   (g.approvals.CountApprovalsInGroup(1) != 0 || g.approvals.CountApprovalsInGroup(2) != 0) &&
                   !g.offer.IsOfferNumberValid();
        }, "Nem adott, vagy nem megfelelő az ajánlatszám.\nAjánlat/Kalkuláció nem nyomtatható.")},
        {30, When([](Gate& g) { return GrantedPolicyGroup(g, 1) && g.offer.OfferNumber.GetAt(0) != U'9'; },
             "Az ajánlatnál alkalmazott ZIZ engedélyek alapján a megadott kötvényszámnak \"5329\"-cel kell kezdődnie!")},
        {31, When([](Gate& g) {
            // Covers group 2 without group 1. Row 30 handles group 1, so an offer with both groups
            // is held to the '9' rule only.
            return g.approvals.CountGrantedApprovals() != 0 && g.approvals.CountApprovalsInGroup(1) == 0 &&
                   g.approvals.CountApprovalsInGroup(2) != 0 && g.offer.OfferNumber.GetAt(0) != U'6';
        }, "Az ajánlatnál alkalmazott ZIZ engedélyek alapján a megadott kötvényszámnak \"5326\"-tal kell kezdődnie!")},
        {32, When([](Gate& g) {
            // For a nonzero ContractKind, both a nonblank revision reason and bit 2 of ClauseFlags
            // are required.
            return g.offer.ContractKind != 0 &&
                   (Trimmed(g.offer.Header.RevisionReason).IsEmpty() || !IsBitSet(g.offer.Header.ClauseFlags, 2));
        }, "\"Az átdolgozás oka\" záradék (lásd ajánlati oldal záradék rovata!) kitöltése kötelező!")},
        {33, When([](Gate& g) {
            // Invalid dates on either side pass this row. It stops only when the start is on or
            // after the end.
            return g.offer.HasLoanBeneficiary && g.offer.LoanStartDate.GetStatus() == COleDateTime::valid &&
                   g.offer.LoanEndDate.GetStatus() == COleDateTime::valid &&
                   CompareDateTimes(g.offer.LoanStartDate, g.offer.LoanEndDate) >= 0;
        }, "A hitel lejáratának későbbinek kell lennie, mint a hitel kezdetének.")},
        {34, When([](Gate& g) { return g.offer.HasLoanBeneficiary && g.offer.LoanAmount == 0; },
             "Ha van hitelfedezeti kedvezményezett, akkor a hitel összegének nagyobbnak kell lennie nullánál.")},
        {35, When([](Gate& g) { return g.offer.HasIncompleteSite() != 0; },
             "Van olyan telephelyi részletező, ahol az irányítószám vagy a tevékenységi kód nem került megadásra.\n"
             "Kérem törölje a részletezőt vagy pótolja a hiányzó adatot.\nAjánlat/Kalkuláció nem nyomtatható.")},
        {36, When([](Gate& g) { return g.offer.CountCompleteSites() == 0; },
             "Legalább egy telephely esetében meg adni az irányítószámot és a tevékenységi kódot.\nAjánlat/Kalkuláció nem nyomtatható.")},
        // the vandalism clause; the limit in thousand forints, compared in 64 bits
        {37, When([](Gate& g) { return VandalismChosen(g) && !g.Granted(46) && !g.Granted(47); },
             "A vandalizmus záradék alkalmazása ZIZ/kiemelt szakreferesi engedélyhez kötött.")},
        {38, When([](Gate& g) {
            // Only the approval-46 route is limited here. With only 47 granted, row 37 passes and
            // this row does not apply.
            return VandalismChosen(g) && g.Granted(46) &&
                   IsVandalismLimitAbovePremium(VandalismLimit(g), g.offer.GetTotalAnnualPremium());
        }, "A vandalizmus záradék limite meghaladja a kiemelt szakreferensi jogosultságot.\nAjánlat/Kalkuláció nem nyomtatható.")},
        {39, When([](Gate& g) { return g.offer.IsFireClass7Activity(UserMode::HeadOffice) && !g.Granted(17); }, activityFire)},
        {40, When([](Gate& g) { return g.offer.IsFireClass7Activity(UserMode::SeniorSpecialist) && !g.Granted(12); }, activityFire)},
        {41, When([](Gate& g) { return g.offer.IsCashOnlyOffer() != 0; }, "Csak készpénz vagyontárgy esetén az Ajánlat/Kalkuláció nem nyomtatható.")},
        {42, When([](Gate& g) { return g.offer.IsTotalSumOverAuthority(UserMode::SeniorSpecialist) && !g.Granted(15); }, totalSum)},
        {43, When([](Gate& g) { return g.offer.IsTotalSumOverAuthority(UserMode::HeadOffice) && !g.Granted(23); }, totalSum)},
        {44, When([](Gate& g) { return g.offer.IsMovablesSumOverAuthority(UserMode::HeadOffice) && !g.Granted(24); }, movables)},
        {45, When([](Gate& g) { return g.offer.IsMovablesSumOverAuthority(UserMode::SeniorSpecialist) && !g.Granted(16); }, movables)},
        {46, When([](Gate& g) { return g.offer.IsElectricalSumOverLimit() && !g.Granted(25); },
             CString("Az elektromos berendezések biztosítási összege nem lehet több 100 MFt-nál.") + kNotPrintable)},
        {47, When([](Gate& g) { return g.offer.IsComputerSumOverAuthority(UserMode::HeadOffice) && !g.Granted(28); }, computers)},
        {48, When([](Gate& g) { return g.offer.IsComputerSumOverAuthority(UserMode::Specialist) && !g.Granted(7); }, computers)},
        {49, When([](Gate& g) { return g.offer.GetInstalmentBelowMinimum() != 0; },
             "A fizetési gyakoriság szerinti díjrészlet nem lehet kevesebb, mint 5 000 Ft! Kérjük, szíveskedjen módosítani "
             "a fizetési ütemet félévesre vagy évesre!")},
        {50, ListedActivity(&CTavrin::FindGeneralLiabilityApprovalActivity,
                       [](Gate& g) { return g.Granted(20) || !(g.offer.HasActivity(4030) || g.offer.HasActivity(4100)); },
                       "Felelősségbiztosítás (általános, munkáltatói, termék/szolgáltatói egyaránt) ZIZ-engedélyes (Tev.kód %d), "
                       "ajánlat/díjkalkuláció nem nyomtatható!\nKérjük, konzultáljon szakreferensével!")},
        {51, ListedActivity(&CTavrin::FindGeneralLiabilityApprovalActivity,
                       [](Gate& g) { return g.Granted(20) || g.offer.HasActivity(4030) || g.offer.HasActivity(4100); },
                       "Munkáltatói, termék/szolgáltatói és tanulók felelősségbiztosítása nem köthető általános "
                       "felelősségbiztosítás nélkül.\n(Kivétel a tanulói felelősség a következő tevékenységi kód esetében: %d)\n"
                       "Ajánlat/Kalkuláció nem nyomtatható.")},
        {52, When([](Gate& g) { return g.offer.HasEmployerLiabilityWithoutGeneral() != 0; },
             CString("Munkáltatói felelősségbiztosítás nem köthető általános felelősségbiztosítás nélkül.") + kNotPrintable)},
        {53, [](Gate& g) -> std::optional<CString> {
            // Filled by the call below but not used in the message, which names the activity code
            // directly.
            int activity = -1;
            const bool blocked = g.offer.IsProductLiabilityBlockedFor0000(&activity) != 0;
            // Stops only when product liability is not declined, has a premium under kind 2, and
            // approval 22 is not granted.
            if (blocked && !g.offer.Header.NoProductLiability && g.offer.GetLiabilityPremium(2) != 0 && !g.Granted(22))
                return CString("Termék/szolgáltatói felelősségbiztosítás tevékenységi kód 0000 esetén nem köthető.") + kNotPrintable;
            return std::nullopt;
        }},
        {54, RuleWithActivity(22, productFor22)},
        {55, RuleWithActivity(14, productFor14)},
        {56, RuleWithActivity(1, anyModule)},
        {57, ListedActivity(&CTavrin::FindGeneralLiabilityListedActivity, [](Gate& g) { return g.Granted(20); },
                       "Általános felelősségbiztosítás nem köthető ZIZ engedély nélkül\na következő tevékenységi kód esetén:%d.")},
        {58, ListedActivity(&CTavrin::FindEmployerLiabilityListedActivity, [](Gate& g) { return g.Granted(21); },
                       "Munkáltatói felelősségbiztosítás nem köthető ZIZ engedély nélkül\na következő tevékenységi kód esetén:%d.")},
        {59, ListedActivity(&CTavrin::FindProductLiabilityListedActivity, [](Gate& g) { return g.Granted(22) || g.Granted(53); },
                       "Termék/szolgáltató felelősségbiztosítás nem köthető\nZIZ/kiemelt szakreferensi engedély nélkül\na "
                       "következő tevékenységi kód esetén: %d.")},
        {60, [](Gate& g) -> std::optional<CString> {
            // Short-circuits: when rule 13 stops, rule 19 is not evaluated, so the trigger detail
            // read next follows whichever evaluation ran last.
            const bool stops = (g.approvals.EvaluateRule(13) && !g.Granted(13)) || (g.approvals.EvaluateRule(19) && !g.Granted(19));
            if (stops) return Formatted(burglary, g.approvals.GetTriggerDetail());
            return std::nullopt;
        }},
        {61, [](Gate& g) -> std::optional<CString> {
            // Same -1 start as ListedActivity. It is formatted only for findings 2 and 35.
            int activity = -1;
            // Stored before any test, so rows 62 and 63 see this finding even when this row passes
            // because approval 20 is granted.
            g.anyCoverFinding = g.offer.FindApprovalActivityAnyCover(&activity);
            // Findings 36 and 37 pass here and are left to rows 62 and 63. Any other value passes
            // all three rows.
            if ((g.anyCoverFinding == 2 || g.anyCoverFinding == 35) && !g.Granted(20)) return Formatted(oneAny, activity);
            return std::nullopt;
        }},
        {62, When([](Gate& g) { return g.anyCoverFinding == 36 && !g.Granted(21); },
             CString("A 6512 tevékenységi kód esetén általános felelősségbiztosítás nem köthető ZIZ engedély nélkül!") + kNotPrintable)},
        {63, When([](Gate& g) { return g.anyCoverFinding == 37 && !g.Granted(22); },
             CString("A 6512 tevékenységi kód esetén termék felelősségbiztosítás nem köthető ZIZ engedély nélkül!") + kNotPrintable)},
        {64, When([](Gate& g) { return g.approvals.EvaluateRule(18) && !g.Granted(18); },
             CString("Alap/Kibővített fedezet nem köthető ZIZ engedély nélkül\na következő tevékenységi kód esetén: 6512.") + kNotPrintable)},
        {65, When([](Gate& g) { return g.offer.IsTurnoverOverAuthority(UserMode::HeadOffice) && !g.Granted(34); }, turnover)},
        {66, When([](Gate& g) { return g.offer.IsTurnoverOverAuthority(UserMode::Specialist) && !g.Granted(10); }, turnover)},
        {67, When([](Gate& g) {
            // Passes the offer together with its turnover and product-liability limit choice.
            return IsFuneralProductLimitTooLow(g.offer, g.offer.Header.Turnover, g.offer.Header.ProductLiabilityLimitChoice);
        }, CString("10 millió Ft-nál magasabb árbevétel esetén a kártérítési limit nem lehet kisebb az 5/15-ös limitpárnál.") + kNotPrintable)},
        {68, When([](Gate& g) { return !g.offer.AllElectricalEquipmentWithinAge() && !g.Granted(26); },
             CString("Figyelmeztetés: 5 évesnél idősebb elektromos berendezésre nem köthető ajánlat.") + kNotPrintable)},
        {69, When([](Gate& g) { return g.offer.IsComputerAgeOverAuthority(UserMode::Specialist) && !g.Granted(8); },
             CString("Figyelmeztetés: 3 évesnél idősebb, számítógépre nem köthető ajánlat.") + kNotPrintable)},
        {70, When([](Gate& g) { return g.offer.IsComputerAgeOverAuthority(UserMode::HeadOffice) && !g.Granted(29); },
             CString("Figyelmeztetés: 5 évesnél idősebb számítógépre nem köthető ajánlat.") + kNotPrintable)},
        {71, When([](Gate& g) {
            // A negative choice, or one at or beyond the count of first-risk choices, counts as
            // unset. The row applies only to first-loss glass.
            const int choice = g.offer.Header.GlassLimitChoice;
            return g.FirstLossGlass() && (choice < 0 || choice >= CTelephely::GetFirstRiskChoiceCount());
        }, "Nem került beállításra a kockázati üvegbiztosítás limitje.\n(lásd az ajánlati adatoknál)")},
        {72, When([](Gate& g) { return g.offer.IsCourierRobberySumOverLimit() && !g.Granted(31); },
             CString("A küldöttrablás biztosítási összege nem lehet több 2 MFt-nál.") + kNotPrintable)},
        {73, When([](Gate& g) { return g.offer.IsTransitSumOverLimit() && !g.Granted(33); },
             CString("A szállítmánybiztosítás biztosítási összege nem lehet több 5 MFt-nál.") + kNotPrintable)},
        {74, When([](Gate& g) { return g.offer.IsInterruptionLimitOverLimit() && !g.Granted(32); },
             CString("Az üzemszünetbiztosításnál a kártérítési limit összege nem lehet több 100 MFt-nál.") + kNotPrintable)},
        {75, When([](Gate& g) { return g.offer.IsLiabilityLimitAboveGeneral() != 0; },
             CString("Az általános felelősség limiténél nem lehet magasabb a munkáltatói/termék limit értéke.") + kNotPrintable)},
        // the three site findings below report a 0-based site index, -1 for none
        {76, WhenNumber([](Gate& g) { return g.offer.FindSiteWithComputerSumTooLow() + 1; },
                   "A %d. sorszámú részletezőn a számítógépek biztosítási összege nem éri el a szükséges 50.001 Ft-ot")},
        {77, WhenNumber([](Gate& g) { return g.offer.FindSiteSolarSumTooLow() + 1; },
                   "A %d. sorszámú részletezőn a naperőmű biztosítási összege nem éri el a szükséges 10.000.000 Ft minimumot.\n"
                   "Az ajánlat nem nyomtatható.")},
        {78, WhenNumber([](Gate& g) { return g.offer.FindSiteSolarPremiumTooLow() + 1; },
                   "A %d. sorszámú részletezőn a naperőmű biztosítás díja nem éri el a minimális 50.000 Ft díjminimumot.\n"
                   "Az ajánlat nem nyomtatható.")},
        {79, [](Gate& g) -> std::optional<CString> {
            // Filled with the site list text only when ListFloodZoneSites answers true.
            CString sites;
            // No flood-zone sites, or approval 4 granted, passes.
            if (!g.offer.ListFloodZoneSites(sites) || g.Granted(4)) return std::nullopt;
            CString message;
            message.Format("Árvíz kockázat csak szakreferensi engedéllyel köthető a(z) %s telephelyen! Kérjük, konzultáljon "
                           "szakreferensével, vagy válassza az árvíz kizárása záradékot az érintett részletezőn!",
                           sites.GetString());
            // The list is placed as text through %s, so a list of any length fits.
            return message;
        }},
        {80, When(SpecialistDiscountsWithoutPrintTick, "ZIZ/szakreferensi engedmények kerültek megadásra, de a nyomtatás nem került engedélyezésre!")},
        {81, When([](Gate& g) { return g.offer.IsQuantityDiscountNotAllowed() != 0; },
             "5%-nál magasabb mennyiségi engedmény csak akkor adható, ha \"Telephelyek éves díja összesen\" bruttó díj "
             "meghaladja a 100.000 Ft-ot.")},
        {82, QuantityDiscountTooHigh},
        {83, When([](Gate& g) { return g.offer.Header.PaymentMethod != 0 && g.offer.Header.PaymentFrequency == 0; },
             "Havi díjfizetés csak inkasszó fizetési mód esetén választható!")},
        {84, When([](Gate& g) {
            // Choices of 0 or below pass, and so does choice 2.
            const int choice = g.offer.Header.PriorityTradeDiscountChoice;
            // Any other choice needs every site to qualify or bit 28 of ApprovalFlagsA set.
            return choice > 0 && choice != 2 && !g.offer.AllSitesArePriorityTrades() && !IsBitSet(g.offer.ApprovalFlagsA, 28);
        }, "Nem mindegyik részletezőn teljesül a kiemelt szakmák engedmény alkalmazhatósága!")},
        {85, When([](Gate& g) {
            // A zero liability premium passes.
            const ULONGLONG liability = g.offer.GetLiabilityPremiumTotal();
            // When the liability premium makes up the whole annual premium, the row stops unless
            // /adm is given.
            return !g.HasSwitch("/adm") && liability != 0 && liability == g.offer.GetTotalAnnualPremium();
        }, "Felelősségbiztosítás önmagában nem köthető!")},
        {86, When([](Gate& g) { return g.offer.TariffDiscountExceedsCap() && !g.Granted(41); },
             "Az engedmények összessége nagyobb, mint 55%. Ajánlat/Kalkuláció nem nyomtatható!")},
        {87, When([](Gate& g) { return g.offer.ContractKind == 1 && Trimmed(g.offer.RevisedPolicyNumber).IsEmpty(); },
             "Átdolgozás esetén az előző kötvényszám(ok) megadása kötelező!")},
        // cover starts at the earliest at midnight after the day of printing
        {88, When([](Gate& g) {
            // One day is added to the input's today rather than the clock, so tests can fix the
            // date.
            const COleDateTime tomorrow = g.in.today + COleDateTimeSpan(1, 0, 0, 0);
            // Checked only when CoverStartKnown. For example, a start on day D stops when today is
            // D, and passes when it falls on D+1 or later.
            return g.offer.CoverStartKnown && g.offer.CoverStartDate < tomorrow;
        }, "A kockázatviselés kezdete nem megfelelő: a biztosítási védelem legkorábban a nyomtatást követő nap 0. órájával "
           "léphet életbe!")},
    };
    // The same static table is returned on every call.
    return rows;
}

}  // namespace

std::optional<PrintStop> FindPrintStop(const PrintGateInput& input) {
    // A fresh Gate for each call, so anyCoverFinding starts at 0 and no finding carries over from
    // an earlier run.
    Gate gate{input, input.offer, input.offer.Approvals};
    // Rows after the first stop never run, so side effects such as OfferReference and
    // anyCoverFinding happen only for the rows reached.
    for (const Row& row : Rows())
        if (std::optional<CString> message = row.Run(gate)) return PrintStop{row.Number, *message};
    return std::nullopt;
}

// The row numbers in the order the checks run.
std::vector<int> ListPrintGateRows() {
    std::vector<int> numbers;
    for (const Row& row : Rows()) numbers.push_back(row.Number);
    return numbers;
}

// ---- Warnings ----

namespace {

// The comma and blank go only between items, so a list of one item has no separator.
void AppendItem(CString& list, const CString& item) {
    if (!list.IsEmpty()) list += ", ";
    list += item;
}

}  // namespace

// Each entry in the list is 1-based, either "site." or "site/building.".
CString BuildUnderinsuranceWarning(const CTavrin& offer) {
    // An offer with no possibly underinsured item gets no warning text at all.
    if (offer.CountPossiblyUnderinsured() == 0) return CString();
    CString list;
    for (int site = 0; site < offer.SitesInUse(); ++site) {
        const CTelephely& s = offer.Sites[site];
        if (s.SeveralBuildings) {
            // Walks no further than both BuildingCount and the building table allow. For example,
            // a count of 5 with 3 rows reads only 3.
            const int count = std::min<int>(s.BuildingCount, static_cast<int>(s.Buildings.size()));
            for (int b = 0; b < count; ++b) {
                // Each building is judged together with its site.
                if (!s.Buildings[b].IsPossiblyUnderinsured(s)) continue;
                CString item;
                // For example, the first building of the second site gives "2/1.".
                item.Format("%d/%d.", site + 1, b + 1);
                AppendItem(list, item);
            }
        } else if (s.IsPossiblyUnderinsured()) {
            CString item;
            item.Format("%d.", site + 1);
            AppendItem(list, item);
        }
    }
    CString message;
    message.Format("Lehetséges, hogy a %s sorszámú részletezőn (vagy a részletezőhöz tartozó \"Több épület\" táblázatban) az "
                   "épület alul van biztosítva!\nKérjük, hívja fel erre a szerződő figyelmét (záradék)!",
                   list.GetString());
    return message;
}

// Fills four separate lists of 1-based site numbers, one for each kind of asset.
CString BuildAssetsWithoutSumWarning(const CTavrin& offer) {
    CString buildings, machinery, stock, cash;
    for (int site = 0; site < offer.SitesInUse(); ++site) {
        const CTelephely& s = offer.Sites[site];
        CString item;
        item.Format("%d.", site + 1);
        // A site joins a list only when both its own and its foreign sums are zero. Cash has a
        // single sum.
        if (s.BuildingOwn == 0 && s.BuildingForeign == 0) AppendItem(buildings, item);
        if (s.MachineryOwn == 0 && s.MachineryForeign == 0) AppendItem(machinery, item);
        if (s.StockOwn == 0 && s.StockForeign == 0) AppendItem(stock, item);
        if (s.CashSum == 0) AppendItem(cash, item);
    }
    CString text;
    if (!buildings.IsEmpty()) text += "\népület a(z) " + buildings + " részletezőn;";
    if (!machinery.IsEmpty()) text += "\ngépek, berendezések a(z) " + machinery + " részletezőn;";
    if (!stock.IsEmpty()) text += "\nkészletek, áruk a(z) " + stock + " részletezőn;";
    if (!cash.IsEmpty()) text += "\nkészpénz a(z) " + cash + " részletezőn;";
    // When every site has every sum, the empty text is returned and no warning is shown.
    if (text.IsEmpty()) return text;
    return "Az alábbi vagyontárgyakra nem adott meg biztosítási összeget:\n" + text;
}

// ---- The missing-data text ----

namespace {

// A neighbour of a line break that lets it fold: an ASCII letter, digit, punctuation or blank.
bool Plain(unsigned char c) { return c < 128 && (std::isalnum(c) || std::ispunct(c) || c == ' '); }

}  // namespace

// Turns each line break between two plain ASCII characters into a blank and records its character
// position. Breaks next to another break, or next to a non-ASCII character, stay as they are.
FoldedText FoldMissingDataText(const CString& partyName, const CString& offerNumber, const CString& list) {
    FoldedText folded;
    CString header;
    header.Format("\nSzerződő neve: %s\n", partyName.GetString());
    CString number;
    number.Format("\nAjánlatszám: %s\n", offerNumber.GetString());
    header += number;
    // The header's length is reported so the caller can tell where the list begins.
    folded.headerLength = header.GetLength();
    // Folding works on UTF-8 bytes, while positions are counted in characters.
    std::string text = (header + list).Utf8();
    // A break is one byte in UTF-8 and so is the blank it becomes: positions are counted in
    // characters while walking the bytes.
    int character = 0;
    // Every byte not of the form 10xxxxxx starts a character, and only those advance the count.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A break at the first or last byte is never folded, so the header's opening break always
        // stays. A break followed by another break stays too, since a break is not Plain.
        const bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (text[i] == '\n' && i > 0 && i + 1 < text.size() && Plain(static_cast<unsigned char>(text[i - 1])) &&
            Plain(static_cast<unsigned char>(text[i + 1]))) {
            // For example, "ab\ncd" folds the break at character 2 into a blank and records 2.
            text[i] = ' ';
            // The count is taken before this byte is counted, so the position is the index of the
            // break character itself.
            folded.foldedBreaks.push_back(character);
        }
        if (lead) ++character;
    }
    // The folded text has the same number of characters as the original, since each break became a
    // single blank.
    folded.text = CString(std::move(text));
    return folded;
}

// Restores breaks from the positions recorded by FoldMissingDataText, walking the given text
// character by character.
CString RestoreLineBreaks(const FoldedText& folded, const CString& text) {
    std::string bytes = text.Utf8();
    std::size_t next = 0;
    int character = 0;
    // Stops once every recorded position has been used. Positions were recorded in increasing
    // order, so one forward pass is enough.
    for (std::size_t i = 0; i < bytes.size() && next < folded.foldedBreaks.size(); ++i) {
        // Continuation bytes are skipped, so the count matches the one used when folding.
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80) continue;
        if (character == folded.foldedBreaks[next]) {
            // Only a blank at a recorded position becomes a break again. If the text was edited
            // and another character stands there, it is kept and the position is still used up.
            if (bytes[i] == ' ') bytes[i] = '\n';
            ++next;
        }
        ++character;
    }
    return CString(std::move(bytes));
}
