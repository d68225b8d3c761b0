#pragma once
// Which of the chat registry's lists a shown text was picked from.
#include <algorithm>
#include <string>
#include <vector>

namespace mission_test {

inline bool PickedFrom(const std::string& text, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// A two-part text: an entry of `prefixes` immediately followed by an entry of `texts`.
inline bool JoinedFrom(const std::string& text, const std::vector<std::string>& prefixes,
                       const std::vector<std::string>& texts) {
    for (const std::string& prefix : prefixes)
        if (text.rfind(prefix, 0) == 0 && PickedFrom(text.substr(prefix.size()), texts)) return true;
    return false;
}

}  // namespace mission_test
