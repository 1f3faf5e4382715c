#include "engine/render/backend/FillTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

/// A value that a triangle's corners give, mixed across it: its value at the origin and how it grows along each axis.
struct Plane {
    float at = 0.0f;
    float acrossX = 0.0f;
    float acrossY = 0.0f;
};

/// An edge from its upper end to its lower one. Both triangles that share an edge reckon it from the same end, so
/// they find the same place on each row to the last bit.
struct Edge {
    SDL_FPoint top;
    float bottom = 0.0f;
    float slope = 0.0f;

    bool Crosses(float y) const { return top.y <= y && y < bottom; }
    float At(float y) const { return top.x + (y - top.y) * slope; }
};

std::uint32_t blendOver(std::uint32_t below, int red, int green, int blue, int alpha)
{
    const auto word = [](int a, int r, int g, int b) {
        return std::uint32_t(a) << 24U | std::uint32_t(r) << 16U | std::uint32_t(g) << 8U | std::uint32_t(b);
    };
    const int belowAlpha = int(below >> 24U);
    if (belowAlpha == 0 || alpha == 255) {
        return word(alpha, red, green, blue);
    }
    // In 255ths of 255ths: what of the pixel below still shows, and the alpha of both.
    const int left = belowAlpha * (255 - alpha);
    const int both = alpha * 255 + left;
    const auto mix = [&](int above, unsigned shift) {
        return (above * alpha * 255 + int((below >> shift) & 0xffU) * left + both / 2) / both;
    };
    return word((both + 127) / 255, mix(red, 16), mix(green, 8), mix(blue, 0));
}

/// Nothing for a value that is not a number, as a sliver of a triangle may give.
int toChannel(float value)
{
    return value > 0.0f ? (value < 255.0f ? int(value + 0.5f) : 255) : 0;
}

/// The first whole place at or after `at - 0.5`, kept within a pixel of `0` to `size`.
int firstFrom(float at, int size)
{
    return int(std::ceil(std::clamp(at, -1.0f, float(size) + 1.0f) - 0.5f));
}

void fillTriangle(const std::array<SDL_Vertex, 3>& corners, const FilledPixels& into)
{
    std::array<SDL_FPoint, 3> at{};
    for (std::size_t i = 0; i < at.size(); ++i) {
        at[i] = {corners[i].position.x - float(into.area.x), corners[i].position.y - float(into.area.y)};
        if (!std::isfinite(at[i].x) || !std::isfinite(at[i].y)) {
            return;
        }
    }
    const auto& [a, b, c] = at;
    const float doubled = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (doubled == 0.0f) {
        return;
    }
    const auto planeOf = [&](Uint8 SDL_Color::*channel) {
        const float va = float(corners[0].color.*channel);
        const float vb = float(corners[1].color.*channel) - va;
        const float vc = float(corners[2].color.*channel) - va;
        const float acrossX = (vb * (c.y - a.y) - vc * (b.y - a.y)) / doubled;
        const float acrossY = (vc * (b.x - a.x) - vb * (c.x - a.x)) / doubled;
        return Plane{va - acrossX * a.x - acrossY * a.y, acrossX, acrossY};
    };
    const std::array planes{planeOf(&SDL_Color::r), planeOf(&SDL_Color::g), planeOf(&SDL_Color::b),
                            planeOf(&SDL_Color::a)};
    const auto& [one, two, three] = corners;
    const bool plain = one.color.r == two.color.r && one.color.r == three.color.r && one.color.g == two.color.g &&
                       one.color.g == three.color.g && one.color.b == two.color.b && one.color.b == three.color.b;
    const int red = one.color.r;
    const int green = one.color.g;
    const int blue = one.color.b;
    std::array<Edge, 3> edges{};
    std::size_t edgeCount = 0;
    for (std::size_t i = 0; i < at.size(); ++i) {
        SDL_FPoint top = at[i];
        SDL_FPoint bottom = at[(i + 1) % at.size()];
        if (top.y == bottom.y) {
            continue;
        }
        if (bottom.y < top.y) {
            std::swap(top, bottom);
        }
        edges[edgeCount++] = {top, bottom.y, (bottom.x - top.x) / (bottom.y - top.y)};
    }
    const float highest = std::min({a.y, b.y, c.y});
    const float lowest = std::max({a.y, b.y, c.y});
    const int firstRow = std::max(0, firstFrom(highest, into.area.h));
    const int endRow = std::min(into.area.h, firstFrom(lowest, into.area.h));
    for (int row = firstRow; row < endRow; ++row) {
        const float y = float(row) + 0.5f;
        std::array<float, 2> sides{};
        std::size_t found = 0;
        for (const Edge& edge : std::span(edges).first(edgeCount)) {
            if (edge.Crosses(y) && found < sides.size()) {
                sides[found++] = edge.At(y);
            }
        }
        if (found < sides.size()) {
            continue;
        }
        const auto [left, right] = std::minmax(sides[0], sides[1]);
        // False too when a side is not a number.
        if (!(left < right)) {
            continue;
        }
        const int first = std::max(0, firstFrom(left, into.area.w));
        const int last = std::min(into.area.w, firstFrom(right, into.area.w));
        if (first >= last) {
            continue;
        }
        const float x = float(first) + 0.5f;
        std::uint32_t* pixel = into.pixels + std::ptrdiff_t(row) * into.pitch + first;
        std::uint32_t* const end = pixel + (last - first);
        float alpha = planes[3].at + planes[3].acrossX * x + planes[3].acrossY * y;
        if (plain) {
            // Only the alpha changes across the triangle, as over a ray that fades.
            for (; pixel < end; ++pixel, alpha += planes[3].acrossX) {
                if (const int opacity = toChannel(alpha); opacity > 0) {
                    *pixel = blendOver(*pixel, red, green, blue, opacity);
                }
            }
            continue;
        }
        std::array<float, 3> value{};
        for (std::size_t i = 0; i < value.size(); ++i) {
            value[i] = planes[i].at + planes[i].acrossX * x + planes[i].acrossY * y;
        }
        for (; pixel < end; ++pixel, alpha += planes[3].acrossX) {
            if (const int opacity = toChannel(alpha); opacity > 0) {
                *pixel = blendOver(*pixel, toChannel(value[0]), toChannel(value[1]), toChannel(value[2]), opacity);
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                value[i] += planes[i].acrossX;
            }
        }
    }
}

} // namespace

void FillTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const FilledPixels& into)
{
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        fillTriangle({vertices[std::size_t(indices[i])], vertices[std::size_t(indices[i + 1])],
                      vertices[std::size_t(indices[i + 2])]},
                     into);
    }
}

} // namespace engine
