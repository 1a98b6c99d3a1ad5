#include "site/SiteSheetRuntimeControls.h"

#include <array>
#include <cmath>

#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;
using Kind = RuntimeControlKind;

constexpr std::array<int, 3> kGlassHeadings{kGlassSumHeadingId, kGlassRateHeadingId, kGlassPremiumHeadingId};
// Per heading, the glass rows' labels under it.
constexpr std::array<const int*, 3> kGlassColumnLabels{kGlassSumLabelIds, kGlassRateLabelIds, kGlassPremiumLabelIds};

struct SummaryRow {
    int Name;
    int Sum;
    int Premium;  // the template's label the row lines up with
    const char* Caption;
};
constexpr std::array<SummaryRow, 6> kSummaryRows{{
    {kSummaryPropertyCaptionId, kSummaryPropertySumId, kSummaryPropertyPremiumId, "Alap- és Kibővített fedezet"},
    {kSummaryBurglaryCaptionId, kSummaryBurglaryLimitId, kSummaryBurglaryPremiumId,
     "Betöréses lopás és rablás biztosítás"},
    {kSummaryEquipmentCaptionId, kSummaryEquipmentSumId, kSummaryEquipmentPremiumId,
     "Elektromos berendezések és számítógépek biztosítása"},
    {kSummaryGlassCaptionId, kSummaryGlassSumId, kSummaryGlassPremiumId, "Üvegbiztosítás (tételes)"},
    {kSummaryWineryCaptionId, kSummaryWineryLimitId, kSummaryWineryPremiumId, "Borászati záradék"},
    {kSummarySolarCaptionId, kSummarySolarSumId, kSummarySolarPremiumId, "Naperőmű biztosítás"},
}};

class Layout {
public:
    Layout(const std::function<CRect(int)>& reference, RuntimeLayoutScale scale) : m_reference(reference), m_s(scale) {}

    CRect Ref(int id) const {
        for (const RuntimeControl& made : m_controls)
            if (made.Id == id) return made.Rect;
        return m_reference(id);
    }
    void Add(int id, Kind kind, const char* caption, int left, int top, int right, int bottom) {
        m_controls.push_back({id, kind, caption, CRect(left, top, right, bottom)});
    }
    // A box without caption at the left of its button.
    void BoxBeside(int id, int button) {
        const CRect b = Ref(button);
        const int left = b.left - m_s.X(16);
        Add(id, Kind::CheckBox, "", left, b.top + m_s.Y(4), left + m_s.X(13), b.bottom - m_s.Y(4));
    }
    // A multiplier button at the right end of a frame's caption band.
    void AtTopRight(int id, Kind kind, const char* caption, int frame, int width) {
        const CRect r = Ref(frame);
        Add(id, kind, caption, r.right - m_s.X(width), r.top, r.right, r.top + m_s.Y(20));
    }
    // A multiplier button at the right end of a heading, centred on it.
    void AtRightCentred(int id, int heading) {
        const CRect r = Ref(heading);
        const int top = r.top + (r.Height() - m_s.Y(20)) / 2;
        Add(id, Kind::MultiplierButton, "", r.right - m_s.X(56), top, r.right, top + m_s.Y(20));
    }
    const RuntimeLayoutScale& S() const { return m_s; }
    std::vector<RuntimeControl> Take() { return std::move(m_controls); }

private:
    const std::function<CRect(int)>& m_reference;
    RuntimeLayoutScale m_s;
    std::vector<RuntimeControl> m_controls;
};

}  // namespace

int RuntimeLayoutScale::X(int pixels) const { return static_cast<int>(std::lround(pixels * Base.x / 6.0)); }
int RuntimeLayoutScale::Y(int pixels) const { return static_cast<int>(std::lround(pixels * Base.y / 13.0)); }

