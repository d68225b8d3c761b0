/*
 * Turns OBJ text into one indexed mesh in a single pass. Each line is dispatched on its keyword:
 * vertex data goes into three growing pools, and face corners are resolved against the pools as
 * they stand at that line, so a face can only use data listed above it. Distinct corners become
 * mesh vertices in order of first use, and after the last line the pools are copied out through
 * that list. The first bad line ends the parse, and its message is returned with the name and line
 * number in place of a mesh.
 */
#include "engine/render/ObjLoader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/data/ContentPath.h"

namespace engine {
namespace {

// Identifies one mesh vertex. OBJ indexes position, texture coordinate and normal separately,
// while the mesh has one index for all three, so a position used with two different normals must
// become two vertices. The ordering lets it serve as a map key.
struct Corner {
    long v = 0, vt = 0, vn = 0;  // 1-based as in the file, 0 when absent
    bool operator<(const Corner& o) const { return std::tie(v, vt, vn) < std::tie(o.v, o.vt, o.vn); }
};

// State of a single parse. Nothing here is cleared between runs, so each text needs a fresh
// Parser.
class Parser {
public:
    explicit Parser(std::string_view name) : name_(name) {}

    ObjResult Run(std::string_view text) {
        std::size_t lineNumber = 0;
        while (!text.empty()) {
            // The last line may lack a newline: end is then npos, substr takes all that is left,
            // and text becomes empty, which ends the loop.
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            ++lineNumber;
            if (!Line(line)) return Fail(lineNumber);
        }
        if (triangles_.empty()) return {nullptr, name_ + ": no faces"};
        return {Build(), {}};
    }

private:
    ObjResult Fail(std::size_t line) const {
        return {nullptr, name_ + ":" + std::to_string(line) + ": " + error_};
    }

    // Cuts the first token off s and leaves the rest in s. A carriage return counts as a space, so
    // files with Windows line ends parse the same. An empty token means the line is used up.
    static std::string_view NextToken(std::string_view& s) {
        const std::size_t start = s.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) {
            s = {};
            return {};
        }
        s.remove_prefix(start);
        const std::size_t end = s.find_first_of(" \t\r");
        std::string_view token = s.substr(0, end);
        s = end == std::string_view::npos ? std::string_view() : s.substr(end);
        return token;
    }

