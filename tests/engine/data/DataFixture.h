#pragma once
// A test world with a content folder of its own.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "tests/engine/data/ContentFolder.h"
#include "tests/support/World.h"

class DataTest : public ::testing::Test {
protected:
    World world;
    ContentFolder content;

    // The root object of the loaded scene with that name.
    engine::GameObject* Root(const std::string& name) const {
        for (engine::GameObject* go : engine::SceneManager::ActiveScene()->RootObjects())
            if (go->name() == name) return go;
        return nullptr;
    }
    std::vector<engine::LogLine> Errors() const {
        std::vector<engine::LogLine> errors;
        for (const auto& line : engine::Log::Captured())
            if (line.level == engine::LogLevel::Error) errors.push_back(line);
        return errors;
    }
};
