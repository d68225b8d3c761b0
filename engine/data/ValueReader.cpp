/*
 * Converts JSON into C++ values at raw addresses, choosing the conversion by the kind in
 * FieldTraits. ReadValue dispatches, and lists and records call back into it for each part,
 * extending the Where path so that an error names the exact spot. Errors leave as exceptions, with
 * no rollback: a list or record that fails halfway keeps what was written before. References and
 * events are not written here but passed to `defer` with the address of their slot, so a callback
 * that stores the address needs the slot to stay in place until it is used.
 */
#include "engine/data/ValueReader.h"

#include <cmath>
#include <limits>

#include "engine/core/EnumType.h"
#include "engine/core/RecordType.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// Never returns, so the code after each shape check can rely on the shape without an else.
[[noreturn]] void Expected(const Where& where, const std::string& shape, const Json& got) {
    throw LoadError(where, "expected " + shape + ", got " + JsonKind(got));
}

double ReadNumber(const Json& value, double maxMagnitude, const Where& where) {
    if (!value.is_number()) Expected(where, "a number", value);
    const double d = value.get<double>();
    // The finite test is needed beside the limit: NaN compares false with everything, so `fabs(d)
    // > maxMagnitude` alone would let it through.
    if (!std::isfinite(d) || std::fabs(d) > maxMagnitude) throw LoadError(where, value.dump() + " is out of range");
    return d;
}

long long ReadInteger(const Json& value, long long min, long long max, const Where& where) {
    // Goes by how the number is stored: 2.0 is a float in JSON and is refused although it is
    // whole.
    if (!value.is_number_integer()) Expected(where, "an integer", value);
    // Must come before the signed read. 18446744073709551615 read as a long long would turn into
    // -1 and could pass a range that allows negatives.
    if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(max))
        throw LoadError(where, value.dump() + " is out of range");
    const long long v = value.get<long long>();
    if (v < min || v > max) throw LoadError(where, value.dump() + " is out of range");
    return v;
}

template <int N>
glm::vec<N, float> ReadVector(const Json& value, const std::string& shape, const Where& where) {
    if (!value.is_array() || value.size() != N) Expected(where, shape, value);
    glm::vec<N, float> v;
    // The index joins the path, so a bad second component is reported at "[1]" below the field.
    for (int i = 0; i < N; ++i) v[i] = ReadFloat(value[i], where.Sub("[" + std::to_string(i) + "]"));
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Three numbers get alpha 1. An array of any other length goes to ReadVector<4>, which demands
// exactly four and reports the same shape. Array components are not limited to 0..1.
Color ReadColor(const Json& value, const Where& where) {
    static const std::string shape = "a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"";
    if (value.is_array() && value.size() == 3) return Color(ReadVector<3>(value, shape, where), 1.0f);
    if (value.is_array()) return ReadVector<4>(value, shape, where);
    if (!value.is_string()) Expected(where, shape, value);
    const std::string& s = value.get_ref<const std::string&>();
    // Seven characters are '#' and three pairs of hex digits; nine add a fourth pair for alpha.
    if (s.size() != 7 && s.size() != 9) Expected(where, shape, value);
    if (s[0] != '#') Expected(where, shape, value);
    Color c(0, 0, 0, 1);
    // i runs over 1, 3, 5 and perhaps 7, and i / 2 gives channels 0 to 3. "#ff8000" gives 255/255
    // = 1, 128/255 = about 0.502 and 0, and alpha keeps its initial 1. The length is odd, so s[i +
    // 1] is always inside the string.
    for (size_t i = 1; i < s.size(); i += 2) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) Expected(where, shape, value);
        c[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return c;
}

std::string ValueNames(const EnumType& e) {
    std::string names;
    for (const auto& [name, v] : e.values) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// Accepts a registered name or its number. A number must pass both the storage range and NameOf,
// so a value without a name of its own is refused even if it would fit.
long long ReadEnum(const Json& value, const FieldTraits& traits, const Where& where) {
    const EnumType* e = EnumRegistry::Find(traits.type);
    if (!e) throw LoadError(where, "this enum type has no registered names");
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        if (const long long* v = e->ValueOf(name)) return *v;
        throw LoadError(where, "unknown " + e->name + " value \"" + name + "\" (" + ValueNames(*e) + ")");
    }
    if (!value.is_number_integer()) Expected(where, "a " + e->name + " name or value", value);
    const long long v = ReadInteger(value, traits.minInt, traits.maxInt, where);
    if (!e->NameOf(v)) throw LoadError(where, value.dump() + " is not a " + e->name + " value (" + ValueNames(*e) + ")");
    return v;
}

[[noreturn]] void NotSettable(const Where& where) { throw LoadError(where, "this field's type cannot be set from data"); }

void ReadList(const Json& value, void* address, const FieldTraits& traits, const Where& where,
              const DeferValue& defer) {
    if (!value.is_array()) Expected(where, "a list", value);
    // The list in data replaces the list: no element keeps what the one before it held.
    traits.resize(address, 0);
    // Sized once, before any element is read, so no later resize in this loop moves an element
    // whose address `defer` has been given.
    traits.resize(address, value.size());
    for (size_t i = 0; i < value.size(); ++i)
        ReadValue(value[i], traits.at(address, i), *traits.element, where.Sub("[" + std::to_string(i) + "]"), defer);
}

// Sets the fields the object names; the others keep their values.
void ReadRecord(const Json& value, void* address, const FieldTraits& traits, const Where& where,
                const DeferValue& defer) {
    const RecordType* record = RecordRegistry::Find(traits.type);
    if (!record) NotSettable(where);
    if (!value.is_object()) Expected(where, "a " + record->name + " object", value);
    // Goes by the object's keys, which nlohmann::json keeps sorted, not by the order in which the
    // record declares its fields. An unknown key is an error rather than being skipped.
    for (const auto& [name, fieldValue] : value.items()) {
        const Where at = where.Sub("." + name);
        const RecordField* field = record->FindField(name);
        if (!field) throw LoadError(at, record->name + " has no field \"" + name + "\"");
        ReadValue(fieldValue, field->address(address), *field->traits, at, defer);
    }
}

}  // namespace

