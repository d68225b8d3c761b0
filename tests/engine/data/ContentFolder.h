#pragma once
// A content folder of its own for a test: files written from the test's text, the loader pointed
// at it, and everything loaded from it dropped afterwards.
#include <filesystem>
#include <string>

class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes `text` to the file at `path` ("scenes/Test.json"), making folders as needed.
    void Write(const std::string& path, const std::string& text) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};
