#pragma once
// A linked GLSL program and the locations of its uniforms by name. Needs a current GL context.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    // Compiles and links; on failure the program is invalid and `error` says why.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    unsigned handle() const { return program_; }
    // -1 for a uniform the program does not use.
    int Uniform(std::string_view name);

private:
    // Looked up by string_view without building a string: a draw asks for dozens of uniforms.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    unsigned program_ = 0;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations_;
};

}  // namespace engine
