/*
 * Turns encoded bytes into a texture by decoding them first; a failed decode gives an empty
 * pointer.
 */
#include "engine/RenderDevice.h"

#include "engine/Texture.h"

namespace engine {

RefPtr<Texture> RenderDevice::createTexture(const uint8_t* data, size_t size, const std::string& name) {
    std::unique_ptr<DecodedPicture> picture = decode(data, size, name);
    if (!picture) return {};   // decode has logged why
    return createTexture(*picture, name);
}

}  // namespace engine
