// Fighter hulls: a lofted fuselage with nose and canopy, swept wings, fins, engine nacelles and
// optional wing-tip gun pods and canards. "variant" (0 to 16) picks one of the game's designs;
// every other parameter overrides that design's value.
//
// Sockets: "Engine0".. at the nozzles (facing back), "Gun0".. at the muzzles (facing forward).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace {

using namespace engine;

// The full set of numbers that shapes one hull; the initial values are variant 0. Counts and
// switches are floats too, so that a single kind of member pointer can reach any field in the
// design table and in the parameter list. Lengths are in mesh units, angles in degrees.
struct FighterDesign {
    float length = 8.0f;
    float width = 1.4f;
    float height = 1.0f;
    float noseLength = 0.35f;  // share of the length that tapers to the nose
    float tailWidth = 0.8f;    // share of the full width left at the tail
    float wingSpan = 9.0f;
    float wingChord = 2.8f;
    float wingSweep = 30.0f;  // degrees; negative sweeps forward
    float wingTaper = 0.4f;   // tip chord over root chord
    float wingDihedral = 0.0f;
    float wingThickness = 0.18f;
    float wingPosition = -0.1f;  // wing root centre along the hull, in lengths from the middle
    // Truncated to a whole number and held to 0 to 2 by Fins.
    float fins = 1;
    float finHeight = 1.4f;
    float finSweep = 40.0f;
    // Truncated and held to 1 to 3 by Engines, so a hull has at least one nozzle.
    float engines = 2;
    float engineRadius = 0.35f;
    // Share of the hull length, like noseLength.
    float canopyLength = 0.22f;
    // Used as a switch: above zero moves the guns from the hull to pods at the wing tips.
    float wingPods = 0;
    float canards = 0;
};

using Override = std::pair<float FighterDesign::*, float>;

// Each entry lists only what differs from the defaults. The position in the table is the variant
// number that data refers to, so reordering entries changes existing ships.
const std::array<std::vector<Override>, 17>& Designs() {
    using D = FighterDesign;
    // The size is fixed: an entry beyond 17 does not compile, and a missing one leaves an empty
    // list at the end, which is the default design again.
    static const std::array<std::vector<Override>, 17> designs = {{
        {},
        {{&D::noseLength, 0.45f}, {&D::wingSpan, 7}, {&D::wingSweep, 45}, {&D::wingTaper, 0.3f}, {&D::engines, 1}},
        {{&D::width, 2.0f}, {&D::height, 1.4f}, {&D::wingSpan, 10}, {&D::wingSweep, 15}, {&D::wingChord, 3.5f},
         {&D::engines, 3}, {&D::fins, 2}},
        {{&D::wingSweep, -25}, {&D::wingSpan, 8.5f}, {&D::canards, 1}, {&D::wingPosition, -0.2f}},
        {{&D::wingChord, 5}, {&D::wingTaper, 0.08f}, {&D::wingSweep, 55}, {&D::wingSpan, 8}, {&D::wingPosition, -0.15f}},
        {{&D::wingDihedral, 18}, {&D::wingSpan, 9.5f}, {&D::fins, 0}},
        {{&D::wingDihedral, -15}, {&D::wingPods, 1}, {&D::wingSweep, 20}},
        {{&D::length, 6}, {&D::wingSpan, 6}, {&D::wingChord, 2}, {&D::width, 1.6f}, {&D::noseLength, 0.25f}},
        {{&D::length, 11}, {&D::width, 1.0f}, {&D::wingSpan, 6}, {&D::noseLength, 0.5f}, {&D::engines, 1}},
        {{&D::fins, 2}, {&D::finHeight, 1.8f}, {&D::width, 1.8f}, {&D::wingSpan, 11}, {&D::wingSweep, 10},
         {&D::wingThickness, 0.26f}},
        {{&D::fins, 0}, {&D::canards, 1}, {&D::wingSweep, 35}, {&D::wingTaper, 0.6f}},
        {{&D::wingPods, 1}, {&D::wingSpan, 8}, {&D::engines, 3}, {&D::wingTaper, 0.7f}},
        {{&D::wingSweep, 40}, {&D::wingTaper, 0.25f}, {&D::fins, 2}, {&D::finSweep, 55}, {&D::wingSpan, 8.5f}},
        {{&D::width, 2.4f}, {&D::height, 0.9f}, {&D::wingSpan, 7.5f}, {&D::wingChord, 4}, {&D::tailWidth, 1.0f}},
        {{&D::length, 5.5f}, {&D::width, 1.1f}, {&D::wingSpan, 5}, {&D::engines, 1}, {&D::canopyLength, 0.3f},
         {&D::engineRadius, 0.3f}},
        {{&D::wingSweep, 20}, {&D::wingDihedral, 8}, {&D::wingPods, 1}, {&D::canards, 1}},
        {{&D::length, 10}, {&D::noseLength, 0.55f}, {&D::wingSpan, 7}, {&D::wingSweep, 50}, {&D::finHeight, 1.1f}},
    }};
    return designs;
}

