#pragma once
// Animation clips as data: the resource "animations/Pilot" is the file animations/Pilot.anim,
// a JSON object whose clip is named after the file:
//
//   {"wrapMode": "Loop",
//    "tracks": [{"path": "Body/Head", "component": "Transform", "property": "localEulerAngles.y",
//                "keys": [[0, 0], [0.5, 30], [1, 0]], "tangents": "smooth"}]}
//
// wrapMode is optional (Default). A track's path is optional (the animated object itself). Keys
// are [time, value]; tangents "linear" (the default) runs straight from key to key, "smooth"
// rounds the inner keys, and "given" takes [time, value, inTangent, outTangent] as written.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationClipFile {
public:
    // Null, with the reason in `error`, when the text is not such a clip.
    static std::unique_ptr<AnimationClip> Parse(std::string_view text, std::string name, std::string& error);
};

}  // namespace engine
