// The characteristics of a building: its structure, whether it is permanently occupied, its year
// of construction, its floors and its floor area.
#pragma once

#include "platform/core/CArchive.h"

class CEpuletjellemzok {
public:
    CEpuletjellemzok& CopyFrom(const CEpuletjellemzok& other);
    int CountDifferences(const CEpuletjellemzok& other) const;
    void Reset();
    void Serialize(CArchive& ar);

    int StructureChoice = 0;      // index into the wall-material names
    int PermanentlyOccupied = 0;  // 0 not answered, 1 yes, 2 no
    int ConstructionYear = 0;
    int FloorCount = 0;
    int FloorArea = 0;            // square metres
};