std::vector<RuntimeControl> LayOutRuntimeControls(const std::function<CRect(int id)>& referenceRect,
                                                  RuntimeLayoutScale scale) {
    Layout l(referenceRect, scale);
    const RuntimeLayoutScale& s = l.S();

    // The building characteristics across the bottom of the site data.
    CRect r = l.Ref(kSiteDataSectionId);
    int left = r.left + s.X(6);
    int top = r.bottom - s.Y(27);
    l.Add(kBuildingCharacteristicsButtonId, Kind::PushButton, "Épületjellemzők", left, top, left + s.X(640), top + s.Y(22));

    // The tables of the equipment and the computers, each with its box.
    r = l.Ref(kEquipmentHeadingId);
    left = r.left + s.X(20);
    top = r.top + s.Y(4);
    l.Add(kEquipmentTableButtonId, Kind::PushButton, "Táblázat", left, top, left + s.X(60), top + s.Y(20));
    l.BoxBeside(kEquipmentTableBoxId, kEquipmentTableButtonId);
    r = l.Ref(kComputerHeadingId);
    left = r.left + s.X(30);
    top = r.top + s.Y(4);
    l.Add(kComputerTableButtonId, Kind::PushButton, "Táblázat", left, top, left + s.X(60), top + s.Y(20));
    l.BoxBeside(kComputerTableBoxId, kComputerTableButtonId);
    // The base-data table's button, above the own sums' heading (never shown).
    r = l.Ref(kOwnColumnHeadingId);
    l.Add(kBaseDataTableButtonId, Kind::PushButton, "Táblázat", r.left, r.top - s.Y(20), r.left + s.X(60), r.top);

    // Each computer row: its laptop list under the "Laptop" heading and the transport box beside.
    const CRect laptop = l.Ref(kLaptopHeadingId);
    for (std::size_t row = 0; row < std::size(kComputerSumIds); ++row) {
        const int rowTop = l.Ref(kComputerSumIds[row]).top;
        l.Add(kLaptopListIds[row], Kind::LaptopList, "", laptop.left, rowTop, laptop.right, rowTop + s.Y(110));
        const int boxLeft = laptop.right + s.X(2);
        l.Add(kTransportBoxIds[row], Kind::TransportBox, "szállítási fedezet", boxLeft, rowTop,
              boxLeft + static_cast<int>(1.6 * laptop.Width()), rowTop + s.Y(20));
    }
    const int infoLeft = laptop.left + s.X(8);
    const int infoTop = l.Ref(kComputerHeadingId).top + s.Y(8);
    l.Add(kComputerInfoButtonId, Kind::InfoButton, "", infoLeft, infoTop, infoLeft + s.X(40), infoTop + s.Y(20));

    // The site summary: names and sums on the rows of the template's premiums.
    const CRect names = l.Ref(kSummaryNameHeadingId);
    const CRect sums = l.Ref(kSummarySumHeadingId);
    for (const SummaryRow& row : kSummaryRows) {
        const CRect p = l.Ref(row.Premium);
        l.Add(row.Name, Kind::NameLabel, row.Caption, names.left, p.top, names.right, p.bottom);
    }
    for (const SummaryRow& row : kSummaryRows) {
        const CRect p = l.Ref(row.Premium);
        l.Add(row.Sum, Kind::AmountLabel, "0", sums.left, p.top, sums.right, p.bottom);
    }

    // The itemised glass rows' sum, rate and premium under their headings.
    for (std::size_t row = 0; row < std::size(kGlassPriceIds); ++row) {
        const CRect edit = l.Ref(kGlassPriceIds[row]);
        for (std::size_t column = 0; column < kGlassHeadings.size(); ++column) {
            const CRect heading = l.Ref(kGlassHeadings[column]);
            l.Add(kGlassColumnLabels[column][row], Kind::AmountLabel, "0", heading.left, edit.top, heading.right,
                  edit.bottom);
        }
    }

    // The multiplier buttons of the covers.
    l.AtTopRight(kBasicMultiplierButtonId, Kind::MultiplierButton, "", kBasicCoverSectionId, 112);
    l.AtTopRight(kBurglaryMultiplierButtonId, Kind::MultiplierButton, "", kBurglarySectionId, 56);
    l.AtRightCentred(kElectricalMultiplierButtonId, kEquipmentHeadingId);
    l.AtTopRight(kGlassMultiplierButtonId, Kind::MultiplierButton, "", kGlassSectionId, 56);
    l.AtRightCentred(kComputerMultiplierButtonId, kComputerHeadingId);
    l.AtTopRight(kWineryMultiplierButtonId, Kind::MultiplierButton, "", kWinerySectionId, 56);
    l.AtTopRight(kSolarMultiplierButtonId, Kind::MultiplierButton, "", kSolarSectionId, 56);

    // Several buildings: the building list's button and its box on the site data's caption band.
    l.AtTopRight(kBuildingListButtonId, Kind::PushButton, "Több épület", kSiteDataSectionId, 112);
    l.BoxBeside(kSeveralBuildingsBoxId, kBuildingListButtonId);
    return l.Take();
}