    // Tokens after the first count are ignored, so a position with a fourth value still parses.
    bool Numbers(std::string_view rest, int count, float* out) {
        for (int i = 0; i < count; ++i) {
            std::string_view token = NextToken(rest);
            if (token.empty()) return Error("expected " + std::to_string(count) + " numbers");
            auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), out[i]);
            // The number must fill the whole token, or "1.5x" would pass as 1.5. from_chars also
            // accepts "inf" and "nan", hence the finite test.
            if (ec != std::errc() || ptr != token.data() + token.size() || !std::isfinite(out[i]))
                return Error("not a number: '" + std::string(token) + "'");
        }
        return true;
    }

    // Returns false so that a parser can record its message and fail in one statement.
    bool Error(std::string text) {
        error_ = std::move(text);
        return false;
    }

    bool Line(std::string_view line) {
        const std::string_view keyword = NextToken(line);
        if (keyword.empty() || keyword.front() == '#') return true;
        if (keyword == "v") return Vertex(line);
        if (keyword == "vt") return TexCoord(line);
        if (keyword == "vn") return Normal(line);
        if (keyword == "f") return Face(line);
        return true;
    }

    bool Vertex(std::string_view rest) {
        float p[3];
        if (!Numbers(rest, 3, p)) return false;
        // This flip, the one in Normal and the reversed order in Face belong together; changing
        // one alone turns surfaces inside out or lights them wrongly.
        positions_.emplace_back(p[0], p[1], -p[2]);
        return true;
    }

    bool TexCoord(std::string_view rest) {
        float t[2];
        if (!Numbers(rest, 2, t)) return false;
        uvs_.emplace_back(t[0], t[1]);
        return true;
    }

    bool Normal(std::string_view rest) {
        float n[3];
        if (!Numbers(rest, 3, n)) return false;
        normals_.push_back(Normalized(Vector3(n[0], n[1], -n[2])));
        return true;
    }

    // A 1-based index, or negative counting back from the end; 0 means absent.
    bool Index(std::string_view text, std::size_t count, long& out, bool required) {
        if (text.empty()) {
            if (required) return Error("face corner without a vertex");
            out = 0;
            return true;
        }
        long value = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || ptr != text.data() + text.size() || value == 0)
            return Error("bad index '" + std::string(text) + "'");
        const long n = static_cast<long>(count);
        // With 8 entries, -1 becomes 8 and -8 becomes 1, while -9 becomes 0 and fails the range
        // test below.
        if (value < 0) value += n + 1;
        if (value < 1 || value > n) return Error("index " + std::string(text) + " out of range");
        out = value;
        return true;
    }

    // Splits "v/vt/vn" at the slashes; parts left out stay empty and become index 0. "7//3" gives
    // 7, 0, 3 and "7" gives 7, 0, 0.
    bool ParseCorner(std::string_view token, Corner& c) {
        std::string_view parts[3];
        int n = 0;
        while (n < 3) {
            const std::size_t slash = token.find('/');
            parts[n++] = token.substr(0, slash);
            if (slash == std::string_view::npos) break;
            token.remove_prefix(slash + 1);
            // Reached with three parts only if a slash follows the third, as in "1/2/3/4".
            if (n == 3) return Error("too many '/' in a face corner");
        }
        return Index(parts[0], positions_.size(), c.v, true) && Index(parts[1], uvs_.size(), c.vt, false) &&
               Index(parts[2], normals_.size(), c.vn, false);
    }

    // Fans the polygon from its first corner, which suits convex faces: corners 0 1 2 3 give the
    // triangles 0 2 1 and 0 3 2.
    bool Face(std::string_view rest) {
        std::vector<std::uint32_t> corners;
        for (std::string_view token = NextToken(rest); !token.empty(); token = NextToken(rest)) {
            Corner c;
            if (!ParseCorner(token, c)) return false;
            corners.push_back(VertexFor(c));
        }
        if (corners.size() < 3) return Error("a face needs at least 3 corners");
        // Mirroring z turned the file's winding around; reversing each fan turns it back.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            triangles_.insert(triangles_.end(), {corners[0], corners[i + 1], corners[i]});
        return true;
    }

    // Offers the next free index, which the map takes only if the corner is new. Pushing to order_
    // exactly then keeps each stored index equal to the corner's place in order_.
    std::uint32_t VertexFor(const Corner& c) {
        auto [it, added] = corners_.try_emplace(c, static_cast<std::uint32_t>(order_.size()));
        if (added) order_.push_back(c);
        return it->second;
    }

    std::shared_ptr<Mesh> Build() const {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name_;
        std::vector<Vector3> vertices;
        std::vector<Vector2> uv;
        std::vector<Vector3> normals;
        bool allUV = true, allNormals = true;
        for (const Corner& c : order_) {
            // Index has already checked the range and a position is required, so c.v - 1 is a
            // valid element here.
            vertices.push_back(positions_[c.v - 1]);
            // Zero fills the gap so that the arrays stay parallel. One corner without the value is
            // enough for the whole array to be left out below.
            uv.push_back(c.vt ? uvs_[c.vt - 1] : Vector2(0.0f));
            normals.push_back(c.vn ? normals_[c.vn - 1] : Vector3(0.0f));
            allUV = allUV && c.vt;
            allNormals = allNormals && c.vn;
        }
        mesh->SetVertices(std::move(vertices));
        if (allUV) mesh->SetUV(std::move(uv));
        mesh->SetTriangles(triangles_);
        if (allNormals) mesh->SetNormals(std::move(normals));
        else mesh->RecalculateNormals();
        return mesh;
    }

    std::string name_;
    std::string error_;
    std::vector<Vector3> positions_;
    std::vector<Vector2> uvs_;
    std::vector<Vector3> normals_;
    std::map<Corner, std::uint32_t> corners_;
    std::vector<Corner> order_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace

ObjResult ObjLoader::Parse(std::string_view text, std::string_view name) { return Parser(name).Run(text); }

ObjResult ObjLoader::LoadFile(const std::filesystem::path& root, std::string_view relative) {
    const std::string name(relative);
    const ContentFile file = ResolveContentPath(root, relative, "");
    if (!file.problem.empty()) return {nullptr, name + ": " + file.problem};
    std::error_code ec;
    const auto size = std::filesystem::file_size(file.file, ec);
    if (ec) return {nullptr, name + ": cannot read the file"};
    // Checked before the text is read into memory; a file of exactly the limit still passes.
    if (size > kMaxFileBytes) return {nullptr, name + ": file too large"};
    const auto text = ReadContentText(file.file);
    if (!text) return {nullptr, name + ": cannot read the file"};
    return Parse(*text, name);
}

}  // namespace engine
