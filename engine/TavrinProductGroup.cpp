// The product group of the offer, which chooses the picture and the title of the printed offer.
#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/OptionLists.h"
#include "document/TableAt.h"
#include "engine/ProductGroupTable.h"

// The form kinds whose picture scale the renderer asks for, in the order of a scale set.
static constexpr int kScaledKinds[] = {0, 14, 11};

static int FindProductGroupRow(int activityCode) {
    for (int row = 0; row < static_cast<int>(g_ProductGroupTable.size()); ++row)
        if (g_ProductGroupTable[static_cast<size_t>(row)].ActivityCode == activityCode) return row;
    return -1;
}

int CTavrin::FindProductGroup() const {
    for (int index = 0; index < SitesInUse(); ++index) {
        const int code = GetActivityCodeNumber(Sites[static_cast<size_t>(index)].ActivityIndex);
        if (code < 0) continue;
        const int row = FindProductGroupRow(code);
        if (row >= 0) return row;
    }
    return -1;
}

int CTavrin::HasProductGroup() const { return FindProductGroup() >= 0 ? 1 : 0; }

int CTavrin::GetProductGroupPicture() const {
    const int row = FindProductGroup();
    return row < 0 ? 0 : TableAt(g_ProductGroupTable, row).PictureId;
}

double CTavrin::GetProductGroupValue(int kind) const {
    const int row = FindProductGroup();
    if (row < 0) return 0;
    const auto& scales = TableAt(g_ProductPictureScaleTable, TableAt(g_ProductGroupTable, row).ScaleSet);
    for (size_t i = 0; i < std::size(kScaledKinds); ++i)
        if (kScaledKinds[i] == kind) return scales[i];
    return 0;
}

CString CTavrin::GetProductGroupTitle() const {
    const int row = FindProductGroup();
    if (row < 0) return CString();
    return CString("Vállalkozói vagyonbiztosítási ajánlat ") +
           TableAt(g_SpecialPackageNames, TableAt(g_ProductGroupTable, row).Group);
}
