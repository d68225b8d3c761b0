/*
 * Finds templates and other resources by path, loading each on first request and keeping it in one
 * process-wide state. The two Find functions do the work and return a Lookup; the public loads
 * turn that into a pointer and at most one log line, while the Require functions turn it into a
 * LoadError for the file being read. Reading a template can ask for further templates, so the
 * search re-enters itself, and the list of names being read stops loops and overlong chains.
 * Pointers handed out stay owned here until UnloadAll.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ContentPath.h"
#include "engine/data/FileReader.h"
#include "engine/data/ResourceRequests.h"

namespace engine {
namespace {

// Templates that extend templates (or name them in fields) load one another; a chain this long is
// a mistake, and an endless one must not take the stack.
constexpr size_t kMaxNestedFiles = 16;

struct LoaderEntry {
    std::string typeName;
    std::string extension;
    Resources::Loader load;
    Resources::Maker make;
};

// The scene owns the objects and root points into it, so the two must be kept and dropped
// together.
struct Template {
    std::unique_ptr<Scene> scene;
    GameObject* root = nullptr;
};

struct State {
    // Empty until Root() is first asked or SetRoot is called.
    std::optional<std::filesystem::path> root;
    std::map<std::string, Template, std::less<>> templates;
    // Keyed by type as well as path, so two types can each hold a resource at the same path.
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> resources;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::vector<std::string> loading;  // templates being read, outermost first
};

// Never destroyed: a template's scene tears down through the Runtime, which may be gone at exit.
State& TheState() {
    static State* state = new State;
    return *state;
}

// One of three outcomes: found is set; missing is true; or neither, which is a failure with both
// texts filled in. A missing item has no logLine, since the public loads stay quiet about it.
struct Lookup {
    Object* found = nullptr;
    bool missing = false;
    std::string problem;  // as the file that asked for it says it
    std::string logLine;  // as Resources::Load reports it
};

Lookup Failed(std::string problem, std::string logLine) {
    Lookup l;
    l.problem = std::move(problem);
    l.logLine = std::move(logLine);
    return l;
}

Lookup Refused(std::string_view path, const std::string& problem) {
    const std::string quoted = "path \"" + std::string(path) + "\" " + problem;
    return Failed("resource " + quoted, "Resource " + quoted);
}

Lookup Missing(std::string problem) {
    Lookup l;
    l.missing = true;
    l.problem = std::move(problem);
    return l;
}

// Keeps a name on the loading list for exactly as long as its file is being read. The destructor
// also runs when ReadFile throws; a name left behind would make the next load of that template
// look like a loop.
class LoadingGuard {
public:
    explicit LoadingGuard(std::string path) { TheState().loading.push_back(std::move(path)); }
    ~LoadingGuard() { TheState().loading.pop_back(); }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;
};

// Starts at the first occurrence of the path, leaving out files that merely led to the loop: with
// A, B, C loading and B asked for again, it gives "B -> C -> B".
std::string LoopText(const std::string& path) {
    std::string chain;
    const auto& loading = TheState().loading;
    for (auto it = std::find(loading.begin(), loading.end(), path); it != loading.end(); ++it) chain += *it + " -> ";
    return chain + path;
}

Lookup FindTemplate(std::string_view path) {
    auto& s = TheState();
    // Comes before the path check because a name enters the map only after passing that check and
    // loading in full.
    if (auto it = s.templates.find(path); it != s.templates.end()) return {it->second.root, false, {}, {}};
    ContentFile file = ResolveContentPath(Resources::Root(), path, ".json");
    if (!file.problem.empty()) return Refused(path, file.problem);
    const std::string name(path);
    if (std::find(s.loading.begin(), s.loading.end(), name) != s.loading.end())
        return Failed("templates extend or name each other in a loop: " + LoopText(name),
                      "Templates extend or name each other in a loop: " + LoopText(name));
    // The list holds the files already open, so with 16 of them a further one is refused.
    if (s.loading.size() >= kMaxNestedFiles) {
        const std::string deep = "nest more than " + std::to_string(kMaxNestedFiles) + " files deep";
        return Failed("templates " + deep, "Templates " + deep);
    }
    std::optional<std::string> text = ReadContentText(file.file);
    if (!text) return Missing("no template \"" + name + "\"");
    const std::string label = name + ".json";
    try {
        LoadingGuard guard(name);
        // The default root name is the part after the last slash: "SpaceObjects/EnemyFighter"
        // gives "EnemyFighter". Without a slash, npos + 1 wraps to 0 and the whole name is used.
        LoadedFile loaded = ReadFile(label, *text, FileKind::Template, name.substr(name.rfind('/') + 1));
        // The entry is made only after the read succeeds, so a broken file leaves nothing in the
        // map and is read again on the next request.
        Template& t = s.templates[name];
        t.root = loaded.roots.front();
        t.scene = std::move(loaded.scene);
        return {t.root, false, {}, {}};
    } catch (const LoadError& e) {
        // When another template asked for this one, RequireTemplate throws this problem text
        // again, and the message grows by one "cannot be loaded" step for each file on the way
        // out.
        return Failed("template \"" + name + "\" cannot be loaded: " + e.what(), "Cannot load " + e.what());
    }
}

// Works in order through loader, cache, path check, file and maker. Failures and misses are not
// cached, so a later call tries again.
Lookup FindResource(std::type_index type, std::string_view path) {
    auto& s = TheState();
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        const std::string none = " of type " + ObjectTypeName(type) + " have no loader";
        return Failed("resources" + none, "Resources" + none);
    }
    const std::string name(path);
    if (auto it = s.resources.find({type, name}); it != s.resources.end()) return {it->second.get(), false, {}, {}};
    ContentFile file = ResolveContentPath(Resources::Root(), path, loader->second.extension);
    if (!file.problem.empty()) return Refused(path, file.problem);
    std::error_code ec;
    const bool isFile = std::filesystem::is_regular_file(file.file, ec);
    std::string error;
    std::unique_ptr<Object> loaded;
    // A file that exists but fails to load does not fall back to the maker; its error is reported
    // instead.
    if (isFile) loaded = loader->second.load(file.file, error);
    else if (loader->second.make) loaded = loader->second.make(path);
    // With no file, a maker that returns nothing counts as missing rather than broken.
    if (!isFile && !loaded) return Missing("no " + loader->second.typeName + " \"" + name + "\"");
    if (!loaded) {
        const std::string broken = name + loader->second.extension + ": " + error;
        return Failed("cannot load " + broken, "Cannot load " + broken);
    }
    Object* raw = loaded.get();
    s.resources[{type, name}] = std::move(loaded);
    return {raw, false, {}, {}};
}

}  // namespace

GameObject* Resources::Load(std::string_view path) {
    Lookup l = FindTemplate(path);
    if (!l.found && !l.missing) Log::Error(l.logLine);
    // The cast is sound because FindTemplate puts nothing but a template's root GameObject in
    // found.
    return static_cast<GameObject*>(l.found);
}

Object* Resources::LoadResource(std::type_index type, std::string_view path) {
    Lookup l = FindResource(type, path);
    if (!l.found && !l.missing) Log::Error(l.logLine);
    return l.found;
}

// Registering a type again replaces its loader; resources already loaded through the old one stay
// cached.
void Resources::RegisterLoader(std::type_index type, std::string typeName, std::string extension, Loader loader,
                               Maker maker) {
    TheState().loaders[type] = {std::move(typeName), std::move(extension), std::move(loader), std::move(maker)};
}

// Cached entries are keyed by path relative to the root, so after a change they would answer for
// files of the old folder.
void Resources::SetRoot(std::filesystem::path root) {
    UnloadAll();
    TheState().root = std::move(root);
}

const std::filesystem::path& Resources::Root() {
    auto& s = TheState();
    // The environment is read once, on first use, and an empty variable counts as unset.
    if (!s.root) {
        const char* env = std::getenv("FLEETLINE_CONTENT");
        s.root = env && *env ? std::filesystem::path(env) : std::filesystem::path("data");
    }
    return *s.root;
}

// The root and the registered loaders are kept, so loading works again straight away.
void Resources::UnloadAll() {
    auto& s = TheState();
    s.templates.clear();
    s.resources.clear();
}

// Unlike Load, this treats a missing template as an error, since the file that names it cannot do
// without it.
GameObject& RequireTemplate(std::string_view path, const Where& where) {
    Lookup l = FindTemplate(path);
    if (!l.found) throw LoadError(where, l.problem);
    return *static_cast<GameObject*>(l.found);
}

Object& RequireResource(std::type_index type, std::string_view path, const Where& where) {
    Lookup l = FindResource(type, path);
    if (!l.found) throw LoadError(where, l.problem);
    return *l.found;
}

// The three base types are matched exactly first, then registered components, then loader types;
// the last line is the fallback for a type none of them knows.
std::string ObjectTypeName(std::type_index type) {
    if (type == typeid(GameObject)) return "GameObject";
    if (type == typeid(Component)) return "component";
    if (type == typeid(Object)) return "object";
    if (const ComponentType* t = TypeRegistry::Find(type)) return t->name;
    auto& loaders = TheState().loaders;
    if (auto it = loaders.find(type); it != loaders.end()) return it->second.typeName;
    return "object of the field's type";
}

}  // namespace engine
