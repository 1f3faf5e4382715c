#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Triangles with a colour at each corner, plain or showing a picture. Their edges are not anti-aliased, so a shape
/// that needs soft ones takes them from its picture.
class Mesh final : public Renderer {
public:
    struct Options {
        std::vector<MeshVertex> vertices;
        /// Three for each triangle, in either winding.
        std::vector<int> indices;
        std::string_view picture;
        Space space = Space::Local;
        Blend blend = Blend::Normal;
        int layer = 0;
        int order = 0;
    };

    explicit Mesh(Options options);
    Mesh() : Mesh(Options{}) {}

    /// Both may be changed at any time.
    std::vector<MeshVertex>& Vertices() { return _vertices; }
    std::vector<int>& Indices() { return _indices; }
    void SetPicture(Picture picture) { _picture = picture; }

    void Draw(DrawList& list, const DrawContext& context) override;

private:
    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
    Picture _picture;
    Space _space = Space::Local;
    Blend _blend = Blend::Normal;
};

} // namespace engine
