/*
 * Registers Witness with its label as a data field, and holds the one journal, built on first use.
 */
#include "tests/engine/data/Witness.h"

#include "engine/core/ComponentType.h"

std::vector<std::string>& Witness::journal() {
    static std::vector<std::string> lines;
    return lines;
}

ENGINE_COMPONENT(Witness, engine::Component) { t.Field("label", &Witness::label); }