// Builds the design in layers: defaults, then the variant's changes, then the caller's parameters,
// then the limits. Variant 7 turns length 8 into 6, and a "length" parameter of 7 then wins over
// both.
FighterDesign DesignFor(const MeshParams& p) {
    FighterDesign d;
    // A variant outside the table takes the nearest valid one, so the lookup below stays in range.
    const int variant = std::clamp(p.GetInt("variant", 0), 0, static_cast<int>(Designs().size()) - 1);
    for (auto [field, value] : Designs()[variant]) d.*field = value;
    // The same names data uses, so a scene can tune any design.
    const std::pair<const char*, float FighterDesign::*> names[] = {
        {"length", &FighterDesign::length},           {"width", &FighterDesign::width},
        {"height", &FighterDesign::height},           {"noseLength", &FighterDesign::noseLength},
        {"tailWidth", &FighterDesign::tailWidth},     {"wingSpan", &FighterDesign::wingSpan},
        {"wingChord", &FighterDesign::wingChord},     {"wingSweep", &FighterDesign::wingSweep},
        {"wingTaper", &FighterDesign::wingTaper},     {"wingDihedral", &FighterDesign::wingDihedral},
        {"wingThickness", &FighterDesign::wingThickness}, {"wingPosition", &FighterDesign::wingPosition},
        {"fins", &FighterDesign::fins},               {"finHeight", &FighterDesign::finHeight},
        {"finSweep", &FighterDesign::finSweep},       {"engines", &FighterDesign::engines},
        {"engineRadius", &FighterDesign::engineRadius}, {"canopyLength", &FighterDesign::canopyLength},
        {"wingPods", &FighterDesign::wingPods},       {"canards", &FighterDesign::canards},
    };
    // The current value is passed as the fallback, so an absent parameter leaves the design as it
    // was. A new field needs an entry in names before data can set it.
    for (auto [name, field] : names) d.*field = p.Get(name, d.*field);
    d.length = std::max(d.length, 1.0f);
    d.width = std::max(d.width, 0.2f);
    d.height = std::max(d.height, 0.2f);
    // With at most 0.7 the nose starts no further back than -0.2, ahead of the fixed station at
    // -0.3, so the fuselage sections stay in order from tail to tip.
    d.noseLength = std::clamp(d.noseLength, 0.1f, 0.7f);
    d.wingTaper = std::clamp(d.wingTaper, 0.02f, 1.5f);
    d.wingThickness = std::max(d.wingThickness, 0.02f);
    return d;
}

const Color kHull(0.86f, 0.87f, 0.9f, 1);
const Color kWing(0.7f, 0.72f, 0.76f, 1);
const Color kDark(0.28f, 0.29f, 0.32f, 1);
const Color kGlass(0.12f, 0.22f, 0.38f, 1);
// Shared by the wing stripe and the fins, so a change recolours both.
const Color kAccent(0.85f, 0.42f, 0.12f, 1);
const Color kNozzle(1.0f, 0.62f, 0.25f, 1);

