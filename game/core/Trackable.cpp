#include "game/core/Trackable.h"

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"

using Ostra::Fleetline::Bounds;
using Ostra::Fleetline::Trackable;

ENGINE_RECORD(Bounds) {
    t.Field("center", &Bounds::center);
    t.Field("extents", &Bounds::extents);
}

ENGINE_COMPONENT(Trackable, engine::Component) {
    t.Field("trackableType", &Trackable::trackableType);
    t.Field("team", &Trackable::team);
    t.Field("trackingBounds", &Trackable::trackingBounds);
    t.Field("isRootTrackable", &Trackable::isRootTrackable);
    t.Field("activated", &Trackable::activated);
    t.Field("ignoreTrackingDistance", &Trackable::ignoreTrackingDistance);
    t.Field("registrationOrder", &Trackable::registrationOrder);
    t.Field("trackableID", &Trackable::trackableID);
    t.Field("depth", &Trackable::depth);
    t.Field("rootTransform", &Trackable::rootTransform);
    t.Field("parentTrackable", &Trackable::parentTrackable);
    t.Field("childTrackables", &Trackable::childTrackables);
    t.Field("onSelected", &Trackable::onSelected);
    t.Field("onUnselected", &Trackable::onUnselected);
}