std::string JsonKind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        default: return "something else";
    }
}

// The limit is the largest finite float, so the narrowing cast cannot overflow to infinity.
float ReadFloat(const Json& value, const Where& where) {
    return static_cast<float>(ReadNumber(value, std::numeric_limits<float>::max(), where));
}

// `address` must point at a live object of the very type the traits describe, as the casts below
// are unchecked. The scalar cases check the JSON before they assign, so a rejected value leaves
// the old one in place.
void ReadValue(const Json& value, void* address, const FieldTraits& traits, const Where& where,
               const DeferValue& defer) {
    switch (traits.kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) Expected(where, "true or false", value);
            *static_cast<bool*>(address) = value.get<bool>();
            return;
        // Integers, floats and enums go through the traits' write functions with limits from the
        // traits, so this code needs no knowledge of the storage width.
        case FieldKind::Int: traits.writeInt(address, ReadInteger(value, traits.minInt, traits.maxInt, where)); return;
        case FieldKind::Float: traits.writeFloat(address, ReadNumber(value, traits.maxFloat, where)); return;
        case FieldKind::String:
            if (!value.is_string()) Expected(where, "a string", value);
            *static_cast<std::string*>(address) = value.get<std::string>();
            return;
        case FieldKind::Vector2: *static_cast<Vector2*>(address) = ReadVector<2>(value, "[x, y]", where); return;
        case FieldKind::Vector3: *static_cast<Vector3*>(address) = ReadVector<3>(value, "[x, y, z]", where); return;
        // Rotations are given as three angles, not as four quaternion components, which matches
        // what WriteValue puts out.
        case FieldKind::Quaternion:
            *static_cast<Quaternion*>(address) = Euler(ReadVector<3>(value, "Euler angles [x, y, z] in degrees", where));
            return;
        case FieldKind::Color: *static_cast<Color*>(address) = ReadColor(value, where); return;
        case FieldKind::Enum: traits.writeInt(address, ReadEnum(value, traits, where)); return;
        case FieldKind::List: ReadList(value, address, traits, where, defer); return;
        case FieldKind::Ref:
        case FieldKind::Event: defer(value, address, traits, where); return;
        case FieldKind::Record: ReadRecord(value, address, traits, where, defer); return;
        case FieldKind::Unsupported: break;
    }
    NotSettable(where);
}

}  // namespace engine
