/*
 * Hands its triangles to the draw list unchanged, with the renderer's faded colour as paint and an
 * empty picture handle when no picture was named.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(Options options)
    : Renderer(White, options.layer, options.order),
      _vertices(std::move(options.vertices)),
      _indices(std::move(options.indices)),
      _picture(options.picture.empty() ? Picture{} : Picture::Load(options.picture)),
      _space(options.space),
      _blend(options.blend)
{
}

void Mesh::Draw(DrawList& list, const DrawContext& context)
{
    list.AddMesh(_vertices, _indices, context.From(_space), {context.Faded(GetColor()), _blend}, _picture);
}

} // namespace engine
