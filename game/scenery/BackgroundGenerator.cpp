/*
 * Dresses a mission scene once at Start, either by drawing a random theme and asteroid fields or
 * by repeating those kept for the level. Start first settles which generator stays, then checks
 * the material lists, picks the theme index and applies it. DrawFields stores what it drew in a
 * process-wide record, and RebuildFields feeds that record back to the spawners without drawing
 * anything.
 */
#include "game/scenery/BackgroundGenerator.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reset.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Starfield.h"
#include "game/core/GameModel.h"
#include "game/scenery/MassObjectSpawner.h"

using engine::Random;

ENGINE_COMPONENT(BackgroundGenerator, engine::Component) {
    t.Field("_skyboxMaterials", &BackgroundGenerator::_skyboxMaterials);
    t.Field("_wireColorMaterialsTransp", &BackgroundGenerator::_wireColorMaterialsTransp);
    t.Field("_meshesBG", &BackgroundGenerator::_meshesBG);
    t.Field("_wireColorMaterials", &BackgroundGenerator::_wireColorMaterials);
    t.Field("_asteroidsSpawners", &BackgroundGenerator::_asteroidsSpawners);
    t.Field("_environments", &BackgroundGenerator::_environments);
    t.Field("Level", &BackgroundGenerator::Level);
    t.Field("_savedMaterialIndex", &BackgroundGenerator::_savedMaterialIndex);
    t.Method("SetCurrent", &BackgroundGenerator::SetCurrent);
}

