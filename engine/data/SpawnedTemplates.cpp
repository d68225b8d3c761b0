/*
 * Walks the objects of a scene and asks the list registered for each component's type which
 * template paths it can spawn. Each path is loaded through RequireTemplate and its tree is walked
 * the same way, so the first fault leaves as a LoadError.
 */
#include "engine/data/SpawnedTemplates.h"

#include <set>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRequests.h"

namespace engine {
namespace {

// A static inside the function is built on first use, so registrations made during static
// initialisation work in whatever order they run.
std::unordered_map<std::type_index, SpawnedTemplateList>& Lists() {
    static std::unordered_map<std::type_index, SpawnedTemplateList> lists;
    return lists;
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (Transform* t = go.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

std::string TypeName(const Component& c) {
    const ComponentType* type = TypeRegistry::Of(c);
    return type ? type->name : std::string("component");
}

class Checker {
public:
    explicit Checker(const Where& file) : file_(file) {}

    // `spawner`: where the scene's own object that spawns this tree is; null for the scene's objects,
    // so what a spawned template spawns in turn is reported at the object in the scene.
    void Tree(GameObject& go, const Where* spawner) {
        for (Component* c : go.GetComponents<Component>()) {
            // Looks up the exact runtime type: a list registered for a base class is not used for
            // its subclasses.
            auto list = Lists().find(typeid(*c));
            if (list == Lists().end()) continue;
            const Where here = spawner ? *spawner : file_.AtObject(PathOf(go)).AtField(TypeName(*c) + " spawns");
            for (const std::string& path : list->second(*c))
                if (checked_.insert(path).second) Tree(RequireTemplate(path, here), &here);
        }
        for (int i = 0; i < go.transform()->childCount(); ++i) Tree(*go.transform()->GetChild(i)->gameObject(), spawner);
    }

private:
    Where file_;
    std::set<std::string> checked_;
};

}  // namespace

void RegisterSpawnedTemplates(std::type_index type, SpawnedTemplateList list) { Lists()[type] = std::move(list); }

// One checker serves all the roots, so a template that several of them spawn is walked once and a
// fault is reported at the first.
void RequireSpawnedTemplates(const std::vector<GameObject*>& roots, const Where& file) {
    Checker checker(file);
    for (GameObject* root : roots) checker.Tree(*root, nullptr);
}

}  // namespace engine
