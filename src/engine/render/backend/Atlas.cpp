/*
 * Packs small bitmaps into shared page textures, gives large ones a texture of their own, and
 * describes each by a region that turns picture coordinates into texture coordinates. A caller can
 * ask `BelongsOnPage`, try `PutOnPage` and, when that gives nothing, remove what `RoomFor` names
 * or add a page. Slots go back through `Remove`, which keeps the packers and the byte count right.
 */
#include "engine/render/backend/Atlas.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

/// Nothing that shares a page takes more than this part of it.
constexpr int LargestShare = 32;
constexpr int WhiteSide = 6;

Region upload(SDL_Texture& texture, Vec2 textureSize, const ShelfPacker::Place& place, const Bitmap& bitmap)
{
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    const int pitch = bitmap.width * int(sizeof(Pixel));
    std::vector<Pixel> laidOut(bitmap.pixels.size());
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch, FastLayout,
                      laidOut.data(), pitch);
    SDL_UpdateTexture(&texture, &target, laidOut.data(), pitch);

    // Skips the one texel of padding on each side and turns y over, as texture rows run downwards.
    // A place at 10, 20 of 34 by 18 maps the area's minimum to texel 11, 37 and its maximum to 43,
    // 21.
    const Vec2 bottomLeft = Vec2{place.x + 1, place.y + place.height - 1} / textureSize;
    const Vec2 scale = Vec2{place.width - 2, 2 - place.height} / textureSize / bitmap.area.Size();
    // The padding counts too, so a clear border makes the region not opaque.
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
    return {&texture, bitmap.area, bottomLeft - bitmap.area.min * scale, scale, opaque};
}

std::size_t bytesOf(const ShelfPacker::Place& place)
{
    return std::size_t(place.width) * place.height * sizeof(Pixel);
}

} // namespace

Atlas::Atlas(SDL_Renderer& renderer, int pageWidth, int pageHeight)
    : _renderer(renderer), _pageWidth(pageWidth), _pageHeight(pageHeight)
{
    // The page comes first, as the white square goes on it and is taken without a test. Its slot
    // is dropped but its place never given back, so `_white` stays valid.
    AddPage();
    Bitmap white(WhiteSide, WhiteSide, {255, 255, 255, 255});
    white.area = Rect::Around({}, {1.0f, 1.0f});
    _white = PutOnPage(white)->region;
}

bool Atlas::BelongsOnPage(const Bitmap& bitmap) const
{
    // On a page of 2048 by 2048, 512 by 256 just passes, while 512 by 512 is too large in area.
    return bitmap.width <= _pageWidth && bitmap.height <= _pageHeight / 4 &&
           bitmap.width * bitmap.height <= _pageWidth * _pageHeight / LargestShare;
}

std::optional<Atlas::Slot> Atlas::PutOnPage(const Bitmap& bitmap)
{
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (const auto place = _pages[i].packer.Take(bitmap.width, bitmap.height)) {
            const Vec2 size{_pageWidth, _pageHeight};
            return Slot{upload(*_pages[i].texture, size, *place, bitmap), nullptr, i, *place};
        }
    }
    return std::nullopt;
}

Atlas::Slot Atlas::PutAlone(const Bitmap& bitmap)
{
    Slot slot{.own = createTexture(bitmap.width, bitmap.height), .place = {0, 0, bitmap.width, bitmap.height}};
    slot.region = upload(*slot.own, {bitmap.width, bitmap.height}, slot.place, bitmap);
    _bytesAlone += bytesOf(slot.place);
    return slot;
}

void Atlas::Remove(Slot& slot)
{
    if (slot.own) {
        _bytesAlone -= bytesOf(slot.place);
    } else if (slot.region.texture) {
        _pages[slot.page].packer.GiveBack(slot.place);
    }
    // Destroys a texture of its own, so copies of the region must no longer be drawn. A second
    // call on the slot does nothing.
    slot = {};
}

std::vector<std::size_t> Atlas::RoomFor(const Bitmap& bitmap, std::span<const Holder> holders) const
{
    std::optional<ShelfPacker::Clearing> best;
    std::vector<std::size_t> bestHolders;
    std::vector<ShelfPacker::Holder> onPage;
    std::vector<std::size_t> indices;
    for (std::size_t page = 0; page < _pages.size(); ++page) {
        onPage.clear();
        indices.clear();
        for (std::size_t i = 0; i < holders.size(); ++i) {
            // Holders must be slots on pages: one put alone also carries page 0 and would be
            // counted there.
            if (holders[i].slot->page == page) {
                onPage.push_back({holders[i].slot->place, holders[i].cost});
                indices.push_back(i);
            }
        }
        auto clearing = _pages[page].packer.Clear(bitmap.width, bitmap.height, onPage);
        if (clearing && (!best || clearing->cost < best->cost)) {
            bestHolders.clear();
            for (const std::size_t i : clearing->holders) {
                // The packer's indices refer to `onPage`; the caller needs them in `holders`.
                bestHolders.push_back(indices[i]);
            }
            best = std::move(clearing);
        }
    }
    return bestHolders;
}

void Atlas::AddPage()
{
    // Slots keep a page's index and regions its texture pointer, so growth of the vector breaks
    // neither.
    _pages.push_back({createTexture(_pageWidth, _pageHeight), ShelfPacker(_pageWidth, _pageHeight)});
}

SdlPointer<SDL_Texture> Atlas::createTexture(int width, int height)
{
    SdlPointer<SDL_Texture> texture = CreateFastTexture(_renderer, width, height);
    // Source plus target times one minus alpha: half-clear red, stored as 0.5, over full blue
    // gives 0.5 of each.
    const SDL_BlendMode over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    _premultiplied = SDL_SetTextureBlendMode(texture.get(), over) == 0;
    return texture;
}

} // namespace engine
