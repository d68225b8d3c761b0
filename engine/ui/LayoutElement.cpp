/*
 * Registers the layout sizes as fields. The numbers are only stored here; LayoutSizesOf reads them
 * and replaces negative ones with zero or the content's size.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(LayoutElement, Component) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    t.Field("minWidth", &LayoutElement::minWidth);
    t.Field("minHeight", &LayoutElement::minHeight);
    t.Field("preferredWidth", &LayoutElement::preferredWidth);
    t.Field("preferredHeight", &LayoutElement::preferredHeight);
    t.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    t.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
