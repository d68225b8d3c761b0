/*
 * Registers Probe by name, so timers can call Ping and Count.
 */
#include "tests/engine/core/Probe.h"

#include "engine/core/ComponentType.h"

ENGINE_COMPONENT(Probe, engine::Component) {
    t.Method("Ping", &Probe::Ping);
    t.Method("Count", &Probe::Count);
    t.Field("label", &Probe::label);
}
