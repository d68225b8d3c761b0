#pragma once
// A fresh in-memory store and a captured log for each test; the game-wide static state is put back
// afterwards so tests do not leak into each other.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/store/Prefs.h"

namespace game_core_test {

class GameCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::OpenInMemory();
        engine::Log::StartCapture();
    }
    void TearDown() override {
        engine::ResetAll();
        engine::Log::StopCapture();
        engine::Prefs::Close();
    }
};

}  // namespace game_core_test