namespace {

// One field's spawner settings with the layout planned from them; the layout stays empty when the
// field has no spawner.
struct FieldShape {
    int numX, numY, numZ;
    float spacingX, spacingY, spacingZ;
    float minScale, maxScale;
    std::vector<MassObjectSpawner::Placement> layout;
};

// The backdrop last made, for the level it was made for.
struct KeptBackdrop {
    int level = -1;
    int theme = 0;
    std::vector<FieldShape> fields;
};

// A function-local static, made on first use, outlives the scene and the generator that filled it.
KeptBackdrop& Kept() {
    static KeptBackdrop kept;
    return kept;
}

// Both ends are included: the integer Range stops short of its upper bound, so WholeNumber(1, 3)
// asks for Range(1, 4) and gives 1, 2 or 3.
float WholeNumber(int from, int to) { return static_cast<float>(Random::Range(from, to + 1)); }

// One to three per axis makes between 1 and 27 cells. The smallest scale is at most 3 and the
// largest at least 5, so the two cannot cross.
FieldShape DrawShape() {
    FieldShape shape{};
    shape.numX = Random::Range(1, 4);
    shape.numY = Random::Range(1, 4);
    shape.numZ = Random::Range(1, 4);
    shape.spacingX = WholeNumber(300, 2599);
    shape.spacingY = WholeNumber(300, 2599);
    shape.spacingZ = WholeNumber(300, 2599);
    shape.minScale = WholeNumber(1, 3);
    shape.maxScale = WholeNumber(5, 6);
    return shape;
}

void Configure(MassObjectSpawner& spawner, const FieldShape& shape) {
    spawner.numX = shape.numX;
    spawner.numY = shape.numY;
    spawner.numZ = shape.numZ;
    spawner.spacingX = shape.spacingX;
    spawner.spacingY = shape.spacingY;
    spawner.spacingZ = shape.spacingZ;
    spawner.minRandomScale = shape.minScale;
    spawner.maxRandomScale = shape.maxScale;
}

// Gives null past the end. A negative int index turns into a huge size_t and is caught by the same
// test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

void BackgroundGenerator::Forget() { Kept() = KeptBackdrop{}; }

ENGINE_RESET_HOOK(engine::ResetStage::Systems, &BackgroundGenerator::Forget);

void BackgroundGenerator::Start() {
    if (OthersInScene()) return;
    if (!HasThemes()) return;
    // The field count must match as well as the level, because RebuildFields indexes the kept
    // fields by spawner: 4 kept fields and 5 spawners lead to a new draw.
    const bool kept = Kept().level == GameModel::Level() && Kept().fields.size() == _asteroidsSpawners.size();
    _savedMaterialIndex = kept ? Kept().theme : Random::Range(0, static_cast<int>(_skyboxMaterials.size()));
    // Has to come before DrawFields, which files the new backdrop under the Level set here.
    SetCurrent();
    ApplyTheme();
    if (kept) RebuildFields();
    else DrawFields();
}

// Another generator of this level in the scene already dresses it: this one goes. One of another
// level goes instead.
bool BackgroundGenerator::OthersInScene() {
    // Gathered first, so that Destroy is not called during the walk over the scene's objects.
    // Those already due to go are left out.
    std::vector<BackgroundGenerator*> tagged;
    for (const auto& object : scene()->objects())
        if (object->CompareTag(kTag) && !object->destroyPending())
            if (auto* generator = object->GetComponent<BackgroundGenerator>()) tagged.push_back(generator);
    engine::Log::Info("otherGenerators.Length = " + std::to_string(tagged.size()));
    bool existing = false;
    for (BackgroundGenerator* other : tagged) {
        // Compared by pointer before the level test, since this generator's own Level is not set
        // until SetCurrent and could look like another level's.
        if (other == this) {
            engine::Log::Info("FOUND SELF!");
        } else if (other->Level != GameModel::Level()) {
            scene()->Destroy(other->gameObject());
        } else if (!existing) {
            // The flag keeps this object from being destroyed twice, while the loop goes on to
            // remove generators of other levels.
            existing = true;
            scene()->Destroy(gameObject());
        }
    }
    return existing;
}

// Each theme needs its three materials and each field its environment; a shorter list is a data
// fault that would pick past its end.
bool BackgroundGenerator::HasThemes() const {
    const size_t themes = _skyboxMaterials.size();
    if (themes > 0 && _wireColorMaterialsTransp.size() >= themes && _wireColorMaterials.size() >= themes &&
        _environments.size() >= _asteroidsSpawners.size())
        return true;
    engine::Log::Error("BackgroundGenerator needs a skybox and both wire materials per theme, and an environment per field");
    return false;
}

// Also registered as a method callable by name, so it checks the index itself and does not count
// on Start having run. Level is updated even when there is no sky material or starfield.
void BackgroundGenerator::SetCurrent() {
    Level = GameModel::Level();
    const engine::Material* sky = At(_skyboxMaterials, _savedMaterialIndex);
    engine::Starfield* starfield = engine::Starfield::current();
    if (!sky || !starfield) return;
    starfield->nebulaColor = sky->GetColor("_Color");
    starfield->nebulaColor2 = sky->GetColor("_EmissionColor");
}

void BackgroundGenerator::ApplyTheme() {
    // Indexed without a check: HasThemes has made sure that this list is at least as long as the
    // skybox list.
    engine::Ref<engine::Material> wire = _wireColorMaterialsTransp[_savedMaterialIndex];
    for (const auto& renderer : _meshesBG)
        if (renderer) renderer->sharedMaterials = {wire};
}

void BackgroundGenerator::DrawFields() {
    KeptBackdrop fresh{Level, _savedMaterialIndex, {}};
    for (size_t i = 0; i < _asteroidsSpawners.size(); ++i) {
        // Drawn even for a missing spawner, so that the kept fields stay aligned with the spawner
        // list, index for index.
        FieldShape shape = DrawShape();
        if (MassObjectSpawner* spawner = _asteroidsSpawners[i].get()) {
            spawner->MaterialToSet = _wireColorMaterials[_savedMaterialIndex];
            Configure(*spawner, shape);
            // Planned after Configure, once the spawner holds this shape's numbers, and kept so
            // that a replay can reuse the same layout.
            shape.layout = spawner->PlanLayout();
            spawner->UseLayout(shape.layout);
        }
        if (auto* environment = At(_environments, i)) environment->SetActive(true);
        fresh.fields.push_back(std::move(shape));
    }
    // Replaces the old record only when every field is done.
    Kept() = std::move(fresh);
}

// Relies on Start's check that there is one kept field per spawner. The environment again comes on
// last, after its spawner has its settings and layout.
void BackgroundGenerator::RebuildFields() {
    for (size_t i = 0; i < _asteroidsSpawners.size(); ++i) {
        const FieldShape& shape = Kept().fields[i];
        if (MassObjectSpawner* spawner = _asteroidsSpawners[i].get()) {
            spawner->MaterialToSet = _wireColorMaterials[_savedMaterialIndex];
            Configure(*spawner, shape);
            spawner->UseLayout(shape.layout);
        }
        if (auto* environment = At(_environments, i)) environment->SetActive(true);
    }
}
