// Writes a contact sheet of rigs and pictures, for looking at art without starting the game.

#include "engine/Engine.h"
#include "engine/animation/Rig.h"
#include "engine/core/Resources.h"
#include "engine/core/TimeSource.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <iostream>

using namespace engine;

namespace {

// The share of a cell's side that sets both the caption's text size and its side margin: at 240
// units the text is 19.2 high and at most 220.8 wide.
constexpr float CaptionShare = 0.08f;

struct Options {
    std::string output = "sheet.png";
    std::vector<std::string> subjects;
    std::vector<std::string> animations;
    std::vector<std::string> skins;
    int frames = 1;
    int columns = 6;
    int cellPixels = 200;
    float cellUnits = 240.0f;
    std::string background = "#d9c592";
    std::string darkTint = "#000";
    float glow = 0.0f;
};

// One square of the sheet. `build` runs only once `shoot` has placed the cell's object, so
// gathering cells creates nothing in the scene.
struct Cell {
    std::string caption;
    std::function<void(Object&)> build;
};

// Throws on text that is no colour; `main` turns that into an error message and a failing exit
// code.
Color parseColor(const std::string& text)
{
    if (const auto color = Color::Parse(text)) {
        return *color;
    }
    throw std::runtime_error(fmt::format("'{}' is not a colour", text));
}

/// The names that contain one of the patterns, or all of them for "all".
template <class Map>
std::vector<std::string> matching(const Map& named, const std::vector<std::string>& patterns)
{
    // Names keep the map's order and appear once even if several patterns fit. An empty pattern
    // list selects nothing.
    std::vector<std::string> names;
    for (const auto& entry : named) {
        const auto matches = [&](const std::string& pattern) {
            return pattern == "all" || entry.first.find(pattern) != std::string::npos;
        };
        if (std::ranges::any_of(patterns, matches)) {
            names.push_back(entry.first);
        }
    }
    return names;
}

void addRig(std::vector<Cell>& cells, const std::string& name, const Options& options)
{
    const auto addCell = [&](const std::string& skin, const std::string& animation, float time) {
        const std::string pose = animation.empty() ? name : fmt::format("{} {:.2f}", animation, time);
        // The strings and the time are copied because the loops that supply them have ended when
        // the cell is built. `options` is held by reference and must outlive the cells.
        cells.push_back({skin.empty() ? pose : skin + " " + pose, [=, &options](Object& object) {
                             auto& rig = object.Add<Rig>({.name = name, .skin = skin});
                             rig.SetDarkTint(parseColor(options.darkTint));
                             rig.SetGlowPhase(options.glow);
                             if (!animation.empty()) {
                                 rig.Play(animation).SetTime(time);
                             }
                         }});
    };
    const RigData& data = RigData::Get(name);
    const std::vector<std::string> skins = matching(data.skins, options.skins);
    // When no skin matches, a single empty name keeps the loop running once, so the rig is still
    // shown, without a skin.
    for (const std::string& skin : skins.empty() ? std::vector<std::string>{""} : skins) {
        // The rest pose is added only when no animation was asked for. If patterns were given and
        // none fits, this rig adds no cell.
        if (options.animations.empty()) {
            addCell(skin, "", 0.0f);
        }
        for (const std::string& animation : matching(data.animations, options.animations)) {
            for (int frame = 0; frame < options.frames; ++frame) {
                // The moments run from start to end inclusive: five frames of a 2 second animation
                // fall at 0, 0.5, 1, 1.5 and 2. A single frame takes the middle, which also avoids
                // dividing by zero.
                const float share = options.frames > 1 ? float(frame) / float(options.frames - 1) : 0.5f;
                addCell(skin, animation, data.Animation(animation).duration * share);
            }
        }
    }
}

void addPicture(std::vector<Cell>& cells, const std::string& name)
{
    cells.push_back({name, [picture = Picture::Load(name)](Object& object) { object.Add<Sprite>(picture); }});
}

void addSubject(std::vector<Cell>& cells, const std::string& name, const Options& options)
{
    // The first interpretation that fits wins: a rig, a folder of rigs, a folder of pictures, and
    // finally a single picture. A rig therefore hides a folder of the same name.
    if (Resources::Exists("rigs/" + name + ".json")) {
        addRig(cells, name, options);
    } else if (const auto rigs = Resources::List("rigs/" + name, ".json"); !rigs.empty()) {
        for (const std::string& rig : rigs) {
            addRig(cells, name + "/" + rig, options);
        }
    } else if (const auto pictures = Resources::List("art/" + name, ".svg"); !pictures.empty()) {
        for (const std::string& picture : pictures) {
            addPicture(cells, name + "/" + picture);
        }
    } else {
        addPicture(cells, name);
    }
}

/// Lays the cells out on the field, from the top left corner of the view, and crops the shot to them.
Screenshot shoot(const std::vector<Cell>& cells, const Options& options)
{
    // There must be at least one cell, or the row count below would divide by zero; `main` checks
    // this before calling.
    const int count = static_cast<int>(cells.size());
    const int columns = std::min(options.columns, count);
    // Rounds up, so 8 cells in 6 columns give (8 + 5) / 6 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int width = columns * options.cellPixels;
    const int height = rows * options.cellPixels;
    // The shot has the camera's aspect, so it must be tall enough for its width to hold every
    // column. At an aspect of 0.5, a single row 1200 wide and 200 high needs a height of 2400.
    const float shotHeight = std::max(float(height), float(width) / Camera::Aspect());
    const float cellSize = options.cellUnits / ArtUnitsPerWorldUnit;
    // The view's height in cells times the size of a cell, halved. This makes one cell cover
    // exactly `cellPixels` pixels of the shot.
    Camera::Main().SetHalfHeight(shotHeight / float(options.cellPixels) * cellSize / 2.0f);
    const Rect view = Camera::Main().View();

    Object& sheet = Object::Create("Sheet");
    auto& backdrop = sheet.Add<Sprite>(Picture::White());
    backdrop.SetSize(view.Size());
    backdrop.SetColor(parseColor(options.background));
    for (int i = 0; i < count; ++i) {
        // The cell's centre, counted in cells from the view's top left corner, with y going down:
        // cell 7 of 6 columns lies at (1.5, -1.5).
        const Vec2 place{float(i % columns) + 0.5f, -float(i / columns) - 0.5f};
        Object& cell = sheet.AddChild("Cell", Vec2{view.min.x, view.max.y} + place * cellSize);
        cells[i].build(cell);
        cell.AddChild("Caption", {0.0f, (CaptionShare - 0.5f) * cellSize})
            .Add<WorldText>({.text = cells[i].caption,
                             .size = options.cellUnits * CaptionShare,
                             .maxWidth = options.cellUnits * (1.0f - CaptionShare),
                             .order = 1});
    }

    // Rounding up keeps the shot at least as large as the crop, so the row copies below stay
    // inside it.
    Screenshot shot = Screenshot::Take(CeilToInt(shotHeight * Camera::Aspect()), CeilToInt(shotHeight));
    Bitmap cropped(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&shot.image.At(0, y), width, &cropped.At(0, y));
    }
    shot.image = std::move(cropped);
    return shot;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App line("Writes a PNG contact sheet of rigs and pictures.");
    // These defaults apply to options added afterwards, so they have to come first. The delimiter
    // lets one argument carry several values, as in "idle,run".
    line.option_defaults()->always_capture_default()->delimiter(',');
    line.add_option("NAME", options.subjects, "Rigs, folders of rigs, folders of pictures or pictures")
        ->required()
        ->allow_extra_args();
    line.add_option("-o,--output", options.output, "The file to write");
    // Takes one argument per flag, so a NAME that follows is not swallowed as another pattern.
    line.add_option("-a,--animations", options.animations, "Parts of names, or 'all'; else the rest pose")
        ->allow_extra_args(false);
    line.add_option("-s,--skins", options.skins, "Parts of names, or 'all'")->allow_extra_args(false);
    line.add_option("-f,--frames", options.frames, "Moments shown of each animation")->check(CLI::Range(1, 100));
    line.add_option("-c,--columns", options.columns, "Cells in a row")->check(CLI::Range(1, 100));
    line.add_option("-p,--pixels", options.cellPixels, "A cell's side in pixels")->check(CLI::Range(16, 2048));
    line.add_option("-u,--units", options.cellUnits, "A cell's side in art units")->check(CLI::PositiveNumber);
    line.add_option("--background", options.background, "A colour");
    line.add_option("--dark-tint", options.darkTint, "A colour");
    line.add_option("--glow", options.glow, "The phase of the hit glow, from 0 to 1");
    CLI11_PARSE(line, argc, argv);

    try {
        // Declared before the engine that is given it, so it is also destroyed after it.
        VirtualTimeSource time;
        const Engine engine(time);
        std::vector<Cell> cells;
        for (const std::string& subject : options.subjects) {
            addSubject(cells, subject, options);
        }
        if (cells.empty()) {
            throw std::runtime_error("No animation has such a name");
        }
        shoot(cells, options).Save(options.output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "hestral-rigsheet: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
