// The rule of every item an offer file stores: a pass of the writer lists the items in file order,
// and each is given the rule the load's check keeps it by (the lists of OfferFileLists.h, walked as
// the check walks them, and the load's further steps), or the reason why any value suits it.
#include <limits>
#include <unordered_map>
#include <vector>

#include "document/CTavrin.h"
#include "document/OfferFileLists.h"
#include "document/OfferFileSteps.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CFile.h"

namespace {

using namespace offerfile::lists;


// The values a number keeps at the load: a choice's first and last item, an amount's 0 and
// largest, a multiplier's 0 and 999, a class rate its class's.
struct Range {
    double lowest = 0;
    double highest = 0;
};

// What the multiplier dialog takes.
constexpr Range kMultiplierRange{0, 999};
// A number no page shows, kept finite.
constexpr Range kFiniteRange{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

struct RuleOf {
    offerfile::ItemRule rule;
    int site;
    CString name;
    CString field;
    const char* reason = nullptr;
    Range range;
};

// The rule of each item by its address in the offer.
class ItemRules {
public:
    // Keys are addresses, so a second Add for the same item overwrites the first and the last rule
    // added wins. Each item must stay at the same address from the store that lists it until the
    // lookup.
    void Add(const void* address, offerfile::ItemRule rule, int site, const CString& name, const CString& field = {},
             const char* reason = nullptr, Range range = {}) {
        m_rules[address] = {rule, site, name, field, reason, range};
    }
    // Overload for items with a range and no reason: it forwards with a null reason, and the field
    // follows the range.
    void Add(const void* address, offerfile::ItemRule rule, int site, const CString& name, Range range,
             const CString& field = {}) {
        Add(address, rule, site, name, field, nullptr, range);
    }
    // The returned pointer points into the map and stays valid only while this ItemRules lives and
    // gets no further Add.
    const RuleOf* Find(const void* address) const {
        const auto found = m_rules.find(address);
        return found == m_rules.end() ? nullptr : &found->second;
    }

    // The rules of the members a record's lists keep in range, as the load's check keeps them: a
    // visitor of the walks over every list.
    template <class Record, class... Members>
    void operator()(Record& record, const std::tuple<ChoiceList<Members>...>& lists, const Place& place,
                    const Path& path) {
        // The path's text prefixes every member name, so a member of the first site reads as
        // "Sites[0]." followed by its code.
        const CString within = path.Text();
        // std::apply unpacks the tuple of lists, and the fold adds them in tuple order, which is
        // the order the check walks them.
        std::apply([&](const auto&... list) { (AddList(record, list, within, place), ...); }, lists);
    }

    // The members of a record that any value suits.
    template <class Record, class... Members>
    void AddAnyValues(Record& record, const std::tuple<AnyValueOf<Members>...>& lists, const CString& within, int site) {
        // Every element of each list gets AnyValue with that list's reason and the default range
        // of 0 to 0, since no range applies.
        std::apply(
            [&](const auto&... list) {
                const auto add = [&](const auto& one) {
                    // members(record) yields a span of ints, so only int members can be listed
                    // here; each element of the span is one stored item.
                    const std::span<int> members = one.members(record);
                    for (size_t row = 0; row < members.size(); ++row)
                        Add(&members[row], offerfile::ItemRule::AnyValue, site, MemberName(within, one.members.code, row, members.size()),
                            {}, one.reason);
                };
                (add(list), ...);
            },
            lists);
    }

    // A member with one element keeps its bare name, and a member with several gets a row index.
    // For example, within "Sites[0].", code "Foo", rows 3 and row 1 give "Sites[0].Foo[1]".
    static CString MemberName(const CString& within, const char* code, size_t row, size_t rows) {
        CString name = within + code;
        if (rows > 1) name.AppendFormat("[%d]", static_cast<int>(row));
        return name;
    }

private:
    template <class Record, class List>
    void AddList(Record& record, const List& list, const CString& within, const Place& place) {
        const std::span<int> members = list.members(record);
        for (size_t row = 0; row < members.size(); ++row) {
            const CString name = MemberName(within, list.members.code, row, members.size());
            // The list's first and last items become the range, so a choice keeps any value from
            // first to last inclusive.
            const Range range{static_cast<double>(list.first), static_cast<double>(list.last)};
            // A Tick list takes the list's own name as its field, or an empty one when it has
            // none. Other kinds take the field FieldName builds from the row, the row count and
            // the place.
            if (list.kind == ValueKind::Tick)
                Add(&members[row], offerfile::ItemRule::Tick, place.site, name, range, list.name ? list.name : "");
            else
                Add(&members[row], offerfile::ItemRule::Named, place.site, name, range,
                    FieldName(list.name, row, members.size(), place));
        }
    }

    std::unordered_map<const void*, RuleOf> m_rules;
};

// Formats one int into the pattern. For example, ("Sites[%d].", 0) gives "Sites[0].".
CString Within(const char* format, int number) {
    CString within;
    within.Format(format, number);
    return within;
}

// A record's sums, named on the site sheet or, for a row of a dialog, with its button.
template <class Record>
void AddPropertySumRules(ItemRules& rules, Record& record, const CString& within, int site,
                         const char* button = nullptr) {
    // kPropertySums<Record> holds member pointers, one per column, and each sum may run from 0 to
    // kMaxAmount. With a button, the field is the column's name on that dialog; without one, it is
    // the bare column name.
    for (size_t column = 0; column < kPropertySums<Record>.size(); ++column)
        rules.Add(&(record.*kPropertySums<Record>[column]), offerfile::ItemRule::Named, site,
                  within + Within("PropertySum[%d]", static_cast<int>(column)), Range{0, kMaxAmount},
                  button ? FieldOn(button, kPropertySumNames[column]) : CString(kPropertySumNames[column]));
}

void AddSiteRules(ItemRules& rules, CTelephely& site, int siteNumber) {
    using offerfile::ItemRule;
    // siteNumber counts from 1 while the path counts from 0, so site 1 is named "Sites[0].".
    const CString within = Within("Sites[%d].", siteNumber - 1);
    // The walks call back into rules through its operator(), one list at a time.
    ForEachSiteSheetList(site, siteNumber, rules);
    ForEachSiteRecordList(site, siteNumber, rules);
    rules.AddAnyValues(site, kSiteAnyValues, within, siteNumber);
    AddPropertySumRules(rules, site, within, siteNumber);
    for (size_t kind = 0; kind < site.HazardClass.size(); ++kind) {
        // A hazard class keeps any value from 0 to the last class of its kind, kLastClass[kind].
        rules.Add(&site.HazardClass[kind], ItemRule::Named, siteNumber, within + Within("HazardClass[%d]", static_cast<int>(kind)),
                  Range{0, static_cast<double>(kLastClass[kind])}, HazardField("Veszélyosztály", kind));
        // The liability's rate is shown and priced nowhere: it is taken to its class's without a word.
        const double rate = CTavrin::GetClassRate(static_cast<int>(kind), site.HazardClass[kind]);
        // The rate is looked up from the class as stored now, so its range is that one value. A
        // rate that differs from its class's rate lies outside the range.
        rules.Add(&site.ClassRate[kind], kind == HazardLiability ? ItemRule::Unseen : ItemRule::Named, siteNumber,
                  within + Within("ClassRate[%d]", static_cast<int>(kind)), Range{rate, rate}, HazardField("Díjtétel", kind));
    }
    for (size_t slot = 0; slot < site.Multiplier.size(); ++slot) {
        const CString name = within + Within("Multiplier[%d]", static_cast<int>(slot));
        // Slots past the named ones are Unseen but still keep the dialog's range of 0 to 999.
        if (slot < kSiteMultiplierNames.size())
            rules.Add(&site.Multiplier[slot], ItemRule::Named, siteNumber, name, kMultiplierRange, kSiteMultiplierNames[slot]);
        else
            rules.Add(&site.Multiplier[slot], ItemRule::Unseen, siteNumber, name, kMultiplierRange);
    }
    rules.Add(&site.Winery.PremiumFactor, ItemRule::Named, siteNumber, within + "Winery.PremiumFactor", kMultiplierRange,
              MultiplierName(ModuleWinery));
    rules.Add(&site.Solar.PremiumFactor, ItemRule::Named, siteNumber, within + "Solar.PremiumFactor", kMultiplierRange,
              MultiplierName(ModuleSolar));
    // The only rule for this value is that it stays finite.
    rules.Add(&site.Solar.ReservedDouble, ItemRule::Unseen, siteNumber, within + "Solar.ReservedDouble", kFiniteRange);
    // Layout items carry no range, so they report 0 to 0.
    rules.Add(&site.BuildingCount, ItemRule::Layout, siteNumber, within + "BuildingCount");
    for (size_t index = 0; index < site.Buildings.size(); ++index) {
        CKiterjesztett& building = site.Buildings[index];
        const CString buildingWithin = within + Within("Buildings[%d].", static_cast<int>(index));
        // A listed building's Number is pinned to PlaceNumber(index). A building past the listed
        // ones gets only its any-value members. Every building's sums are named on the
        // further-buildings dialog.
        if (index < ListedBuildings(site).size())
            rules.Add(&building.Number, ItemRule::Named, siteNumber, buildingWithin + "Number",
                      Range{static_cast<double>(PlaceNumber(index)), static_cast<double>(PlaceNumber(index))},
                      FieldName(kBuildingNumberField, 0, 1, InDialog(siteNumber, kFurtherBuildings, PlaceNumber(index))));
        else
            rules.AddAnyValues(building, kBuildingAnyValues, buildingWithin, siteNumber);
        AddPropertySumRules(rules, building, buildingWithin, siteNumber, kFurtherBuildings.button);
    }
    for (size_t row = 0; row < site.EquipmentTable.Rows.size(); ++row)
        rules.AddAnyValues(site.EquipmentTable.Rows[row], kTableRowAnyValues,
                           within + Within("EquipmentTable.Rows[%d].", static_cast<int>(row)), siteNumber);
    for (size_t row = 0; row < site.ComputerTable.Rows.size(); ++row) {
        const CString rowWithin = within + Within("ComputerTable.Rows[%d].", static_cast<int>(row));
        rules.AddAnyValues(site.ComputerTable.Rows[row], kTableRowAnyValues, rowWithin, siteNumber);
        // Both lists are applied to the same row. Where a member appears in both, the computer
        // list's reason wins, because Add overwrites.
        rules.AddAnyValues(site.ComputerTable.Rows[row], kComputerRowAnyValues, rowWithin, siteNumber);
    }
    for (size_t row = 0; row < site.BaseDataTable.Rows.size(); ++row) {
        BaseDataRow& baseRow = site.BaseDataTable.Rows[row];
        const CString rowWithin = within + Within("BaseDataTable.Rows[%d].", static_cast<int>(row));
        rules.AddAnyValues(baseRow, kBaseDataRowAnyValues, rowWithin, siteNumber);
        // The sums of a base-data row are named with the button of kBaseDataRows.
        AddPropertySumRules(rules, baseRow, rowWithin, siteNumber, kBaseDataRows.button);
    }
}

// The rule of every item the check or the list of values that any value suits knows, for the
// offer as it stands.
ItemRules RulesOf(CTavrin& offer) {
    using offerfile::ItemRule;
    ItemRules rules;
    // Site 0 marks offer-level items, as opposed to the site numbers from 1 that AddSiteRules
    // uses.
    rules.Add(&offer.SiteCount, ItemRule::Layout, 0, "SiteCount");
    ForEachOfferList(offer, rules);
    rules.AddAnyValues(offer, kOfferAnyValues, "", 0);
    CAjanlat& header = offer.Header;
    rules.AddAnyValues(header, kHeaderAnyValues, "Header.", 0);
    for (size_t slot = 0; slot < CAjanlat::Multipliers.size(); ++slot) {
        const CString name = Within("Header.Multipliers[%d]", static_cast<int>(slot));
        // Shown multipliers are numbered as modules from kFirstOfferModule. For example, slot 2 is
        // named after module kFirstOfferModule + 2 on the offer tab.
        if (slot < kShownOfferMultipliers)
            rules.Add(&(header.*CAjanlat::Multipliers[slot]), ItemRule::Named, 0, name, kMultiplierRange,
                      FieldOn(kOfferTab, MultiplierName(kFirstOfferModule + static_cast<int>(slot))));
        else
            rules.Add(&(header.*CAjanlat::Multipliers[slot]), ItemRule::Unseen, 0, name, kMultiplierRange);
    }
    // Only sites up to SitesInUse get rules here. Any stored item of a later site falls to the
    // defaults of ListStoredItems.
    for (int index = 0; index < offer.SitesInUse(); ++index) AddSiteRules(rules, offer.Sites[index], index + 1);
    for (size_t index = 0; index < offer.Approvals.GetEntries().size(); ++index) {
        ApprovalEntry& entry = offer.Approvals.GetEntries()[index];
        const CString within = Within("Approvals[%d].", static_cast<int>(index));
        rules.AddAnyValues(entry, kApprovalEntryAnyValues, within, 0);
        rules.Add(&entry.ReservedValue, ItemRule::Unseen, 0, within + "ReservedValue", kFiniteRange);
    }
    // The payer's boxes are items 1 and 3; 2 ticks none.
    rules.Add(&offer.MandatePayerChoice, ItemRule::Named, 0, "MandatePayerChoice", Range{0, 3},
              FieldOn(kMandateDialog, kOfferPayerField));
    // Takes the same 0 to 3 range as the mirrored choice above it, named on the mandate's own
    // payer field.
    rules.Add(&offer.Mandate.PayerChoice, ItemRule::Named, 0, "Mandate.PayerChoice", Range{0, 3},
              FieldOn(kMandateDialog, kMandatePayerField));
    ForEachMandateList(offer.Mandate, rules);
    rules.AddAnyValues(offer.Mandate, kMandateAnyValues, "Mandate.", 0);
    rules.Add(&offer.Mandate.SpareAmount1, ItemRule::Unseen, 0, "Mandate.SpareAmount1", kFiniteRange);
    rules.Add(&offer.Mandate.SpareAmount2, ItemRule::Unseen, 0, "Mandate.SpareAmount2", kFiniteRange);
    ForEachSmeClauseList(offer.SmeClauseFlags, rules);
    // These Adds come after ForEachSmeClauseList, so they replace whatever rule the list gave
    // these three flags.
    for (int flag : {CKKVZaradek::kLaptopFlag, CKKVZaradek::kPrescriptionFlag, CKKVZaradek::kShoppingCentreFlag})
        rules.Add(&offer.SmeClauseFlags.Flags[static_cast<size_t>(flag)], ItemRule::AnyValue, 0,
                  Within("SmeClauseFlags.Flags[%d]", flag), {}, "follows the sites, as the load sets it");
    return rules;
}

}  // namespace

namespace offerfile {

std::vector<StoredItem> ListStoredItems(CTavrin& offer) {
    record::StoredItemRecorder recorder;
    {
        // The store's bytes are dropped when this block ends; only recorder.Items() is used
        // afterwards.
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        offer.Serialize(ar);
        // Close flushes the archive into the memory file. Closing must happen before the block
        // destroys ar and then file, in reverse order of declaration.
        ar.Close();
    }
    // The rules are built from the same offer after the store, so the addresses they hold match
    // the ones the recorder saw.
    const ItemRules rules = RulesOf(offer);
    std::vector<StoredItem> items;
    items.reserve(recorder.Items().size());
    // Carries the name of the last matched item, to place items no rule names.
    CString lastNamed = "the file's start";
    for (const record::StoredItemRecorder::Item& stored : recorder.Items()) {
        StoredItem& item = items.emplace_back();
        item.kind = stored.kind;
        item.address = const_cast<void*>(stored.address);
        // The placeholder stays only when no rule matches. For example, an unmatched item after
        // "Header.Multipliers[0]" is called "an item after Header.Multipliers[0]".
        item.name = "an item after " + lastNamed;
        if (const RuleOf* rule = rules.Find(stored.address)) {
            lastNamed = rule->name;
            item.rule = rule->rule;
            item.site = rule->site;
            item.name = rule->name;
            item.field = rule->field;
            item.reason = rule->reason;
            item.lowest = rule->range.lowest;
            item.highest = rule->range.highest;
        } else if (stored.kind == record::StoredKind::Text || stored.kind == record::StoredKind::Date) {
            item.rule = ItemRule::AnyValue;
            item.reason = stored.kind == record::StoredKind::Text ? kAnyText : kAnyDate;
        }
    }
    return items;
}
}  // namespace offerfile
