/*
 * Builds the objects a JSON file describes, in a scene of their own, and hands back that scene
 * with its root objects. Work goes in two passes: BuildObject and Apply descend the tree, creating
 * or cloning objects and setting plain values, while references and events are queued in
 * deferred_; once all objects stand, Resolve works through the queue in order. The second pass is
 * what lets a field name an object that comes later in the file. The first mistake throws a
 * LoadError carrying its place, and the half-built scene goes with the Reader.
 */
#include "engine/data/FileReader.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/CloneTree.h"
#include "engine/data/DataListeners.h"
#include "engine/data/JsonText.h"
#include "engine/data/ResourceRequests.h"
#include "engine/data/ValueReader.h"

namespace engine {
namespace {

// A new key has to be listed here as well as read below, or CheckKeys refuses it. The lists also
// supply the text of the error message.
const std::vector<std::string> kObjectKeys = {"name",      "extends",    "active",   "layer",
                                              "tag",       "transform",  "components", "children"};
const std::vector<std::string> kComponentKeys = {"type", "enabled", "fields"};
const std::vector<std::string> kTransformKeys = {"position", "rotation", "scale"};
const std::vector<std::string> kListenerKeys = {"object", "component", "method", "argument"};

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// An unknown key is most likely a misspelt one: refuse it rather than let the value go unread.
// Keys of an object are its fields; keys of an entry inside a field extend that field's name.
void CheckKeys(const Json& desc, const std::vector<std::string>& allowed, const Where& where, const char* what,
               bool nested) {
    for (const auto& [key, value] : desc.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw LoadError(nested ? where.Sub("." + key) : where.AtField(key),
                            std::string("not ") + what + " key (" + Join(allowed) + ")");
}

// Tests the range at full width, before anything is cut down to an int: 4294967296 would otherwise
// turn into 0 and pass. Unsigned values are compared as unsigned, since one above the signed range
// would become negative as a long long. A number such as 3.0 is refused, being stored as a float.
bool IsLayer(const Json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= 31;
    return v.get<long long>() >= 0 && v.get<long long>() <= 31;
}

// The result points into desc and lives no longer than it does. The place reported is that of the
// entry lacking the key, as there is no value to point at.
const Json& Require(const Json& desc, const char* key, const Where& where) {
    auto it = desc.find(key);
    if (it == desc.end()) throw LoadError(where, std::string("missing \"") + key + "\"");
    return *it;
}

const std::string& RequireString(const Json& value, const Where& where) {
    if (!value.is_string()) throw LoadError(where, "expected a string, got " + JsonKind(value));
    return value.get_ref<const std::string&>();
}

std::string ArgKindText(MethodArgKind kind) {
    switch (kind) {
        case MethodArgKind::None: return "no argument";
        case MethodArgKind::Int: return "an int argument";
        case MethodArgKind::Float: return "a float argument";
        case MethodArgKind::Bool: return "a bool argument";
        case MethodArgKind::String: return "a string argument";
        case MethodArgKind::Object: return "an object argument";
        case MethodArgKind::Event: return "the arguments of another event";
    }
    return "an argument";
}

std::string MethodNames(const ComponentType& type) {
    std::vector<std::string> names;
    for (const ComponentType* t = &type; t; t = t->Base())
        for (const auto& [name, info] : t->methods) names.push_back(name);
    return names.empty() ? "none registered" : Join(names);
}

// Holds the state of one read and serves for one: roots_ and deferred_ are filled along the way
// and never cleared. Where values derived from file_ travel down with the calls, so that an error
// can name its object and field.
class Reader {
public:
    Reader(const std::string& file, FileKind kind) : file_{file, {}, {}}, kind_(kind) {}

    LoadedFile Read(std::string_view text, const std::string& rootName) {
        const Json doc = ParseJsonText(text, file_);
        scene_ = std::make_unique<Scene>(file_.file, true);
        if (kind_ == FileKind::Template) {
            if (!doc.is_object()) throw LoadError(file_, "expected a template object, got " + JsonKind(doc));
            roots_.push_back(BuildObject(doc, nullptr, "", file_, rootName, 0));
        } else {
            ReadSceneRoots(doc);
        }
        // Only now are all names final and all children in place, which FindInFile depends on;
        // resolving while building would miss later objects and, in a template, find roots_ still
        // empty.
        for (const Deferred& d : deferred_) Resolve(d);
        // The roots are plain pointers into the scene, so the two leave together.
        return {std::move(scene_), std::move(roots_)};
    }

private:
    struct Deferred {
        Json value;
        void* address;
        const FieldTraits* traits;
        Where where;
        Component* owner;
        const FieldInfo* field;
    };

    void ReadSceneRoots(const Json& doc) {
        if (!doc.is_object()) throw LoadError(file_, "expected a scene object {\"objects\": [...]}, got " + JsonKind(doc));
        CheckKeys(doc, {"objects"}, file_, "a scene", false);
        auto objects = doc.find("objects");
        if (objects == doc.end()) return;
        if (!objects->is_array()) throw LoadError(file_.AtField("objects"), "expected a list, got " + JsonKind(*objects));
        for (size_t i = 0; i < objects->size(); ++i)
            roots_.push_back(BuildObject((*objects)[i], nullptr, "", file_.AtField("objects[" + std::to_string(i) + "]"), "", 0));
    }

    // A new object: a fresh one, or a copy of the template it extends. It is named by its "name",
    // else by `defaultName` (a template's root: its file), else after what it extends.
    GameObject* BuildObject(const Json& desc, Transform* parent, const std::string& parentPath, const Where& entry,
                            const std::string& defaultName, int depth) {
        if (!desc.is_object()) throw LoadError(entry, "expected an object, got " + JsonKind(desc));
        // Points at the string in desc or at defaultName and stays null when neither gives a name;
        // then a clone keeps its template's name and a fresh object stays "GameObject".
        const std::string* name = nullptr;
        if (auto it = desc.find("name"); it != desc.end()) name = &RequireString(*it, entry.Sub(".name"));
        if (!name && !defaultName.empty()) name = &defaultName;
        GameObject* go = nullptr;
        bool extends = false;
        if (auto it = desc.find("extends"); it != desc.end()) {
            const Where at = name ? file_.AtObject(ChildPath(parentPath, *name)).AtField("extends") : entry.Sub(".extends");
            const GameObject& base = RequireTemplate(RequireString(*it, at), at);
            go = CloneTree(base, *scene_, parent);
            extends = true;
        } else {
            go = scene_->CreateGameObject("GameObject", parent);
        }
        if (name) go->SetName(*name);
        const std::string path = ChildPath(parentPath, go->name());
        // Checked after each build because one clone can bring in a whole tree at once. The scene
        // may pass the limit by that tree before the load stops.
        CheckCount(file_.AtObject(path));
        Apply(desc, *go, path, extends, depth);
        return go;
    }

    static std::string ChildPath(const std::string& parentPath, const std::string& name) {
        return parentPath.empty() ? name : parentPath + "/" + name;
    }

    void CheckCount(const Where& where) const {
        if (scene_->objects().size() > kMaxObjectsPerFile)
            throw LoadError(where, "the file makes more than " + std::to_string(kMaxObjectsPerFile) + " objects");
    }

    // Sets what the description says on an object. On an object copied from a template (`existing`),
    // its components and children are matched first: a component by type, a child by name.
    void Apply(const Json& desc, GameObject& go, const std::string& path, bool existing, int depth) {
        // A key that is absent leaves the object as it is, which on a clone means the template's
        // value stands. A root has depth 0 and each level of children adds 1, so the check also
        // bounds the recursion through ReadChildren.
        const Where where = file_.AtObject(path);
        if (depth > kMaxObjectDepth)
            throw LoadError(where, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        CheckKeys(desc, kObjectKeys, where, "an object", false);
        if (auto it = desc.find("active"); it != desc.end()) {
            if (!it->is_boolean()) throw LoadError(where.AtField("active"), "expected true or false, got " + JsonKind(*it));
            go.SetActive(it->get<bool>());
        }
        if (auto it = desc.find("layer"); it != desc.end()) {
            if (!IsLayer(*it))
                throw LoadError(where.AtField("layer"), "expected a layer from 0 to 31, got " + it->dump());
            go.SetLayer(it->get<int>());
        }
        if (auto it = desc.find("tag"); it != desc.end()) go.SetTag(RequireString(*it, where.AtField("tag")));
        if (auto it = desc.find("transform"); it != desc.end()) ReadTransform(*it, *go.transform(), where.AtField("transform"));
        if (auto it = desc.find("components"); it != desc.end()) ReadComponents(*it, go, where, existing);
        if (auto it = desc.find("children"); it != desc.end()) ReadChildren(*it, go, path, existing, depth);
    }

    void ReadTransform(const Json& desc, Transform& t, const Where& where) {
        if (!desc.is_object()) throw LoadError(where, "expected an object, got " + JsonKind(desc));
        CheckKeys(desc, kTransformKeys, where, "a transform", true);
        // Vectors and quaternions hold no references or events, so nothing is put off and an empty
        // callback will do.
        const DeferValue none = [](const Json&, void*, const FieldTraits&, const Where&) {};
        // Each part is set on its own: a transform with just a "position" leaves rotation and
        // scale untouched.
        if (auto it = desc.find("position"); it != desc.end()) {
            Vector3 v;
            ReadValue(*it, &v, TraitsOf<Vector3>(), where.Sub(".position"), none);
            t.SetLocalPosition(v);
        }
        if (auto it = desc.find("rotation"); it != desc.end()) {
            Quaternion q;
            ReadValue(*it, &q, TraitsOf<Quaternion>(), where.Sub(".rotation"), none);
            t.SetLocalRotation(q);
        }
        if (auto it = desc.find("scale"); it != desc.end()) {
            Vector3 v;
            ReadValue(*it, &v, TraitsOf<Vector3>(), where.Sub(".scale"), none);
            t.SetLocalScale(v);
        }
    }

    void ReadComponents(const Json& list, GameObject& go, const Where& where, bool existing) {
        const Where at = where.AtField("components");
        if (!list.is_array()) throw LoadError(at, "expected a list, got " + JsonKind(list));
        // The template's components not yet claimed by an entry. ReadComponent takes its match
        // out, so with two components of one type, two entries tune one each, and a third, with
        // none left, adds a new one. For an object not cloned the list stays empty and each entry
        // adds.
        std::vector<Component*> fromTemplate;
        if (existing)
            for (Component* c : go.GetComponents<Component>())
                if (c != go.transform()) fromTemplate.push_back(c);
        for (size_t i = 0; i < list.size(); ++i)
            ReadComponent(list[i], go, at.Sub("[" + std::to_string(i) + "]"), fromTemplate);
    }

    void ReadComponent(const Json& desc, GameObject& go, const Where& at, std::vector<Component*>& fromTemplate) {
        if (!desc.is_object()) throw LoadError(at, "expected a component object, got " + JsonKind(desc));
        CheckKeys(desc, kComponentKeys, at, "a component", true);
        const std::string& typeName = RequireString(Require(desc, "type", at), at.Sub(".type"));
        // Tested before the lookup to give a useful message: Transform has no addTo, so it would
        // otherwise be called abstract.
        if (typeName == "Transform")
            throw LoadError(at.Sub(".type"), "an object's Transform is set through its \"transform\" entry");
        const ComponentType* type = TypeRegistry::Find(typeName);
        if (!type) throw LoadError(at.Sub(".type"), "unknown component type \"" + typeName + "\"");
        // This holds for matches too: an entry cannot name an abstract type to reach a derived
        // component of the template.
        if (!type->addTo) throw LoadError(at.Sub(".type"), "component type \"" + typeName + "\" is abstract");
        Component* c = TakeMatch(fromTemplate, *type);
        if (!c) c = go.AddComponent(*type);
        if (auto it = desc.find("enabled"); it != desc.end()) {
            if (!it->is_boolean()) throw LoadError(at.Sub(".enabled"), "expected true or false, got " + JsonKind(*it));
            c->SetEnabled(it->get<bool>());
        }
        // Fields are looked up on the type the entry names, not on the component's own. If the
        // entry says Weapon and the match is a derived Laser, a field that only Laser declares is
        // refused.
        if (auto it = desc.find("fields"); it != desc.end()) ReadFields(*it, *c, *type, at);
    }

    // The template's component an entry of `type` changes: one of that very type, else one of a type
    // derived from it, as listeners and references find theirs; so a variant goes on tuning the
    // component its base template has since made more specific instead of adding a second one.
    static Component* TakeMatch(std::vector<Component*>& fromTemplate, const ComponentType& type) {
        auto match = std::find_if(fromTemplate.begin(), fromTemplate.end(),
                                  [&type](Component* t) { return TypeRegistry::Of(*t) == &type; });
        if (match == fromTemplate.end())
            match = std::find_if(fromTemplate.begin(), fromTemplate.end(), [&type](Component* t) {
                const ComponentType* actual = TypeRegistry::Of(*t);
                return actual && actual->IsA(type);
            });
        if (match == fromTemplate.end()) return nullptr;
        Component* c = *match;
        fromTemplate.erase(match);
        return c;
    }

    void ReadFields(const Json& fields, Component& c, const ComponentType& type, const Where& at) {
        if (!fields.is_object()) throw LoadError(at.Sub(".fields"), "expected an object, got " + JsonKind(fields));
        for (const auto& [name, value] : fields.items()) {
            const Where where = at.AtField(type.name + "." + name);
            const FieldInfo* f = type.FindField(name);
            if (!f || !f->traits) throw LoadError(where, type.name + " has no field \"" + name + "\"");
            // References and events come back through the callback instead of being set. The value
            // is copied and the owner and field are kept with it, because Resolve needs them to
            // recognise and wire an event.
            ReadValue(value, f->address(c), *f->traits, where,
                      [this, &c, f](const Json& v, void* address, const FieldTraits& traits, const Where& w) {
                          deferred_.push_back({v, address, &traits, w, &c, f});
                      });
        }
    }

    void ReadChildren(const Json& list, GameObject& go, const std::string& path, bool existing, int depth) {
        const Where at = file_.AtObject(path).AtField("children");
        if (!list.is_array()) throw LoadError(at, "expected a list, got " + JsonKind(list));
        // Collected before the loop, so a child built by an earlier entry is never taken for one
        // of the template's. Each match is used once: with two template children called Gun, the
        // first two Gun entries change them in order and a third makes a new child.
        std::vector<GameObject*> fromTemplate;
        if (existing)
            for (int i = 0; i < go.transform()->childCount(); ++i) fromTemplate.push_back(go.transform()->GetChild(i)->gameObject());
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& desc = list[i];
            // An entry that extends a template is always a new object.
            GameObject* match = desc.is_object() && !desc.contains("extends") ? TakeByName(fromTemplate, desc) : nullptr;
            if (match)
                Apply(desc, *match, path + "/" + match->name(), true, depth + 1);
            else
                BuildObject(desc, go.transform(), path, at.Sub("[" + std::to_string(i) + "]"), "", depth + 1);
        }
    }

    static GameObject* TakeByName(std::vector<GameObject*>& candidates, const Json& desc) {
        auto name = desc.find("name");
        // A name that is not a string matches nothing here; BuildObject then meets it and reports
        // the error.
        if (name == desc.end() || !name->is_string()) return nullptr;
        auto it = std::find_if(candidates.begin(), candidates.end(),
                               [&](GameObject* g) { return g->name() == name->get_ref<const std::string&>(); });
        if (it == candidates.end()) return nullptr;
        GameObject* found = *it;
        candidates.erase(it);
        return found;
    }

    // Paths run from the file's root: a template's own root is ".", its children "Pivot/Muzzle";
    // a scene's paths start with the name of one of its root objects.
    GameObject* FindInFile(const std::string& path) const {
        if (kind_ == FileKind::Template) {
            if (path == ".") return roots_.front();
            Transform* t = path.empty() ? nullptr : roots_.front()->transform()->Find(path);
            return t ? t->gameObject() : nullptr;
        }
        // "Ship/Pivot/Muzzle" splits into the head "Ship" and the rest "Pivot/Muzzle"; without a
        // slash the head is the whole path. Root names may repeat: the first root of that name
        // wins for a bare name, while a longer path goes on to the next one if the rest is not
        // found.
        const auto slash = path.find('/');
        const std::string head = path.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->name() != head) continue;
            if (slash == std::string::npos) return root;
            if (Transform* t = root->transform()->Find(std::string_view(path).substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

    GameObject& RequireInFile(const Json& value, const Where& where) const {
        const std::string& path = RequireString(value, where);
        GameObject* go = FindInFile(path);
        if (!go) throw LoadError(where, "no object \"" + path + "\" in this file");
        return *go;
    }

    // A scene object given by path or {"resource": path}: the object itself or one of its components.
    static bool AssignSceneObject(void* address, const FieldTraits& traits, GameObject& go) {
        // writeRef says whether the field accepts what it is given, so the first fit wins: the
        // object itself, then its components in order.
        if (traits.writeRef(address, &go)) return true;
        for (Component* c : go.GetComponents<Component>())
            if (traits.writeRef(address, c)) return true;
        return false;
    }

    static const std::string* ResourcePath(const Json& value) {
        // Exactly one key is allowed, so a "resource" entry with anything beside it is not taken
        // for a resource.
        if (!value.is_object() || value.size() != 1) return nullptr;
        auto it = value.find("resource");
        return it != value.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    }

    void ResolveRef(const Deferred& d) {
        const FieldTraits& t = *d.traits;
        // An explicit null writes an empty reference, so a variant can drop one its template set.
        if (d.value.is_null()) {
            t.writeRef(d.address, nullptr);
            return;
        }
        const std::string wanted = ObjectTypeName(t.target);
        if (d.value.is_string()) {
            if (!t.targetIsSceneObject) throw LoadError(d.where, "a " + wanted + " is a resource: write {\"resource\": path}");
            if (!AssignSceneObject(d.address, t, RequireInFile(d.value, d.where)))
                throw LoadError(d.where, "object \"" + d.value.get<std::string>() + "\" has no " + wanted);
            return;
        }
        const std::string* path = ResourcePath(d.value);
        if (!path)
            throw LoadError(d.where, "expected an object path, {\"resource\": path} or null, got " + JsonKind(d.value));
        // A resource of another kind is fetched by its type. For a scene object the path names a
        // template, and only its root and the root's components are tried.
        if (!t.targetIsSceneObject) {
            t.writeRef(d.address, &RequireResource(t.target, *path, d.where));
            return;
        }
        if (!AssignSceneObject(d.address, t, RequireTemplate(*path, d.where)))
            throw LoadError(d.where, "template \"" + *path + "\" has no " + wanted + " on its root");
    }

    void Resolve(const Deferred& d) {
        if (d.traits->kind == FieldKind::Ref) return ResolveRef(d);
        // Wire finds the event again from owner and field alone, so an event nested inside another
        // field, at another address, could not be reached.
        if (d.address != d.field->address(*d.owner))
            throw LoadError(d.where, "events can be wired only as fields of their own");
        if (!d.value.is_array()) throw LoadError(d.where, "expected a list of listeners, got " + JsonKind(d.value));
        // Listeners are only added here: an empty list wires nothing and takes none away.
        for (size_t i = 0; i < d.value.size(); ++i)
            WireListener(d.value[i], *d.owner, *d.field, d.where.Sub("[" + std::to_string(i) + "]"));
    }

    void WireListener(const Json& desc, Component& owner, const FieldInfo& event, const Where& at) {
        if (!desc.is_object()) throw LoadError(at, "expected a listener object, got " + JsonKind(desc));
        CheckKeys(desc, kListenerKeys, at, "a listener", true);
        GameObject& target = RequireInFile(Require(desc, "object", at), at.Sub(".object"));
        const Where typeAt = at.Sub(".component");
        const std::string& typeName = RequireString(Require(desc, "component", at), typeAt);
        const ComponentType* type = TypeRegistry::Find(typeName);
        if (!type) throw LoadError(typeAt, "unknown component type \"" + typeName + "\"");
        // The first component that is of the type or derived from it is used. The method is then
        // looked up on its actual type, so an entry naming a base type may still call a derived
        // type's method.
        Component* component = nullptr;
        for (Component* c : target.GetComponents<Component>()) {
            const ComponentType* actual = TypeRegistry::Of(*c);
            if (actual && actual->IsA(*type)) {
                component = c;
                break;
            }
        }
        if (!component) throw LoadError(typeAt, "object \"" + target.name() + "\" has no " + typeName);
        const ComponentType& actual = *TypeRegistry::Of(*component);
        const Where methodAt = at.Sub(".method");
        const std::string& method = RequireString(Require(desc, "method", at), methodAt);
        const MethodInfo* info = actual.FindMethod(method);
        if (!info)
            throw LoadError(methodAt, actual.name + " has no method \"" + method + "\" (" + MethodNames(actual) + ")");
        MethodArg arg = ReadArgument(desc, event, *info, method, at);
        // Wire gives no errors of its own, so the target, the method and the argument have been
        // checked above.
        DataListeners::Wire(owner, {&event, Ref<Component>(component), method, std::move(arg)});
    }

    MethodArg ReadArgument(const Json& desc, const FieldInfo& event, const MethodInfo& info, const std::string& method,
                           const Where& at) {
        const Where where = at.Sub(".argument");
        auto it = desc.find("argument");
        // Comes first, because a missing argument is right here: the empty value returned is what
        // makes Wire pass on the event's own arguments.
        if (it == desc.end() && DataListeners::HandsOnEventArguments(event, info, {})) return {};
        if (info.arg == MethodArgKind::Event) throw LoadError(at, method + " takes " + ArgKindText(info.arg));
        // True when just one side has an argument. An int method without one is reported at the
        // listener, a method taking none but given 5 at the argument. Past this line `it` is valid
        // for every kind the switch reads from.
        if ((it == desc.end()) != (info.arg == MethodArgKind::None))
            throw LoadError(it == desc.end() ? at : where, method + " takes " + ArgKindText(info.arg));
        const DeferValue none = [](const Json&, void*, const FieldTraits&, const Where&) {};
        switch (info.arg) {
            case MethodArgKind::None:
            case MethodArgKind::Event: return {};
            case MethodArgKind::Int: {
                int v = 0;
                ReadValue(*it, &v, TraitsOf<int>(), where, none);
                return v;
            }
            case MethodArgKind::Float: return ReadFloat(*it, where);
            case MethodArgKind::Bool: {
                bool v = false;
                ReadValue(*it, &v, TraitsOf<bool>(), where, none);
                return v;
            }
            case MethodArgKind::String: return RequireString(*it, where);
            case MethodArgKind::Object: {
                // An explicit null is a bound empty reference, unlike a missing argument, which
                // never gets this far.
                if (it->is_null()) return Ref<Object>();
                if (const std::string* path = ResourcePath(*it)) return Ref<Object>(&RequireTemplate(*path, where));
                return Ref<Object>(&RequireInFile(*it, where));
            }
        }
        return {};
    }

    Where file_;
    FileKind kind_;
    std::unique_ptr<Scene> scene_;
    std::vector<GameObject*> roots_;
    std::vector<Deferred> deferred_;
};

}  // namespace

// Makes a new Reader for each call, so no state carries over. rootName serves only a template
// whose root has no "name"; a scene ignores it.
LoadedFile ReadFile(const std::string& file, std::string_view text, FileKind kind, const std::string& rootName) {
    return Reader(file, kind).Read(text, rootName);
}

}  // namespace engine
