/*
 * Turns a distance into one of a set of texts made in advance. Awake fills two tables kept with
 * the scene's services, and Lookup works out an index into one of them. Lookup reads the threshold
 * and resolution stored beside the tables, not its own fields, so the index fits the tables as
 * they were last built, whichever lookup built them.
 */
#include "game/hud/HUDDistanceLookup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

ENGINE_COMPONENT(HUDDistanceLookup, engine::Component) {
    t.Field("maxRangeInMetres", &HUDDistanceLookup::maxRangeInMetres);
    t.Field("outOfRangeLabel", &HUDDistanceLookup::outOfRangeLabel);
    t.Field("kilometreResolution", &HUDDistanceLookup::kilometreResolution);
    t.Field("thresholdKM", &HUDDistanceLookup::thresholdKM);
}

namespace {

// Shared by every lookup of one scene, as the readouts are.
struct DistanceTables {
    std::string outOfRangeLabel = "OutOfRange";
    float kilometreResolution = 0.1f;
    int numEntriesPerKilometre = 0;
    int thresholdKM = 200;
    std::vector<std::string> kilometres;
    std::vector<std::string> metres;
};

// Rounds instead of truncating, so a quotient just under a whole number loses no entry: 0.1 gives
// 10, 0.3 gives 3.
int EntriesPerKilometre(float resolution) { return static_cast<int>(std::nearbyint(1.0f / resolution)); }

std::string Kilometres(float km) {
    char digits[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    const auto end = std::to_chars(digits, digits + sizeof digits, km, std::chars_format::fixed, 1).ptr;
    return std::string(digits, end) + " KM";
}

DistanceTables* TablesOf(const engine::Component& c) {
    return c.scene() ? &c.scene()->services().Get<DistanceTables>() : nullptr;
}

}  // namespace

HUDDistanceLookup* HUDDistanceLookup::Instance() { return engine::ActiveInstance<HUDDistanceLookup>(); }

void HUDDistanceLookup::OnValidate() {
    kilometreResolution = std::clamp(kilometreResolution, 0.001f, 1.0f);
    // The clamp above keeps the count between 1 and 1000; a typed 0.3 becomes 1/3 here, so the
    // steps fill a kilometre exactly.
    kilometreResolution = 1.0f / static_cast<float>(EntriesPerKilometre(kilometreResolution));
}

void HUDDistanceLookup::Awake() {
    if (!engine::ClaimInstance(this)) scene()->Destroy(gameObject());
    DistanceTables* tables = TablesOf(*this);
    if (!tables) return;
    tables->kilometres.clear();
    tables->metres.clear();
    // A resolution of 0 or less would mean endless tables; it is read as one kilometre.
    const float resolution = kilometreResolution > 0 ? kilometreResolution : 1.0f;
    // A resolution of 3 rounds to 0 entries; the minimum of 1 keeps one entry for each kilometre.
    tables->numEntriesPerKilometre = std::max(EntriesPerKilometre(resolution), 1);
    // Whole kilometres only: a range of 10000 at 0.1 makes 10 * 10 = 100 entries, a range of 1500
    // covers just the first kilometre.
    for (int i = 0; i < maxRangeInMetres / 1000; ++i)
        for (int j = 0; j < tables->numEntriesPerKilometre; ++j)
            tables->kilometres.push_back(Kilometres(resolution * static_cast<float>(j) + static_cast<float>(i)));
    for (int m = 0; m < thresholdKM; ++m) tables->metres.push_back(std::to_string(m) + " M");
    tables->kilometreResolution = resolution;
    tables->outOfRangeLabel = outOfRangeLabel;
    tables->thresholdKM = thresholdKM;
}

void HUDDistanceLookup::OnDestroy() { engine::UnregisterInstance(this); }

const std::string& HUDDistanceLookup::Lookup(float d) const {
    // Static because the result is returned by reference. The other results point into the scene's
    // tables and last only until the next Awake rebuilds them.
    static const std::string none;
    const DistanceTables* tables = TablesOf(*this);
    if (!tables) return none;
    const std::vector<std::string>* table = &tables->metres;
    long index = 0;
    if (d < static_cast<float>(tables->thresholdKM)) {
        index = static_cast<long>(d);
    } else {
        const float k = d / 1000.0f;
        const long w = static_cast<long>(k);
        // 1234 m gives k = 1.234 and w = 1; 0.234 / 0.1 truncates to 2, plus 1 * 10 is entry 12,
        // "1.2 KM".
        index = static_cast<long>((k - static_cast<float>(w)) / tables->kilometreResolution) +
                w * tables->numEntriesPerKilometre;
        table = &tables->kilometres;
    }
    // Also catches distances of -1 or less, and any lookup made while the tables are still empty.
    if (index < 0 || index >= static_cast<long>(table->size())) return tables->outOfRangeLabel;
    return (*table)[static_cast<std::size_t>(index)];
}

std::string HUDDistanceLookup::Readout(float distanceInMetres) {
    if (const HUDDistanceLookup* lookup = Instance()) return lookup->Lookup(distanceInMetres);
    return std::to_string(static_cast<long>(distanceInMetres)) + " M";
}
