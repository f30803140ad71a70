#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace tornelo {

// Entries of an unordered map made ahead of need: a key first met in the
// middle of play (a picture first drawn then, at a size first drawn then)
// takes one of them, and allocates nothing as long as the map has room in
// its buckets. Past the spares made, a new key allocates as usual. Keys are
// never taken out of these maps, so the spares are the few hundred pictures
// of a session.
template <class Map>
class SpareNodes {
public:
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    // `count` spare entries, each value made by `prepare` (a list given
    // room ahead, for one).
    template <class Prepare>
    SpareNodes(std::size_t count, Prepare prepare) {
        spare_.reserve(count);
        Map made;
        made.reserve(count);
        // Distinct keys only while they are made; each is set when taken.
        for (std::size_t i = 0; i < count; ++i) prepare(made[KeyOf(i)]);
        while (!made.empty()) spare_.push_back(made.extract(made.begin()));
    }
    explicit SpareNodes(std::size_t count) : SpareNodes(count, [](Mapped&) {}) {}

    // The value of `key` in `map`: a spare's, as prepared, when the key is new.
    Mapped& At(Map& map, const Key& key) {
        if (auto it = map.find(key); it != map.end()) return it->second;
        if (spare_.empty()) return map[key];
        auto node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        return map.insert(std::move(node)).position->second;
    }

private:
    static Key KeyOf(std::size_t i) {
        if constexpr (std::is_pointer_v<Key>) return reinterpret_cast<Key>(i + 1);
        else return static_cast<Key>(i);
    }
    std::vector<typename Map::node_type> spare_;
};

}  // namespace tornelo