void Fuselage(MeshBuilder& b, const FighterDesign& d) {
    const float L = d.length, hw = d.width * 0.5f, hh = d.height * 0.5f;
    const float noseStart = 0.5f - d.noseLength;
    struct Station {
        float z, w, h;
    };
    const Station stations[] = {{-0.5f, d.tailWidth, 0.75f},           {-0.3f, 1.0f, 1.0f},
                                {noseStart, 0.92f, 0.86f},              {0.5f - d.noseLength * 0.45f, 0.55f, 0.48f},
                                {0.5f - d.noseLength * 0.1f, 0.18f, 0.16f}};
    std::vector<Solid::Ring> rings;
    for (const Station& s : stations) rings.push_back(Solid::Ellipse(hw * s.w, hh * s.h, s.z * L, 8, 22.5f));
    // A ring of a single point closes the nose, set slightly below the axis.
    rings.push_back({Vector3(0, -hh * 0.1f, 0.5f * L)});
    b.Add(Solid::Loft(rings), kHull, 30.0f);
    // A keel under the belly breaks up the silhouette from below.
    b.Add(Solid::Box({d.width * 0.25f, d.height * 0.3f, L * 0.45f}).Translate({0, -hh * 0.9f, -L * 0.08f}), kDark);
    // Just behind the start of the nose taper. For the default design that is 1.2 - 0.264 = 0.936,
    // with 0.88 of glass to either side. The ellipsoid is centred at 0.62 hh and 0.55 hh tall each
    // way, so its lower part is buried in the hull.
    const float canopyZ = noseStart * L - d.canopyLength * L * 0.15f;
    b.Add(Solid::Sphere(1.0f, 12, 8)
              .Scale({hw * 0.55f, hh * 0.55f, d.canopyLength * L * 0.5f})
              .Translate({0, hh * 0.62f, canopyZ}),
          kGlass, 50.0f);
}

// A lifting surface from a root section to a tip section; the sections are flat diamonds.
Solid Surface(Vector3 root, Vector3 tip, float rootChord, float tipChord, float thickness, Vector3 thicknessAxis) {
    // Six points around the chord, starting at the leading edge: full thickness at 0.3 of the half
    // chord ahead of c, 0.6 of it at 0.6 behind, and sharp at both ends. A chord of 2.8 has its
    // edges at +1.4 and -1.4 and is thickest at +0.42. Root and tip use the same order, as the
    // loft joins them point by point.
    auto section = [&](Vector3 c, float chord, float t) {
        const Vector3 along(0, 0, chord * 0.5f);
        const Vector3 up = thicknessAxis * (t * 0.5f);
        return Solid::Ring{c + along, c + along * 0.3f + up, c - along * 0.6f + up * 0.6f, c - along,
                           c - along * 0.6f - up * 0.6f, c + along * 0.3f - up};
    };
    // The tip gets half the root's thickness, whatever the chord taper.
    return Solid::Loft({section(root, rootChord, thickness), section(tip, tipChord, thickness * 0.5f)});
}

// Sweep and dihedral act over the distance from root to tip, not over the half span from the
// centre line. In the default design that reach is 4.5 - 0.42 = 4.08, so a 30 degree sweep moves
// the tip back by about 2.36. Negative sweep gives a tip ahead of the root.
Vector3 WingTip(const FighterDesign& d, float rootX, Vector3 root) {
    const float reach = d.wingSpan * 0.5f - rootX;
    return {d.wingSpan * 0.5f, root.y + std::tan(d.wingDihedral * Deg2Rad) * reach,
            root.z - std::tan(d.wingSweep * Deg2Rad) * reach};
}

