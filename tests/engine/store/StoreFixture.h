#pragma once
// What the store tests share: a fresh directory per test (never a player's data folder), a captured
// log, and environment variables set for one test only.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "tests/support/TempFolder.h"

namespace store_test {

using TempDir = test_support::TempFolder;

class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Empty for what is not a file (a folder, a link to nothing).
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.Path().empty()) << "mkdtemp failed";
        engine::Log::StartCapture();
    }
    void TearDown() override {
        engine::Prefs::Close();
        engine::Log::StopCapture();
    }

    const std::filesystem::path& Dir() const { return dir_.Path(); }
    std::filesystem::path File() const { return dir_.Path() / engine::Prefs::kFileName; }
    void Reopen() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(Dir()));
    }

private:
    TempDir dir_;
};

}  // namespace store_test
