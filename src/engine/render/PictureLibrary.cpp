/*
 * Finds pictures by name, reading each SVG file when it is first asked for. A small tag scanner
 * splits the file into its outermost elements; the whole file becomes one source, and each
 * outermost group with an id becomes another, named "file#id". The sources' shapes are views into
 * the text kept in _files, so that text must stay unchanged as long as they do. Preload only notes
 * what to rasterise and at which scale, and ToSvg writes a source out as a document of its own.
 */
#include "engine/render/PictureLibrary.h"

#include "engine/core/Error.h"
#include "engine/core/Resources.h"

#include <charconv>
#include <fmt/core.h>
#include <optional>

namespace engine {

namespace {

constexpr auto Nowhere = std::string_view::npos;
constexpr std::string_view Spaces = " \t\r\n";
constexpr std::string_view Hiding = R"(display="none")";

// Views into the text that was split, which must outlive them. The tag is the opening one with its
// brackets, and whole runs from there to the end of the closing one.
struct Element {
    std::string_view tag;
    std::string_view content;
    std::string_view whole;

    bool Is(std::string_view name) const { return tag.substr(1, tag.find_first_of(" \t\r\n/>") - 1) == name; }

    std::string_view Attribute(std::string_view name) const
    {
        // The name must follow white space and be followed by an equals sign, so that "id" is not
        // found inside "width". The value runs to the next quote of the kind that opened it.
        for (auto at = tag.find(name); at != Nowhere; at = tag.find(name, at + 1)) {
            const std::string_view rest = tag.substr(at + name.size());
            if (Spaces.find(tag[at - 1]) != Nowhere && rest.size() > 2 && rest.front() == '=') {
                return rest.substr(2, rest.find(rest[1], 2) - 2);
            }
        }
        return {};
    }
};

/// The outermost elements of a piece of XML; nothing when its tags do not pair up.
std::optional<std::vector<Element>> splitElements(std::string_view xml)
{
    std::vector<Element> elements;
    std::size_t start = 0;
    std::size_t contentStart = 0;
    int depth = 0;
    for (auto open = xml.find('<'); open != Nowhere;) {
        // A comment ends at its own mark, since it may hold tags or a lone '>'.
        const auto close = xml.substr(open).starts_with("<!--") ? xml.find("-->", open) : xml.find('>', open);
        if (close == Nowhere) {
            return std::nullopt;
        }
        const std::string_view tag = xml.substr(open, close + 1 - open);
        if (tag[1] == '/') {
            // Back at the outermost level, so the element is complete; deeper ones stay inside its
            // content.
            if (--depth == 0) {
                elements.push_back({xml.substr(start, contentStart - start),
                                    xml.substr(contentStart, open - contentStart),
                                    xml.substr(start, close + 1 - start)});
            }
        } else if (tag.ends_with("/>")) {
            if (depth == 0) {
                elements.push_back({tag, {}, tag});
            }
        } else if (tag[1] != '!' && tag[1] != '?' && depth++ == 0) {
            // Only an element opened at depth 0 gets here. Deeper ones just raise the depth in the
            // condition, and comments and declarations leave it alone.
            start = open;
            contentStart = close + 1;
        }
        open = xml.find('<', close);
    }
    return depth == 0 ? std::optional(elements) : std::nullopt;
}

// Turns the box from y down to y up: "-50 -10 100 40" gives a frame from (-50, -30) to (50, 10).
// ToSvg turns it back.
std::optional<Rect> parseFrame(std::string_view viewBox)
{
    float numbers[4] = {};
    for (float& number : numbers) {
        // Limited to the size because the search gives npos when nothing but separators is left.
        viewBox.remove_prefix(std::min(viewBox.find_first_not_of(" ,"), viewBox.size()));
        const auto [end, error] = std::from_chars(viewBox.data(), viewBox.data() + viewBox.size(), number);
        // from_chars also accepts "inf" and "nan", which are no use as a frame.
        if (error != std::errc{} || !std::isfinite(number)) {
            return std::nullopt;
        }
        viewBox.remove_prefix(end - viewBox.data());
    }
    const auto [left, top, width, height] = numbers;
    const Rect frame{{left, -top - height}, {left + width, -top}};
    // An empty frame is refused, as StretchedOver divides by its size.
    return frame.IsEmpty() ? std::nullopt : std::optional(frame);
}

} // namespace

std::string PictureSource::ToSvg(int width, int height) const
{
    // A copy, as the shapes are a view of the file's text. A part that its sheet hides must show
    // when drawn by itself; its own tag comes first in the shapes, so hidden elements further in
    // stay hidden.
    std::string shown(shapes);
    if (const auto at = shown.find(Hiding); hidden && at != Nowhere) {
        shown.erase(at, Hiding.size());
    }
    return fmt::format(R"(<svg viewBox="{} {} {} {}" width="{}" height="{}" preserveAspectRatio="none">{}{}</svg>)",
                       frame.min.x, -frame.max.y, frame.Width(), frame.Height(), width, height, definitions, shown);
}

PictureLibrary::PictureLibrary()
{
    // Takes the name before any file is read, so Find never looks for a file called "white".
    add({.name = "white", .frame = Rect::Around({}, {1.0f, 1.0f}), .white = true});
}

const PictureSource* PictureLibrary::Find(std::string_view name)
{
    auto found = _byName.find(name);
    if (found == _byName.end()) {
        // The part after '#' is dropped, as a sheet is read whole: "enemies/uni#face" reads
        // "enemies/uni" and adds all its parts. The second search then tells whether that part
        // exists.
        read(std::string(name.substr(0, name.find('#'))));
        found = _byName.find(name);
    }
    return found == _byName.end() ? nullptr : found->second;
}

void PictureLibrary::Preload(std::string_view nameOrFolder, bool silhouettes, float scale)
{
    // A picture comes before a folder of the same name.
    if (const PictureSource* source = Find(nameOrFolder)) {
        const auto file = _files.find(nameOrFolder);
        const bool isSheet = file != _files.end() && !file->second.parts.empty();
        // A sheet stands for its parts, not for the picture of the whole file.
        for (const PictureSource* wanted : isSheet ? file->second.parts : std::vector{source}) {
            // Requests add up: once silhouettes are wanted at a scale, a later plain request does
            // not take them away.
            _preloads[{wanted->index, scale}] |= silhouettes;
        }
        return;
    }
    const std::vector<std::string> names = Resources::List(fmt::format("art/{}", nameOrFolder), ".svg");
    if (names.empty()) {
        throw ResourceError(fmt::format("There is no picture or folder of pictures '{}'", nameOrFolder));
    }
    for (const std::string& name : names) {
        Preload(fmt::format("{}/{}", nameOrFolder, name), silhouettes, scale);
    }
}

void PictureLibrary::read(const std::string& fileName)
{
    // The entry is made before the file is looked for and stays when there is none, so a missing
    // name is looked up on disk just once.
    const auto [entry, isNew] = _files.try_emplace(fileName);
    const std::string path = fmt::format("art/{}.svg", fileName);
    if (!isNew || !Resources::Exists(path)) {
        return;
    }
    File& file = entry->second;
    file.text = Resources::Read(path);

    const auto roots = splitElements(file.text);
    // Without exactly one root, a tag with no name takes its place and fails the check for "svg"
    // below.
    const Element root = roots && roots->size() == 1 ? roots->front() : Element{.tag = "<>"};
    const auto frame = parseFrame(root.Attribute("viewBox"));
    const auto children = splitElements(root.content);
    if (!root.Is("svg") || !frame || !children) {
        // With the entry gone, the next request reads the file and throws again, where a leftover
        // entry would make it pass for a missing picture. No source refers to the text yet.
        _files.erase(entry);
        throw ResourceError(fmt::format("The picture '{}' is not a well-formed SVG file with a viewBox", path));
    }

    // Needs no separate definitions, as the root's content already includes them.
    add({.name = fileName, .frame = *frame, .shapes = root.content});
    // Gathered in a pass of their own, so that a part also gets definitions that come after it in
    // the file.
    for (const Element& child : *children) {
        if (child.Is("defs")) {
            file.definitions += child.whole;
        }
    }
    for (const Element& child : *children) {
        if (const std::string_view id = child.Attribute("id"); child.Is("g") && !id.empty()) {
            file.parts.push_back(&add({.name = fmt::format("{}#{}", fileName, id),
                                       .frame = *frame,
                                       .definitions = file.definitions,
                                       .shapes = child.whole,
                                       .hidden = child.Attribute("display") == "none",
                                       .blank = child.content.find('<') == Nowhere}));
        }
    }
}

const PictureSource& PictureLibrary::add(PictureSource source)
{
    // The index is the source's place in _sources, and _preloads uses it as a key.
    source.index = _sources.size();
    const PictureSource& added = _sources.emplace_back(std::move(source));
    // Handles, _byName and the files' lists of parts all keep this address, so a source must not
    // move or go once added.
    _byName.emplace(added.name, &added);
    return added;
}

} // namespace engine
