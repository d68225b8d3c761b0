#pragma once
// One performance bar: a parent shown or hidden and a filled image whose fill shows the value.
// The fill is kept to 0..1, and a value that is not a number (a zero reference: no item of the
// kind exists) shows empty, so the bar never draws outside its frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class MenuBarController : public engine::Component {
public:
    engine::Ref<engine::GameObject> barParent;
    engine::Ref<engine::Image> bar;

    void EnableBar();
    void DisableBar();
    void SetValue(float value);
};
