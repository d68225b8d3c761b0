/*
 * Gives the text anchors their registered names and turns an anchor into fractions of a box by
 * arithmetic on its enum value.
 */
#include "engine/ui/TextAnchor.h"

#include "engine/core/EnumType.h"

namespace engine {
namespace {

const EnumRegistrar<TextAnchor> textAnchorNames{"TextAnchor",
                                                {{"UpperLeft", TextAnchor::UpperLeft},
                                                 {"UpperCenter", TextAnchor::UpperCenter},
                                                 {"UpperRight", TextAnchor::UpperRight},
                                                 {"MiddleLeft", TextAnchor::MiddleLeft},
                                                 {"MiddleCenter", TextAnchor::MiddleCenter},
                                                 {"MiddleRight", TextAnchor::MiddleRight},
                                                 {"LowerLeft", TextAnchor::LowerLeft},
                                                 {"LowerCenter", TextAnchor::LowerCenter},
                                                 {"LowerRight", TextAnchor::LowerRight}}};

}  // namespace

// Relies on the enumerators running row by row from the top, three to a row; reordering them
// breaks it. MiddleRight is 5: column 5 % 3 = 2 gives 1 across, row 5 / 3 = 1 gives 0.5 up.
Vector2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
