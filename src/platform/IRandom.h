#pragma once

namespace tornelo {

// The game's one source of chance.
class IRandom {
public:
    virtual ~IRandom() = default;
    // A uniformly drawn integer in [minInclusive, maxExclusive). When the range
    // is empty (max <= min) it answers minInclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A uniformly drawn float in [minInclusive, maxInclusive], both ends included.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

}  // namespace tornelo
