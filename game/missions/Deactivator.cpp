/*
 * Turns off the object it sits on when Deactivate is called by name.
 */
#include "game/missions/Deactivator.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

ENGINE_COMPONENT(Deactivator, engine::Component) { t.Method("Deactivate", &Deactivator::Deactivate); }

void Deactivator::Deactivate() { gameObject()->SetActive(false); }
