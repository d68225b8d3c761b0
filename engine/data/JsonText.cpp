/*
 * Parses text with a callback that watches each parse event and throws a private type when the
 * nesting is too deep or a key repeats. The optional-returning overload turns those, and the
 * library's own exceptions, into a message in `error`; the throwing overload wraps it and adds the
 * place.
 */
#include "engine/data/JsonText.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

struct TooDeep {};
struct RepeatedKey {
    std::string key;
};

}  // namespace

std::optional<Json> ParseJsonText(std::string_view text, std::string& error) {
    if (text.size() > kMaxFileBytes) return error = "is larger than " + std::to_string(kMaxFileBytes) + " bytes", std::nullopt;
    std::vector<std::set<std::string>> open;  // the keys seen so far in each object being read
    try {
        // Returning false here would only discard a value and let the parse go on, so the callback
        // throws to stop it.
        return Json::parse(text.begin(), text.end(), [&open](int depth, Json::parse_event_t event, Json& parsed) {
            if (depth > kMaxJsonDepth) throw TooDeep{};
            if (event == Json::parse_event_t::object_start) open.emplace_back();
            if (event == Json::parse_event_t::object_end) open.pop_back();
            // Just the innermost object's keys are compared: {"a": {"a": 1}} passes, {"a": 1, "a":
            // 2} throws at the second "a".
            if (event == Json::parse_event_t::key && !open.back().insert(parsed.get<std::string>()).second)
                throw RepeatedKey{parsed.get<std::string>()};
            return true;
        });
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
        std::string message = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (auto close = message.find("] "); close != std::string::npos) message = message.substr(close + 2);
        error = "not valid JSON: " + message;
    } catch (const TooDeep&) {
        error = "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const RepeatedKey& repeated) {
        error = "the key \"" + repeated.key + "\" appears twice in one object";
    }
    return std::nullopt;
}

Json ParseJsonText(std::string_view text, const Where& where) {
    std::string error;
    std::optional<Json> doc = ParseJsonText(text, error);
    if (!doc) throw LoadError(where, error);
    return std::move(*doc);
}

}  // namespace engine
