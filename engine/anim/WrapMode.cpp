/*
 * Pairs the wrap modes with the names that data uses for them, during static initialisation; a
 * mode added to the enum needs a pair here to be found by name.
 */
#include "engine/anim/WrapMode.h"

#include "engine/core/EnumType.h"

namespace engine {
namespace {

const EnumRegistrar<WrapMode> wrapModeNames{"WrapMode",
                                            {{"Default", WrapMode::Default},
                                             {"Once", WrapMode::Once},
                                             {"Loop", WrapMode::Loop},
                                             {"PingPong", WrapMode::PingPong},
                                             {"ClampForever", WrapMode::ClampForever}}};

}  // namespace
}  // namespace engine
