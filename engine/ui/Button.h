#pragma once
// A push button: a completed click raises onClick (data wires listeners to it by name).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnClick() override;
};

}  // namespace engine
