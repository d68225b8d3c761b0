// Feeds any bytes to the scene and template loader, as a template and as a scene, in a copy of the
// game's content folder: whatever the input, the load succeeds or fails with an error, and
// nothing crashes, hangs or leaks. A template that loads is also written back field by field,
// instantiated, has its test events raised and runs a frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/ValueWriter.h"
#include "tests/engine/data/Gadget.h"

namespace {

void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    Write(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The game's content, plus the resources the tests' files name.
std::filesystem::path MakeContent() {
    const auto root = std::filesystem::temp_directory_path() / ("fleetline-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::copy(FLEETLINE_SOURCE_CONTENT, root, std::filesystem::copy_options::recursive);
    WriteText(root / "Parts/Gun.json", R"({"components": [{"type": "Gadget", "fields": {"label": "gun"}}]})");
    WriteText(root / "Parts/Shot.json", "{}");
    WriteText(root / "Notes/Hello.txt", "hello");
    return root;
}

void WriteBack(engine::GameObject& root) {
    for (Gadget* g : root.GetComponentsInChildren<Gadget>(true)) {
        for (const engine::ComponentType* t = engine::TypeRegistry::Of(*g); t; t = t->Base())
            for (const engine::FieldInfo& f : t->fields) engine::WriteValue(f.address(*g), *f.traits).dump();
    }
}

void RaiseEvents(engine::GameObject& root) {
    for (Gadget* g : root.GetComponentsInChildren<Gadget>(true)) {
        g->onFire.Invoke();
        g->onCount.Invoke(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsole(false);
    engine::Resources::SetRoot(MakeContent());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& root = engine::Resources::Root();
    Write(root / "Fuzz/Input.json", data, size);
    Write(root / "scenes/Fuzz.json", data, size);
    engine::Resources::UnloadAll();
    {
        engine::Scene live("Live");
        engine::Runtime::AddScene(&live);
        if (engine::GameObject* t = engine::Resources::Load("Fuzz/Input")) {
            WriteBack(*t);
            if (engine::GameObject* clone = engine::Instantiate(t)) RaiseEvents(*clone);
        }
        engine::Runtime::Frame(0.02);
        if (engine::SceneManager::LoadScene("Fuzz")) engine::Runtime::Frame(0.02);
        engine::SceneManager::Reset();
    }
    engine::Runtime::Reset();
    return 0;
}
