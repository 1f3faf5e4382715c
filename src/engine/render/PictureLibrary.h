#pragma once

#include "engine/core/Math.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// What a `Picture` refers to: the pieces of an SVG file that draw it.
struct PictureSource {
    std::string name;
    /// Counts from 0 within a library.
    std::size_t index = 0;
    Rect frame;
    std::string_view definitions;
    std::string_view shapes;
    /// The shapes are a group that the whole sheet hides.
    bool hidden = false;
    /// Has no shapes at all, as the parts that a skin takes away.
    bool blank = false;
    bool white = false;

    /// A document of that many pixels that shows exactly the frame.
    std::string ToSvg(int width, int height) const;
};

/// Reads each art file once, splits sheets into their parts, and keeps the wishes for preloading.
class PictureLibrary {
public:
    using Wish = std::pair<std::size_t, float>;
    /// A picture's largest scale first: its raster may serve the smaller ones too.
    struct LargestFirst {
        bool operator()(const Wish& a, const Wish& b) const
        {
            return a.first != b.first ? a.first < b.first : a.second > b.second;
        }
    };
    /// For each picture asked for and the scale wanted (canvas pixels to an art unit), whether its silhouette is
    /// wanted too.
    using Preloads = std::map<Wish, bool, LargestFirst>;

    PictureLibrary();

    const PictureSource* Find(std::string_view name);
    const PictureSource& White() const { return _sources.front(); }
    const PictureSource& At(std::size_t index) const { return _sources.at(index); }

    void Preload(std::string_view nameOrFolder, bool silhouettes, float scale);
    Preloads TakePreloads() { return std::exchange(_preloads, {}); }

private:
    struct File {
        std::string text;
        std::string definitions;
        std::vector<const PictureSource*> parts;
    };

    void read(const std::string& fileName);
    const PictureSource& add(PictureSource source);

    std::deque<PictureSource> _sources;
    std::map<std::string, const PictureSource*, std::less<>> _byName;
    /// Also holds the files that were not there, so that they are looked for only once.
    std::map<std::string, File, std::less<>> _files;
    Preloads _preloads;
};

} // namespace engine
