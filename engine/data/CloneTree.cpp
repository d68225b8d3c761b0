/*
 * Clones object trees in two phases that share one Cloning. Copy builds the objects and empty
 * components depth first, noting in map_ which copy stands for which original. Finish then fills
 * in field values, redirects references through that map and wires the listeners. It has to run
 * after the last Copy, because a reference may point to an object that is created later than the
 * component holding it.
 */
#include "engine/data/CloneTree.h"

#include <unordered_map>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RecordType.h"
#include "engine/core/Scene.h"
#include "engine/data/DataListeners.h"

namespace engine {
namespace {

class Cloning {
public:
    explicit Cloning(Scene& into) : into_(into) {}

    GameObject* Copy(const GameObject& original, Transform* parent) {
        GameObject* copy = into_.CreateGameObject(original.name(), parent);
        copy->SetTag(original.tag());
        copy->SetLayer(original.layer());
        const Transform* from = original.transform();
        Transform* to = copy->transform();
        to->SetLocalPosition(from->localPosition());
        to->SetLocalRotation(from->localRotation());
        to->SetLocalScale(from->localScale());
        if (!original.activeSelf()) copy->SetActive(false);
        // Object and transform are entered separately because a reference may point at either one.
        map_[&original] = copy;
        map_[from] = to;
        for (Component* c : original.GetComponents<Component>()) CopyComponent(*c, *copy);
        for (int i = 0; i < from->childCount(); ++i) {
            const GameObject* child = from->GetChild(i)->gameObject();
            // A child awaiting destruction is left out and never enters map_, so references to it
            // keep pointing at the original.
            if (!child->destroyPending()) Copy(*child, to);
        }
        return copy;
    }

    // Once every object is there: values, references moved onto the copies, listeners.
    void Finish() {
        for (const auto& copied : components_) {
            Component* from = copied.first;
            Component* to = copied.second;
            const ComponentType* type = TypeRegistry::Of(*from);
            ForFields(*type, [&](const FieldInfo& f) { f.copy(*to, *from); });
            // The plain copy leaves references aimed at the original tree, so this second pass
            // must follow it to move them onto the copies.
            ForFields(*type, [&](const FieldInfo& f) { Remap(f.address(*to), *f.traits); });
            for (DataListener l : DataListeners::Of(*from)) {
                // `l` is a copy, so retargeting it leaves the original's listener as it was.
                // Targets and object arguments outside the tree pass through Mapped unchanged.
                l.target = Ref<Component>(dynamic_cast<Component*>(Mapped(l.target.get())));
                if (auto* obj = std::get_if<Ref<Object>>(&l.argument)) *obj = Ref<Object>(Mapped(obj->get()));
                DataListeners::Wire(*to, std::move(l));
            }
        }
    }

private:
    void CopyComponent(Component& c, GameObject& to) {
        // The new object already has its transform, which Copy has filled in and mapped.
        if (&c == c.transform()) return;
        const ComponentType* type = TypeRegistry::Of(c);
        Component* copy = type && type->addTo ? to.AddComponent(*type) : nullptr;
        if (!copy) {
            // The rest of the clone goes ahead. The skipped component has no map_ entry, so copied
            // references to it still lead to the original.
            Log::Warning("Cannot copy a component of " + c.name() + ": its type is not registered");
            return;
        }
        copy->SetEnabled(c.enabled());
        map_[&c] = copy;
        components_.emplace_back(&c, copy);
    }

    // Walks from the concrete type up through its bases, so inherited fields are covered too.
    // Fields without traits are passed over, which leaves them uncopied.
    template <class F>
    static void ForFields(const ComponentType& type, F f) {
        for (const ComponentType* t = &type; t; t = t->Base())
            for (const FieldInfo& field : t->fields)
                if (field.traits) f(field);
    }

    Object* Mapped(Object* o) const {
        auto it = map_.find(o);
        // Anything not in the map, null included, comes back as it is, which keeps references to
        // objects outside the tree.
        return it == map_.end() ? o : it->second;
    }

    void Remap(void* value, const FieldTraits& traits) {
        if (traits.kind == FieldKind::Ref) {
            if (Object* o = traits.readRef(value)) traits.writeRef(value, Mapped(o));
            return;
        }
        if (traits.kind == FieldKind::Record) return RemapRecord(value, traits);
        if (traits.kind != FieldKind::List) return;
        // Elements are rewritten in place and may themselves be lists or records: a list of
        // records holding references goes List, Record, Ref.
        for (size_t i = 0, n = traits.size(value); i < n; ++i) Remap(traits.at(value, i), *traits.element);
    }

    void RemapRecord(void* value, const FieldTraits& traits) {
        const RecordType* record = RecordRegistry::Find(traits.type);
        // An unregistered record keeps its copied values, references to the originals included.
        if (!record) return;
        for (const RecordField& f : record->fields) Remap(f.address(value), *f.traits);
    }

    Scene& into_;
    std::unordered_map<const Object*, Object*> map_;
    std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

GameObject* CloneTree(const GameObject& original, Scene& into, Transform* parent) {
    Cloning cloning(into);
    GameObject* copy = cloning.Copy(original, parent);
    cloning.Finish();
    return copy;
}

std::vector<GameObject*> CloneTrees(const std::vector<GameObject*>& originals, Scene& into) {
    // One map serves all the roots, and Finish waits for the last of them, so a reference from the
    // first tree into the second finds its copy.
    Cloning cloning(into);
    std::vector<GameObject*> copies;
    for (const GameObject* original : originals) copies.push_back(cloning.Copy(*original, nullptr));
    cloning.Finish();
    return copies;
}

}  // namespace engine