void Wings(MeshBuilder& b, const FighterDesign& d) {
    // Inside the hull's half width of 0.5, so the open joint between wing and fuselage is hidden.
    const float rootX = d.width * 0.3f;
    const Vector3 root(rootX, -d.height * 0.1f, d.wingPosition * d.length);
    const Vector3 tip = WingTip(d, rootX, root);
    b.AddMirrored(Surface(root, tip, d.wingChord, d.wingChord * d.wingTaper, d.wingThickness, Vector3Up), kWing);
    // A stripe along the leading edge, the squadron's colour.
    const Vector3 edge(0, 0, d.wingChord * 0.32f);
    // The stripe is centred 0.32 chord ahead of the wing's centre and is 0.2 chord wide, so it
    // stays behind the leading edge. Its offset and chord shrink with the taper toward the tip,
    // and its 1.2 times greater thickness lets it rise through the wing's surface.
    b.AddMirrored(Surface(root + edge + Vector3(0.05f, 0, 0), tip + edge * d.wingTaper, d.wingChord * 0.2f,
                          d.wingChord * d.wingTaper * 0.2f, d.wingThickness * 1.2f, Vector3Up),
                  kAccent);
    if (d.canards > 0) {
        // Placed along the nose taper, a tenth of its length ahead of where it begins. In variant
        // 3 the root lies at z 1.48 and the tip reaches x 1.72, swept back by 0.51.
        const Vector3 cRoot(d.width * 0.3f, 0, (0.5f - d.noseLength * 0.9f) * d.length);
        const Vector3 cTip(d.width * 0.5f + d.wingSpan * 0.12f, 0, cRoot.z - d.wingSpan * 0.06f);
        b.AddMirrored(Surface(cRoot, cTip, d.wingChord * 0.4f, d.wingChord * 0.15f, d.wingThickness * 0.8f, Vector3Up),
                      kWing);
    }
}

void Fins(MeshBuilder& b, const FighterDesign& d) {
    const int fins = std::clamp(static_cast<int>(d.fins), 0, 2);
    if (fins == 0) return;
    // With the chord below, the root's trailing edge falls at -0.47 of the length, just inside the
    // tail.
    const float rootZ = -0.36f * d.length;
    const float chord = d.length * 0.22f;
    const float sweepBack = std::tan(d.finSweep * Deg2Rad) * d.finHeight;
    if (fins == 1) {
        const Vector3 root(0, d.height * 0.3f, rootZ);
        const Vector3 tip(0, d.height * 0.3f + d.finHeight, rootZ - sweepBack);
        // Thickness runs sideways here because the surface stands upright; wings pass the up axis
        // instead.
        b.Add(Surface(root, tip, chord, chord * 0.4f, 0.12f, Vector3Right), kAccent);
        return;
    }
    // Twin fins lean outward.
    const Vector3 root(d.width * 0.32f, d.height * 0.25f, rootZ);
    // The 0.3 and 0.95 shares give a slanted fin almost exactly finHeight long, so twin fins keep
    // the size of a single one while leaning.
    const Vector3 tip(root.x + d.finHeight * 0.3f, root.y + d.finHeight * 0.95f, rootZ - sweepBack);
    b.AddMirrored(Surface(root, tip, chord, chord * 0.4f, 0.12f, Vector3Right), kAccent);
}

