#pragma once

#include "engine/render/backend/Sdl.h"
#include "engine/render/backend/ShelfPacker.h"

namespace engine {

/// Where a bitmap lies in a texture. One without a texture shows nothing.
struct Region {
    SDL_Texture* texture = nullptr;
    /// What it covers of its picture or glyph.
    Rect area;
    Vec2 uvOrigin{};
    Vec2 uvScale{};
    /// Every texel of it is opaque.
    bool opaque = false;
    /// Which of its cache's stores put it there: no two rasters of one cache share it, so that the same vertices with
    /// the same stores show the same pixels, whatever else was taken out of the textures meanwhile.
    std::uint64_t stored = 0;

    Vec2 UvAt(Vec2 point) const { return uvOrigin + point * uvScale; }
};

/// The textures: pages that many bitmaps share, so that they can be drawn in one call, and single ones for the large.
class Atlas {
public:
    struct Slot {
        Region region;
        /// Set when it is on no page.
        SdlPointer<SDL_Texture> own;
        std::size_t page = 0;
        ShelfPacker::Place place;
    };

    /// A slot on a page, and what removing it would cost: infinite where it has to stay.
    struct Holder {
        const Slot* slot = nullptr;
        float cost = 0.0f;
    };

    Atlas(SDL_Renderer& renderer, int pageWidth, int pageHeight);

    /// Colours are multiplied by alpha, in the textures and so in the vertices too. Additive drawing is then only an
    /// alpha of zero and needs no call of its own. SDL's software renderer cannot blend that way.
    bool IsPremultiplied() const { return _premultiplied; }
    const Region& White() const { return _white; }

    bool BelongsOnPage(const Bitmap& bitmap) const;
    /// Both take a padded bitmap. The first gives nothing when the pages are full.
    std::optional<Slot> PutOnPage(const Bitmap& bitmap);
    Slot PutAlone(const Bitmap& bitmap);
    void Remove(Slot& slot);
    /// Which of the holders to remove, at the least cost in all, so that a padded bitmap that belongs on a page goes
    /// on one. Empty when every way costs an infinite amount.
    std::vector<std::size_t> RoomFor(const Bitmap& bitmap, std::span<const Holder> holders) const;

    void AddPage();
    std::size_t PageCount() const { return _pages.size(); }
    int PageWidth() const { return _pageWidth; }
    int PageHeight() const { return _pageHeight; }
    std::size_t BytesAlone() const { return _bytesAlone; }
    std::size_t Bytes() const { return _bytesAlone + _pages.size() * _pageWidth * _pageHeight * sizeof(Pixel); }

private:
    struct Page {
        SdlPointer<SDL_Texture> texture;
        ShelfPacker packer;
    };

    SdlPointer<SDL_Texture> createTexture(int width, int height);

    SDL_Renderer& _renderer;
    int _pageWidth = 0;
    int _pageHeight = 0;
    bool _premultiplied = false;
    std::vector<Page> _pages;
    std::size_t _bytesAlone = 0;
    Region _white;
};

} // namespace engine
