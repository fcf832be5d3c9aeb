#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

// Hashes any view of a name alike, so that a map keyed by std::string (with std::equal_to<>)
// is searched with a literal or a view and builds no string for it.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

} // namespace engine
