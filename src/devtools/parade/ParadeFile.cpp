/*
 * Converts parade levels between JSON text and ParadeList, and finds and orders the level names
 * for the list file. Read loads a file and hands its text to Parse; Write produces text that
 * WriteAtomically puts on disk. Coordinates are cut to two decimals on the way out only, so a
 * level read and written again can lose finer digits.
 */
#include "devtools/parade/ParadeFile.h"

#include "engine/core/Json.h"
#include "platform/Files.h"

#include <cmath>

namespace devtools::parade {

using engine::Json;

namespace {

constexpr double Hundred = 100.0;
/// A float carries about seven decimal digits: what lies beyond this share of a hundredth is its error, not its value.
constexpr double FloatNoise = 1e-4;

Json coordinate(float value)
{
    return Json(TruncateToHundredths(value));
}

} // namespace

// The order of the names must follow the numbers of BlockType. A number out of range gives "?", a
// negative one too, since it turns into a huge index.
std::string_view NameOf(BlockType type)
{
    constexpr std::array<std::string_view, BlockTypeCount> Names{"Salmon",
                                                                 "Sushi",
                                                                 "RiceBall_TopRight",
                                                                 "RiceBall_BotRight",
                                                                 "RiceBall_BotLeft",
                                                                 "RiceBall_TopLeft",
                                                                 "Invisible",
                                                                 "Teleport",
                                                                 "Split",
                                                                 "Spiral",
                                                                 "Absorb"};
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : "?";
}

double TruncateToHundredths(float value)
{
    const double scaled = static_cast<double>(value) * Hundred;
    const double settled = std::round(scaled / FloatNoise) * FloatNoise;
    return std::trunc(settled) / Hundred;
}

// Kinds and spawn point ids are taken as plain numbers with no check against the known ones, so an
// unknown kind still arrives in the result.
ParadeList Parse(std::string_view text, std::string_view source)
{
    const Json json = Json::Parse(text, source);
    ParadeList level;
    level.TimeWaitNextWave = json.At("TimeWaitNextWave").AsFloat();
    level.IsClearAllEnemies = json.At("IsClearAllEnemies").AsBool();
    for (const Json& point : json.At("ListObjectParade").Items()) {
        // The reference holds through the inner loop because the outer list does not grow until
        // the next point.
        ObjectParade& parade = level.ListObjectParade.emplace_back();
        parade.IdPointSpawn = point.At("IdPointSpawn").AsInt();
        for (const Json& block : point.At("Blocks").Items()) {
            const Json& position = block.At("Position");
            parade.Blocks.push_back(
                {block.At("BlockType").AsInt(),
                 {position.At("x").AsFloat(), position.At("y").AsFloat(), position.At("z").AsFloat()}});
        }
    }
    return level;
}

ParadeList Read(const std::filesystem::path& path)
{
    const std::optional<std::string> text = platform::ReadFile(path);
    // Only a file that could not be read ends here. An empty one goes on to Parse as empty text.
    if (!text) {
        throw platform::FileError("There is no level '" + path.string() + "'");
    }
    return Parse(*text, path.filename().string());
}

std::string Write(const ParadeList& level)
{
    Json::Array points;
    for (const ObjectParade& parade : level.ListObjectParade) {
        Json::Array blocks;
        for (const Block& block : parade.Blocks) {
            Json position(Json::Object{{"x", coordinate(block.Position.x)},
                                       {"y", coordinate(block.Position.y)},
                                       {"z", coordinate(block.Position.z)}});
            blocks.emplace_back(Json::Object{{"BlockType", block.BlockType}, {"Position", std::move(position)}});
        }
        points.emplace_back(Json::Object{{"IdPointSpawn", parade.IdPointSpawn}, {"Blocks", std::move(blocks)}});
    }
    // The waiting time is written as it is; only coordinates pass through the cut to hundredths.
    const Json json(Json::Object{{"TimeWaitNextWave", level.TimeWaitNextWave},
                                 {"IsClearAllEnemies", level.IsClearAllEnemies},
                                 {"ListObjectParade", std::move(points)}});
    return json.Dump(true) + "\n";
}

void WriteAtomically(const std::filesystem::path& path, const std::string& text)
{
    platform::WriteFile(path, text);
}

std::vector<std::string> LevelNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code failure;
    // With the error code, a folder that is missing or cannot be opened gives an empty list where
    // the other overload would throw.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // A directory is listed in no fixed order. The sort compares characters, so "Wave10" comes
    // before "Wave2".
    std::ranges::sort(names);
    return names;
}

// Keeps the earlier order for levels that still exist and appends the new ones. With levels A, B,
// C and the earlier list C, X, A, C the result is C, A, B: X is dropped, the second C is ignored
// and B goes to the end.
std::vector<std::string> ListedInOrder(const std::vector<std::string>& levels, const std::vector<std::string>& earlier)
{
    std::vector<std::string> listed;
    for (const std::string& name : earlier) {
        if (std::ranges::count(levels, name) > 0 && std::ranges::count(listed, name) == 0) {
            listed.push_back(name);
        }
    }
    for (const std::string& name : levels) {
        if (std::ranges::count(listed, name) == 0) {
            listed.push_back(name);
        }
    }
    return listed;
}

std::string WriteFileList(const std::vector<std::string>& names)
{
    Json::Array list(names.begin(), names.end());
    return Json(Json::Object{{"fileNames", std::move(list)}}).Dump(true) + "\n";
}

} // namespace devtools::parade
