#pragma once
// Why a data file could not be loaded, and where: the file, the path of the object in it and the
// field. The loader throws it internally and the public entry points turn it into the one log line
// of a failed load; nothing outside engine/data ever sees it thrown.
#include <string>

namespace engine {

struct Where {
    std::string file;    // "scenes/Game.json"
    std::string object;  // "Ship/Pivot", empty for the file as a whole
    std::string field;   // "Gun.fireInterval", "transform.position", empty for the object

    Where AtObject(std::string path) const { return {file, std::move(path), {}}; }
    Where AtField(std::string name) const { return {file, object, std::move(name)}; }
    // A part of the current field: "[2]", ".method".
    Where Sub(const std::string& part) const { return {file, object, field + part}; }
};

class LoadError {
public:
    LoadError(const Where& where, std::string problem);

    // "scenes/Game.json: object "Ship/Pivot", field "Gun.fireInterval": expected a number, got a string"
    const std::string& what() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
