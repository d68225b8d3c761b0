#pragma once
// The mission's backdrop, one per mission scene on an object tagged "BGMain". For a level it has
// not dressed yet it draws a colour theme (a skybox, a transparent material for the background
// meshes, a material for the asteroid fields) and a shape for each asteroid field: 1 to 3 cells
// per axis, 300 to 2599 units apart, copies scaled from 1-3 up to 5-6. Each field's environment
// is switched on once its spawner is configured, so the spawner fills itself after that.
//
// Replaying the same level shows the same backdrop: the theme and every field's layout are kept for
// the process with the level they were made for, and the next mission scene of that level rebuilds
// them as they were; a scene of another level draws a new one. (The engine keeps no objects across
// scene loads, so the backdrop is kept as its description instead.)
//
// A skybox theme is a material whose _Color and _EmissionColor become the two nebula colours of
// the scene's starfield.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

class MassObjectSpawner;

class BackgroundGenerator : public engine::Component {
public:
    static constexpr const char* kTag = "BGMain";

    void SetCurrent();
    // Forgets the kept backdrop, as a fresh process has none.
    static void Forget();

    void Start() override;

    std::vector<engine::Ref<engine::Material>> _skyboxMaterials;
    std::vector<engine::Ref<engine::Material>> _wireColorMaterialsTransp;
    std::vector<engine::Ref<engine::MeshRenderer>> _meshesBG;
    std::vector<engine::Ref<engine::Material>> _wireColorMaterials;
    std::vector<engine::Ref<MassObjectSpawner>> _asteroidsSpawners;
    std::vector<engine::Ref<engine::GameObject>> _environments;
    int Level = -1;
    int _savedMaterialIndex = 0;

private:
    bool OthersInScene();
    bool HasThemes() const;
    void DrawFields();
    void RebuildFields();
    void ApplyTheme();
};