void Engines(MeshBuilder& b, const FighterDesign& d) {
    const int engines = std::clamp(static_cast<int>(d.engines), 1, 3);
    const float r = d.engineRadius;
    // The nozzles sit 0.35 behind the tail whatever the length, at -4.35 for the default design.
    const float back = -0.5f * d.length - 0.35f;
    std::vector<Vector3> nozzles;
    // One engine sits in the middle, two form a pair, three are the middle one and a pair. Socket
    // numbers follow this order, so Engine0 is the middle nozzle with one or three engines and the
    // one at -x with two.
    if (engines != 2) nozzles.emplace_back(0, 0, back);
    if (engines >= 2) {
        // At least 1.1 radii from the centre line, because the nacelle's widest ring is 1.05
        // radii; on a narrow hull the pair would otherwise run into each other.
        const float x = std::max(d.width * 0.3f, r * 1.1f);
        nozzles.emplace_back(-x, 0, back);
        nozzles.emplace_back(x, 0, back);
    }
    for (std::size_t i = 0; i < nozzles.size(); ++i) {
        const Vector3 n = nozzles[i];
        const float len = d.length * 0.3f;
        // Rings go forward from the nozzle, narrowing to 0.9 of the radius, so most of the nacelle
        // lies alongside or inside the hull.
        std::vector<Solid::Ring> rings = {Solid::Ellipse(r * 1.05f, r * 1.05f, 0, 12), Solid::Ellipse(r, r, 0.15f, 12),
                                          Solid::Ellipse(r * 0.9f, r * 0.9f, len, 12)};
        b.Add(Solid::Loft(rings).Translate(n), kDark, 45.0f);
        b.Add(Solid::Cylinder(r * 0.8f, 0.08f, 12).Translate(n + Vector3(0, 0, -0.03f)), kNozzle, 45.0f);
        // The glow disc is 0.08 thick and centred at -0.03, so -0.07 is its rear face.
        b.AddSocket("Engine" + std::to_string(i), n + Vector3(0, 0, -0.07f), -Vector3Forward);
    }
}

// Puts one gun on each side, in the wing pods or on the hull. Both branches add Gun0 at -x and
// Gun1 at +x by hand, as each side needs its own socket name.
void Guns(MeshBuilder& b, const FighterDesign& d) {
    if (d.wingPods > 0) {
        const float rootX = d.width * 0.3f;
        // Must stay equal to the root in Wings; WingTip then gives the same tip and the pods sit
        // on the ends of the wings.
        const Vector3 root(rootX, -d.height * 0.1f, d.wingPosition * d.length);
        const Vector3 tip = WingTip(d, rootX, root);
        // Scales with the tip chord, 2.8 * 0.4 * 1.6 = 1.79 in variant 6, but not below 1.6 where
        // a strong taper leaves a tiny tip.
        const float podLength = std::max(d.wingChord * d.wingTaper * 1.6f, 1.6f);
        b.AddMirrored(Solid::Capsule(0.2f, podLength, 10, 6).Translate(tip), kDark, 50.0f);
        // The barrel is 0.9 long, so moving it 0.4 past half the pod length leaves its rear 0.05
        // inside that length; the muzzle is 0.45 ahead of its centre.
        const Vector3 barrel(tip.x, tip.y, tip.z + podLength * 0.5f + 0.4f);
        b.AddMirrored(Solid::Cylinder(0.06f, 0.9f, 8).Translate(barrel), kDark, 50.0f);
        b.AddSocket("Gun0", {-barrel.x, barrel.y, barrel.z + 0.45f});
        b.AddSocket("Gun1", {barrel.x, barrel.y, barrel.z + 0.45f});
        return;
    }
    // Beside the start of the nose taper. The default design has the barrel centred at x 0.588 and
    // z 1.4, with its muzzle 0.6 further on at z 2.0.
    const Vector3 barrel(d.width * 0.42f, -d.height * 0.15f, (0.5f - d.noseLength) * d.length + 0.2f);
    b.AddMirrored(Solid::Cylinder(0.07f, 1.2f, 8).Translate(barrel), kDark, 50.0f);
    b.AddSocket("Gun0", {-barrel.x, barrel.y, barrel.z + 0.6f});
    b.AddSocket("Gun1", {barrel.x, barrel.y, barrel.z + 0.6f});
}

std::shared_ptr<Mesh> Fighter(const MeshParams& p) {
    // Resolved once and passed to every part, so pieces that work out the same position
    // separately, such as wings and pods, agree.
    const FighterDesign d = DesignFor(p);
    MeshBuilder b;
    b.SetUVScale(0.5f);
    Fuselage(b, d);
    Wings(b, d);
    Fins(b, d);
    Engines(b, d);
    Guns(b, d);
    return b.Build("fighter");
}

const MeshGeneratorRegistrar registrar("fighter", Fighter);

}  // namespace
