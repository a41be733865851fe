#pragma once

#include <functional>
#include <vector>

// The ends of the fixtures made so far, latest first when run.
inline std::vector<std::function<void()>>& fixtureEnds() {
    static std::vector<std::function<void()>> ends;
    return ends;
}

// A benchmark program's fixture, made on first use. It goes in endFixtures(),
// which the main calls while the application object still exists: a store's
// connection closed after it is gone crashes on the way out.
template <class Fixture>
Fixture& sharedFixture() {
    static Fixture* const fixture = [] {
        auto* made = new Fixture;
        fixtureEnds().push_back([made] { delete made; });
        return made;
    }();
    return *fixture;
}

inline void endFixtures() {
    auto& ends = fixtureEnds();
    while (!ends.empty()) {
        const auto end = std::move(ends.back());
        ends.pop_back();
        end();
    }
}
