#pragma once
// A content folder of the mission's templates, written for a test: bare pilots and ships with just
// the components the spawners look for, bare assets, and nothing that draws random numbers, so
// scripted draws reach the code under test unspoilt. The loader points at it for the test's life.
#include <filesystem>
#include <string>

class MissionContent {
public:
    MissionContent();
    ~MissionContent();
    MissionContent(const MissionContent&) = delete;
    MissionContent& operator=(const MissionContent&) = delete;

    void Write(const std::string& path, const std::string& text) const;
    // Takes a template away, as a broken install would.
    void Remove(const std::string& resourcePath) const;

private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};
