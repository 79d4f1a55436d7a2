// Drawing pictures that store only a band of themselves (Texture::getStoredRect):
// what the renderer is asked to draw in picture pixels or uvs over the whole
// picture is cut to the band and mapped into it; what falls outside the band
// is transparent, so it is left out.
#pragma once

#include "engine/Math.h"
#include "engine/RenderDevice.h"

#include <cstddef>
#include <vector>

namespace engine {

class Texture;

namespace stored_band {

/// True when the texture stores less than its whole picture.
bool isCut(const Texture& texture);

/// Cuts `source` (picture pixels, inside the picture) to the stored band and returns it in the
/// band's own pixels; the local rectangle (0,0)-(size) it was to cover, mirrored inside by the
/// flips, shrinks in proportion to (origin)-(origin + size). False when nothing stored is left.
bool cutQuad(const Texture& texture, Rect& source, Vec2& origin, Size& size, bool flipX, bool flipY);

/// The indexed triangles (uvs over the whole picture) cut to the stored band, appended to `out`
/// three vertices a triangle, with uvs over the band; colours and positions interpolated.
void cutTriangles(const Texture& texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                  size_t indexCount, std::vector<Vertex>& out);

}  // namespace stored_band
}  // namespace engine
