#pragma once
// Ready-made distance readouts for the target boxes, so no box builds a text each frame.
//
// Built once when the lookup is created: whole metres below thresholdKM ("150 M"), then
// kilometres rounded down to kilometreResolution ("0.2 KM", "1.2 KM") up to maxRangeInMetres, and
// outOfRangeLabel beyond. The tables belong to the scene: every lookup created in it rebuilds
// them with its own values; the first one stays the scene's Instance, a later one destroys its
// object. Lookup allocates nothing and reads two table entries at most.
//
// With the defaults: 150.7 m reads "150 M", 199.9 m "199 M", 200 m "0.2 KM", 1234 m "1.2 KM",
// 9999 m "9.9 KM", 10000 m and beyond "OutOfRange".
#include <string>
#include <vector>

#include "engine/core/Component.h"

class HUDDistanceLookup : public engine::Component {
public:
    int maxRangeInMetres = 10000;
    std::string outOfRangeLabel = "OutOfRange";
    float kilometreResolution = 0.1f;
    int thresholdKM = 200;

    static HUDDistanceLookup* Instance();

    // Distances are 0 or more.
    const std::string& Lookup(float distanceInMetres) const;
    // The editor's check of typed values: a resolution of 1/n for a whole n in [1, 1000].
    void OnValidate();
    // What a target box shows: the scene's lookup, or whole metres without one.
    static std::string Readout(float distanceInMetres);

    void Awake() override;
    void OnDestroy() override;
};
