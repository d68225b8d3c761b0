#pragma once
// What a clip does at its end. Default defers to the clip, and a clip's Default plays once.
namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

}  // namespace engine
