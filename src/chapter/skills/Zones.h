#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace chapter {

/// The round zones that one effect has left on the field, each until its time is up.
class Zones {
public:
    void Add(engine::Vec2 center, float seconds);
    void RemoveExpired();
    void Clear();
    /// The nearest centre within the radius; of two as near, the older.
    std::optional<engine::Vec2> Nearest(engine::Vec2 position, float radius) const;
    /// Whether any centre lies within the radius: what `Nearest` has a value for, but it stops at the first found.
    bool Within(engine::Vec2 position, float radius) const;

private:
    struct Zone {
        engine::Vec2 Center{};
        float Expiry = 0.0f;
    };

    struct Filed {
        std::int64_t Cell = 0;
        std::size_t Zone = 0;
        auto operator<=>(const Filed&) const = default;
    };

    /// Sorts the zones into square cells a little wider than the radius, so that a query looks at no more than the few
    /// cells that the radius reaches, however many zones lie on the field.
    void index(float radius) const;
    /// Whether the cells can be searched for that query; indexes them for its radius if so.
    bool indexedFor(engine::Vec2 position, float radius) const;
    /// Calls `visit` with each zone's index in the cells around the position, column by column, until it returns true.
    template <class F>
    void visitAround(engine::Vec2 position, float radius, F&& visit) const;
    static std::int64_t cellKey(int x, int y);

    std::vector<Zone> _zones;
    /// Sorted by cell: one list, made again in place as the zones change, so that the index allocates nothing.
    mutable std::vector<Filed> _cells;
    mutable float _radius = 0.0f;
    mutable bool _indexed = false;
};

} // namespace chapter
