#pragma once

#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace zovav {

/// A hash map that iterates in insertion order. Change a value through `map[key]` or `iterator.value()`.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash, Equal, std::allocator<std::pair<Key, Value>>,
                                    std::vector<std::pair<Key, Value>>>;

template <class Key, class Hash = std::hash<Key>>
using OrderedSet = tsl::ordered_set<Key, Hash, std::equal_to<Key>, std::allocator<Key>, std::vector<Key>>;

} // namespace zovav
