/*
 * Registers the test types under the names that data uses for them: an enum, three records, two
 * components and a text resource. Data reaches a field or method through the name and member
 * pointer given here, so a new member of Gadget needs a line here before a test can set or call it
 * by name. The enum names and the note loader register during static initialisation, without a
 * call from a test.
 */
#include "tests/engine/data/Gadget.h"

#include "engine/core/ComponentType.h"
#include "engine/core/EnumType.h"
#include "engine/data/ContentPath.h"
#include "engine/data/Resources.h"

// Writing down the partner's label, not just its presence, shows whether the partner's fields were
// already filled when this hook ran.
void Gadget::Awake() {
    journal.push_back("Awake partner=" + (partner ? partner->label : std::string("none")));
}

// The values are 0, 2 and 5, so a name has to map to its enumerator and not to its position in the
// list.
static const engine::EnumRegistrar<Mode> modeNames{
    "Mode", {{"Idle", Mode::Idle}, {"Patrol", Mode::Patrol}, {"Attack", Mode::Attack}}};

ENGINE_RECORD(Arc) {
    t.Field("from", &Arc::from);
    t.Field("to", &Arc::to);
}

ENGINE_RECORD(Hardpoint) {
    t.Field("label", &Hardpoint::label);
    t.Field("slots", &Hardpoint::slots);
    t.Field("mode", &Hardpoint::mode);
    t.Field("arc", &Hardpoint::arc);
    t.Field("mount", &Hardpoint::mount);
    t.Field("ammo", &Hardpoint::ammo);
    t.Field("subpoints", &Hardpoint::subpoints);
}

// code is private; the friend declaration in Seal is what lets this registration take its address.
ENGINE_RECORD(Seal) { t.Field("code", &Seal::code); }

ENGINE_COMPONENT(Gadget, engine::Component) {
    t.Field("count", &Gadget::count);
    t.Field("small", &Gadget::small);
    t.Field("speed", &Gadget::speed);
    t.Field("precise", &Gadget::precise);
    t.Field("armed", &Gadget::armed);
    t.Field("label", &Gadget::label);
    t.Field("size", &Gadget::size);
    t.Field("offset", &Gadget::offset);
    t.Field("tilt", &Gadget::tilt);
    t.Field("tint", &Gadget::tint);
    t.Field("mode", &Gadget::mode);
    t.Field("weights", &Gadget::weights);
    t.Field("modes", &Gadget::modes);
    t.Field("grid", &Gadget::grid);
    t.Field("target", &Gadget::target);
    t.Field("pivot", &Gadget::pivot);
    t.Field("partner", &Gadget::partner);
    t.Field("waypoints", &Gadget::waypoints);
    t.Field("projectile", &Gadget::projectile);
    t.Field("spare", &Gadget::spare);
    t.Field("note", &Gadget::note);
    t.Field("flags", &Gadget::flags);
    t.Field("hardpoint", &Gadget::hardpoint);
    t.Field("hardpoints", &Gadget::hardpoints);
    t.Field("seal", &Gadget::seal);
    t.Field("onFire", &Gadget::onFire);
    t.Field("onCount", &Gadget::onCount);
    t.Field("onReport", &Gadget::onReport);
    t.Method("Ping", &Gadget::Ping);
    t.Method("Count", &Gadget::Count);
    t.Method("Scale", &Gadget::Scale);
    t.Method("Arm", &Gadget::Arm);
    t.Method("Say", &Gadget::Say);
    t.Method("Report", &Gadget::Report);
    // No registration helper takes an object argument yet; data can still bind one.
    engine::MethodInfo& aim = t.type().methods["Aim"];
    aim.arg = engine::MethodArgKind::Object;
    // get_if gives null when the argument is of another kind, and the cast gives null when the
    // object is not a GameObject. Both cases, like an empty reference, are written as "Aim none".
    aim.call = [](engine::Component& c, const engine::MethodArg& a) {
        const auto* ref = std::get_if<engine::Ref<engine::Object>>(&a);
        auto* go = ref ? dynamic_cast<engine::GameObject*>(ref->get()) : nullptr;
        static_cast<Gadget&>(c).journal.push_back("Aim " + (go ? go->name() : "none"));
    };
}

// Only the added field is listed; Gadget is named as the base, and tests call inherited methods
// such as Count on a TurboGadget by name.
ENGINE_COMPONENT(TurboGadget, Gadget) { t.Field("boost", &TurboGadget::boost); }

namespace {

// Failure is a null result with the reason in error. A file that gives no text and one that is
// empty share the same reason.
std::unique_ptr<engine::Object> LoadNote(const std::filesystem::path& file, std::string& error) {
    auto text = engine::ReadContentText(file);
    if (!text || text->empty()) {
        error = "empty note";
        return nullptr;
    }
    auto note = std::make_unique<Note>();
    note->text = *text;
    return note;
}

// The comma operator runs the registration for its effect and then yields true, which gives the
// constant a value to be initialised with.
const bool noteLoaderRegistered = (engine::Resources::RegisterLoader(typeid(Note), "Note", ".txt", LoadNote), true);

}  // namespace
