// The texts the user typed that the printed forms cannot hold whole. A text its box cannot hold at
// the form's size prints smaller, and one too long even for that is cut with "…"; the missing-data
// report names each text still cut before printing: its tab and field as the user reads them, and
// how much of it stands on the paper.
//
// The boxes are found from what the forms print: every page the offer's documents print is walked,
// every text field on it asked for its text as the renderer asks for it, and a field whose text
// holds a typed text is measured as the renderer sets it. A text is named once, under the field
// where it was typed, with the fewest of its characters any of its boxes shows.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/CEquipmentTable.h"
#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "engine/SiteSums.h"
#include "output/COfferFormSource.h"
#include "output/CPrintPage.h"
#include "output/ClauseBoxes.h"
#include "output/PdfDocumentBuilders.h"
#include "output/RenderTemplatePdf.h"
#include "output/TemplateFieldProviders.h"
#include "output/TemplateTexts.h"
#include "platform/core/Resources.h"

namespace {

// A text field of the offer the user types in, and the tab and field it is named by.
struct TypedField {
    const char* tab;
    const char* caption;
    CString CTavrin::*member;
    bool copies = false;  // the field may hold another field's text: that one is named instead
};

const TypedField kOfferTexts[] = {
    {"Fedlap", "Szerződő neve", &CTavrin::PartyName},
    {"Fedlap", "Biztosításközvetítő neve", &CTavrin::BrokerName},
    {"Fedlap", "Címzett", &CTavrin::AddresseeName, true},
    {"Fedlap", "Fax", &CTavrin::AddresseeFax},
    {"Fedlap", "Tisztelt", &CTavrin::SalutationName, true},
    {"Általános adatok", "Biztosításközvetítő kódja", &CTavrin::BrokerCode},
    {"Általános adatok", "Szervezeti egység neve", &CTavrin::OrgUnitName},
    {"Általános adatok", "előző kötvényszám", &CTavrin::RevisedPolicyNumber},
    {"Általános adatok", "Szerződő – Telefon", &CTavrin::PartyPhone},
    {"Általános adatok", "Szerződő – eMail", &CTavrin::PartyEmail},
    {"Általános adatok", "Szerződő – Utca", &CTavrin::PartyStreet, true},
    {"Általános adatok", "Szerződő – Számlavezető pénzintézet neve", &CTavrin::PartyBankName},
    {"Általános adatok", "Levelezési cím – Név/cégnév", &CTavrin::MailingName},
    {"Általános adatok", "Levelezési cím – Telefonszám", &CTavrin::MailingPhone},
    {"Általános adatok", "Levelezési cím – Utca", &CTavrin::MailingStreet},
    {"Általános adatok", "Eljáró személy – Név", &CTavrin::RepresentativeName},
    {"Általános adatok", "Eljáró személy – Telefon", &CTavrin::RepresentativePhone},
    {"Általános adatok", "Eljáró személy – eMail", &CTavrin::RepresentativeEmail},
    {"Általános adatok", "Eljáró személy – Születési hely", &CTavrin::RepresentativeBirthPlace},
    {"Általános adatok", "Eljáró személy – Beosztás", &CTavrin::RepresentativePosition},
    {"Általános adatok", "Biztosított – Név/cégnév", &CTavrin::InsuredName},
    {"Általános adatok", "Biztosított – Telefon", &CTavrin::InsuredPhone},
    {"Általános adatok", "Biztosított – eMail", &CTavrin::InsuredEmail},
    {"Általános adatok", "Biztosított – Utca", &CTavrin::InsuredStreet},
    {"Általános adatok", "Biztosított – Számlavezető pénzintézet neve", &CTavrin::InsuredBankName},
    {"Általános adatok", "A biztosító neve (1. sor)", &CTavrin::PreviousInsurer1},
    {"Általános adatok", "Kötvényszám (1. sor)", &CTavrin::PreviousPolicyNumber1},
    {"Általános adatok", "A biztosító neve (2. sor)", &CTavrin::PreviousInsurer2},
    {"Általános adatok", "Kötvényszám (2. sor)", &CTavrin::PreviousPolicyNumber2},
    {"Általános adatok", "Kár jellege (1. sor)", &CTavrin::ClaimNature1},
    {"Általános adatok", "Kár jellege (2. sor)", &CTavrin::ClaimNature2},
    {"Általános adatok", "Kár jellege (3. sor)", &CTavrin::ClaimNature3},
    {"Általános adatok", "Hitelnyújtó neve", &CTavrin::LenderName},
    {"Általános adatok", "Hitelnyújtó címe", &CTavrin::LenderAddress},
    {"Általános adatok", "Hitelszerződés száma", &CTavrin::LoanContractNumber},
};

// A text field of a part of the offer (its header, its mandate) and the field it is named by.
template <typename Record>
struct RecordField {
    const char* caption;
    CString Record::*member;
};

// The texts typed on the offer's tab ("Ajánlat"): the transit vehicles and the mandate.
const RecordField<CAjanlat> kHeaderTexts[] = {
    {"Szállítóeszköz megnevezése (1. sor)", &CAjanlat::TransitVehicleName1},
    {"Rendszám (1. sor)", &CAjanlat::TransitVehiclePlate1},
    {"Szállítóeszköz megnevezése (2. sor)", &CAjanlat::TransitVehicleName2},
    {"Rendszám (2. sor)", &CAjanlat::TransitVehiclePlate2},
    {"Szállítóeszköz megnevezése (3. sor)", &CAjanlat::TransitVehicleName3},
    {"Rendszám (3. sor)", &CAjanlat::TransitVehiclePlate3},
};
const RecordField<CInkasszo> kMandateTexts[] = {
    {"Számlatulajdonos adatai – Név", &CInkasszo::HolderName},
    {"Pénzintézet adatai – Név", &CInkasszo::BankName},
    {"Kelt – Helység", &CInkasszo::SignedAt},
};

// A typed text as the forms print it (without the blanks and line breaks that end it), the tab and
// field it is named by, and the fewest of its characters a box shows.
struct TypedText {
    size_t tab;           // of the tabs' names
    const char* caption;
    int row = 0;          // the row of a table or of a site's rows, 1-based; 0 for none
    int building = 0;     // the further building's number; 0 for none
    std::string_view printed;  // UTF-8, as the field texts hold it: of the offer's own text
    size_t length = 0;    // in characters
    bool copies = false;
    size_t fewestShown = SIZE_MAX;
    size_t same = 0;  // the first typed text of the same characters, which the search finds for both
    bool named = true;  // false for a copy of a text named under its own field
};

// A text of fewer bytes than this fits any box a typed text prints in; it is not looked for.
constexpr size_t kShortestSought = 4;

std::string_view PrintedBytes(const CString& text) {
    const std::string_view bytes = text.Utf8();
    const size_t last = bytes.find_last_not_of(" \r\n");
    return bytes.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

uint32_t FirstBytes(std::string_view text, size_t at) {
    uint32_t bytes = 0;
    std::memcpy(&bytes, text.data() + at, sizeof bytes);
    return bytes;
}

// Where a typed text may begin or end in a printed text: at its ends, and beside a blank, a line
// break or a mark (the "2. " before a building's name, the " (" after the party's name). The bytes
// of a letter beyond ASCII are none of these.
constexpr std::array<bool, 256> kBoundaries = [] {
    std::array<bool, 256> boundaries{};
    for (int code = 0; code < 0x80; ++code)
        boundaries[static_cast<size_t>(code)] =
            !((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'));
    return boundaries;
}();

bool IsBoundary(char byte) { return kBoundaries[static_cast<unsigned char>(byte)]; }

// The offer's typed texts, and where to find them fast in a printed text: each stretch of it between
// two boundaries is looked up among them.
class TypedTexts {
public:
    explicit TypedTexts(const CTavrin& offer) {
        for (const TypedField& field : kOfferTexts) Add(Tab(field.tab), field.caption, offer.*field.member, field.copies);
        const size_t header = Tab("Ajánlat"), mandate = Tab("Ajánlat – Inkasszó");
        for (const auto& field : kHeaderTexts) Add(header, field.caption, offer.Header.*field.member);
        for (const auto& field : kMandateTexts) Add(mandate, field.caption, offer.Mandate.*field.member);
        for (int index = 0; index < offer.SitesInUse(); ++index) AddSite(offer.Sites[static_cast<size_t>(index)], index);
        Index();
        for (auto& [start, lengths] : m_lengthsByStart) {
            std::sort(lengths.begin(), lengths.end());
            lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
        }
    }

    // The tab and field a text is named by, as the user reads them.
    CString NameOf(const TypedText& typed) const {
        CString name = m_tabs[typed.tab] + " – " + typed.caption;
        if (typed.building != 0) name += " (a(z) " + IntToString(typed.building) + ". további épület)";
        if (typed.row != 0) name += " (" + IntToString(typed.row) + ". sor)";
        return name;
    }

    // Each typed text the printed text holds, and where it starts; of texts typed alike, the first.
    // Only a stretch that starts as a typed text does and is as long as one is looked up.
    template <typename Found>
    void FindIn(std::string_view printed, Found found) const {
        if (printed.size() < kShortestSought || m_lengthsByStart.empty()) return;
        const auto ends = [printed](size_t at) {
            return at == printed.size() || IsBoundary(printed[at - 1]) || IsBoundary(printed[at]);
        };
        bool afterBoundary = true;  // the byte before start is a boundary, or start is the text's
        for (size_t start = 0; start + kShortestSought <= printed.size(); ++start) {
            const bool atBoundary = IsBoundary(printed[start]);
            const bool starts = afterBoundary || atBoundary;
            afterBoundary = atBoundary;
            if (!starts) continue;
            const uint32_t first = FirstBytes(printed, start);
            if (!m_starts.test(StartBit(first))) continue;
            const auto lengths = m_lengthsByStart.find(first);
            if (lengths == m_lengthsByStart.end()) continue;
            for (const size_t length : lengths->second) {
                if (start + length > printed.size()) break;
                if (!ends(start + length)) continue;
                const auto same = m_byText.find(printed.substr(start, length));
                if (same != m_byText.end()) found(same->second.first, start);
            }
        }
    }

    TypedText& operator[](size_t index) { return m_texts[index]; }

    // The typed texts with the fewest of their characters that the boxes measured show.
    const std::vector<TypedText>& Measured() {
        for (TypedText& each : m_texts) each.fewestShown = m_texts[each.same].fewestShown;
        return m_texts;
    }

private:
    size_t Tab(const CString& name) {
        m_tabs.push_back(name);
        return m_tabs.size() - 1;
    }

    TypedText* Add(size_t tab, const char* caption, const CString& text, bool copies = false) {
        const std::string_view printed = PrintedBytes(text);
        if (printed.empty()) return nullptr;
        m_texts.push_back(TypedText{tab, caption, 0, 0, printed, utf8::CharCount(printed), copies});
        return &m_texts.back();
    }

    void AddRow(size_t tab, const char* caption, size_t row, const CString& text) {
        if (TypedText* added = Add(tab, caption, text)) added->row = static_cast<int>(row) + 1;
    }

    void AddSite(const CTelephely& site, int index) {
        const CString name = "Részletező_" + IntToString(index + 1);
        const size_t tab = Tab(name), buildings = Tab(name + " – Több épület"), tables = Tab(name + " – Táblázat");
        Add(tab, "Megnevezése", site.Address.Name);
        Add(tab, "Utca", site.Address.Street);
        Add(tab, "Tevékenység pontos megnevezése", site.ActivityDescription);
        for (size_t row = 0; row < site.EquipmentName.size(); ++row)
            AddRow(tab, "Elektromos berendezések megnevezése", row, site.EquipmentName[row]);
        for (size_t row = 0; row < site.ComputerName.size(); ++row)
            AddRow(tab, "Számítógépek megnevezése", row, site.ComputerName[row]);
        for (const CKiterjesztett& building : site.ListedBuildings()) {
            for (const auto& [caption, text] : {std::pair{"Megnevezése", &building.Address.Name},
                                                std::pair{"Utca", &building.Address.Street}}) {
                if (TypedText* added = Add(buildings, caption, *text)) added->building = building.Number;
            }
        }
        for (size_t row = 0; row < site.ComputerTable.Rows.size(); ++row)
            AddRow(tables, "Számítógép megnevezése", row, site.ComputerTable.Rows[row].Name);
        for (size_t row = 0; row < site.EquipmentTable.Rows.size(); ++row)
            AddRow(tables, "Elektromos berendezés megnevezése", row, site.EquipmentTable.Rows[row].Name);
    }

    // Each text is found by its characters, and those of its length that start as it does are
    // looked up. A text typed again, or copied, under a further field is named once: under the
    // field that does not copy, else under the first.
    void Index() {
        m_byText.reserve(m_texts.size());
        for (size_t index = 0; index < m_texts.size(); ++index) {
            TypedText& text = m_texts[index];
            const auto [at, added] = m_byText.try_emplace(text.printed, Same{index, index});
            text.same = at->second.first;
            if (added) {
                if (text.printed.size() < kShortestSought) continue;
                m_lengthsByStart[FirstBytes(text.printed, 0)].push_back(text.printed.size());
                m_starts.set(StartBit(FirstBytes(text.printed, 0)));
                continue;
            }
            TypedText& named = m_texts[at->second.named];
            if (named.copies && !text.copies) {
                named.named = false;
                at->second.named = index;
            } else {
                text.named = false;
            }
        }
    }

    // A bit of the typed texts' first four bytes, so that most stretches of a printed text are
    // passed over without a look in the table.
    static size_t StartBit(uint32_t first) { return (first * 0x9E3779B1u) >> 16; }

    std::vector<CString> m_tabs;
    std::vector<TypedText> m_texts;
    // Of the typed texts of the same characters, the first and the one they are named under.
    struct Same {
        size_t first;
        size_t named;
    };
    std::unordered_map<std::string_view, Same> m_byText;
    // The lengths of the typed texts that start with the four bytes, each once, shortest first.
    std::unordered_map<uint32_t, std::vector<size_t>> m_lengthsByStart;
    std::bitset<65536> m_starts;
};

// The pages the offer's documents print, as the print dialog offers them: the full offer (the
// PDF's pages and the paper's second site sheets), the cover sheet with its premium calculation,
// and the missing-data list's first page. A clause box's text is the clauses, not a typed field.
std::vector<PageScheduleEntry> PrintedPages(CTavrin& offer) {
    CPrintPage schedule;
    ScheduleOfferFormPages(offer, schedule);
    std::vector<PageScheduleEntry> pages;
    for (int index = 0; index < schedule.GetSize(); ++index) {
        const PageKind kind = schedule.GetKind(index);
        pages.push_back({kind, schedule.GetSite(index), schedule.GetSub(index), schedule.GetCount(index)});
        // The paper prints a site's second sheet where the PDF prints its solar pages.
        if (kind == PageKind::SolarSiteSheet2 || kind == PageKind::SolarSiteSheet2Long)
            pages.push_back({PageKind::SiteSheet2, schedule.GetSite(index)});
    }
    for (PageKind kind : {PageKind::CoverLetter, PageKind::PremiumCalculation, PageKind::MissingDataList})
        pages.push_back({kind});
    return pages;
}

// The query the renderer makes for a field of the page.
FieldQuery QueryOf(const PageScheduleEntry& page, UINT templateId, int field) {
    FieldQuery query;
    query.templateId = static_cast<int>(templateId);
    query.field = field;
    query.site = std::max(page.site, 0);
    query.sub = page.sub;
    query.count = page.count;
    return query;
}

// The text fields of a form, and what each has printed on the form's pages walked so far. A field
// that printed an amount prints amounts on every page of its form (the sums and premiums of a site's
// sheet, of a list's rows): it is not asked again on the form's further pages, so that fifteen
// sites' sheets and the hundreds of pages of a long building list cost less than their first.
// An amount prints whole, smaller when need be.
// A figure that ends in a digit: not the number before a typed text ("2. " before a building's name).
bool IsAmount(const CString& text) {
    return IsFigureText(text) && text.Utf8().back() >= '0' && text.Utf8().back() <= '9';
}

// The text drawings of a form that print a field; a clause box prints the clauses instead.
std::vector<const FormDraw*> TextFieldsOf(UINT templateId) {
    std::vector<const FormDraw*> fields;
    if (const CFormTemplate* form = LoadFormTemplate(templateId)) {
        for (const FormDraw& draw : form->Draws()) {
            if (draw.kind == FormDrawKind::Text && draw.field && !draw.invisible && !IsClauseBox(templateId, draw))
                fields.push_back(&draw);
        }
    }
    return fields;
}

class FormFields {
public:
    explicit FormFields(UINT templateId) : m_templateId(templateId) {
        const std::vector<const FormDraw*> draws = TextFieldsOf(templateId);
        m_fields.reserve(draws.size());
        for (const FormDraw* draw : draws) m_fields.push_back(Field{draw});
    }

    // What was found of the texts of the last check (the typed texts they hold, the renderer's own
    // texts) is not taken for this one.
    void BeginCheck() {
        for (Field& field : m_fields) {
            field.renderers.reset();
            field.searchedOnce = false;
            field.held.clear();
            field.amount.reset();
        }
    }

    // Measures every field of the page whose text holds a typed text, and keeps for each typed text
    // the fewest of its characters a box shows.
    void MeasurePage(CFormDataSource& source, TypedTexts& typed, const PageScheduleEntry& page, bool prepare) {
        if (m_fields.empty()) return;
        if (prepare)
            if (const auto preparation = PreparationOf(page.kind, page.site)) preparation();
        PageFieldScope scope;
        bool amountsFound = false;
        for (Field& field : m_fields) {
            if (field.part == Part::Other) continue;
            MeasureField(source, typed, page, field);
            amountsFound = amountsFound || field.part == Part::Other;
        }
        // The form's further pages pass over its amounts without a look.
        if (amountsFound) std::erase_if(m_fields, [](const Field& field) { return field.part == Part::Other; });
    }

private:
    enum class Part { Unknown, Typed, Other };  // Other: an amount
    struct Field;

    void MeasureField(CFormDataSource& source, TypedTexts& typed, const PageScheduleEntry& page, Field& field) {
        {
            const FieldQuery query = QueryOf(page, m_templateId, field.number);
            const std::optional<CString>& own = field.RenderersText(source, query);
            const FieldText provided = own ? FieldText{} : source.GetFieldText(query);
            const CString& text = own ? *own : provided.text;
            if (text.IsEmpty()) return;
            const std::vector<Held>& held = field.HeldIn(typed, text);
            if (held.empty()) {
                if (field.part == Part::Unknown && field.IsAmountText(text)) field.part = Part::Other;
                return;
            }
            field.part = Part::Typed;
            const FieldTextFit& fit = field.FitOf(m_templateId, text, own.has_value());
            if (!fit.cut) return;
            for (const Held& each : held) {
                const size_t shown = static_cast<size_t>(fit.shown) > each.at ? fit.shown - each.at : 0;
                if (shown < each.text->length) each.text->fewestShown = std::min(each.text->fewestShown, shown);
            }
        }
    }

    struct Held {
        TypedText* text;
        size_t at;
    };
    struct Field {
        explicit Field(const FormDraw* drawing) : draw(drawing), number(*drawing->field) {}

        const FormDraw* draw;
        int number;  // of the field the drawing prints, kept beside what is asked on every page
        Part part = Part::Unknown;
        // The text the renderer forms for the field itself, the same on every page the check asks
        // for it: asked once.
        std::optional<std::optional<CString>> renderers{};
        // The text last searched in the field, the typed texts it holds, where, and whether it is
        // an amount.
        bool searchedOnce = false;
        std::string searched{};
        std::vector<Held> held{};
        std::optional<bool> amount{};
        // The text last measured in the field and how it fitted: a field prints the same text on
        // many pages (the party's name at the head of each page of a building list).
        std::string measured{};
        bool measuredOwn = false;
        std::optional<FieldTextFit> fit{};

        const FieldTextFit& FitOf(UINT templateId, const CString& text, bool own) {
            if (!fit || measuredOwn != own || measured != text.Utf8()) {
                fit = FitFormDrawText(templateId, *draw, text, own);
                measured = text.Utf8();
                measuredOwn = own;
            }
            return *fit;
        }

        const std::optional<CString>& RenderersText(CFormDataSource& source, const FieldQuery& query) {
            if (!renderers) {
                // Only the fields of the print stamp, the title and the page number are the renderer's own.
                const bool own = query.field >= kPrintStampField && query.field <= kPageNumberField;
                renderers = own ? RendererFieldText(source, query.templateId, query.field, 1, 1) : std::nullopt;
            }
            return *renderers;
        }

        const std::vector<Held>& HeldIn(TypedTexts& typed, const CString& text) {
            const std::string_view bytes = text.Utf8();
            if (searchedOnce && searched == bytes) return held;
            held.clear();
            amount.reset();
            typed.FindIn(bytes, [&](size_t index, size_t at) {
                held.push_back({&typed[index], utf8::CharCount(bytes.substr(0, at))});
            });
            searched.assign(bytes);
            searchedOnce = true;
            return held;
        }

        // Of the text last searched.
        bool IsAmountText(const CString& text) {
            if (!amount) amount = IsAmount(text);
            return *amount;
        }
    };

    UINT m_templateId;
    std::vector<Field> m_fields;  // all but the amounts found
};

}  // namespace

int CTavrin::CollectTextsCutOnPaper(CString& text) const {
    // The forms print the current offer.
    CTavrin& offer = g_Offer;
    TypedTexts typed(*this);
    COfferFormSource source;
    // The check changes nothing in the offer: what the fields of a page work out for the offer, a
    // site or a building serves the other pages too, and the sums that band the site premiums, the
    // table rows that count and the offer's premium lines are worked out once for all the premiums
    // the pages print.
    PageFieldScope checked;
    const BandingSumsScope bandingSums(offer, BandingSumsScope::Keeps::SumsAndPremiumLines);
    const CEquipmentTable::RowValidityScope tableRows;
    // A form's text fields, which of them print amounts, and how the texts last measured in them
    // fitted are kept from one check to the next while the resources stay the same.
    static std::optional<unsigned> s_tableChanges;
    static std::map<UINT, FormFields> s_forms;
    if (s_tableChanges != ResourceTableChanges()) {
        s_forms.clear();
        s_tableChanges = ResourceTableChanges();
    }
    for (auto& [templateId, form] : s_forms) form.BeginCheck();
    std::map<UINT, FormFields>& forms = s_forms;
    const PageScheduleEntry* previous = nullptr;
    for (const PageScheduleEntry& page : PrintedPages(offer)) {
        const UINT templateId = GetPageTemplate(page.kind);
        // What a page of a site's list prints is made ready once for the list's pages in a row.
        const bool prepare = !previous || previous->kind != page.kind || previous->site != page.site;
        forms.try_emplace(templateId, templateId).first->second.MeasurePage(source, typed, page, prepare);
        previous = &page;
    }
    int count = 0;
    for (const TypedText& each : typed.Measured()) {
        if (!each.named || each.fewestShown == SIZE_MAX) continue;
        text += "\n\n\t" + typed.NameOf(each) + ": " + IntToString(static_cast<int>(each.length)) +
                " karakterből " + IntToString(static_cast<int>(each.fewestShown)) + " fér el a nyomtatványon.";
        ++count;
    }
    return count;
}
