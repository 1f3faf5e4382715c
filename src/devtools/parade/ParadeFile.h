#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <string>
#include <vector>

namespace devtools::parade {

/// The kinds that a parade level names by number; the number is the game's own kind.
enum class BlockType {
    Salmon = 0,
    Sushi = 1,
    RiceBall_TopRight = 2,
    RiceBall_BotRight = 3,
    RiceBall_BotLeft = 4,
    RiceBall_TopLeft = 5,
    Invisible = 6,
    Teleport = 7,
    Split = 8,
    Spiral = 9,
    Absorb = 10
};
inline constexpr int BlockTypeCount = 11;
std::string_view NameOf(BlockType type);

struct Block {
    int BlockType = 0;
    /// From its spawn point.
    engine::Vec3 Position{};
    bool operator==(const Block&) const = default;
};

struct ObjectParade {
    int IdPointSpawn = 0;
    std::vector<Block> Blocks;
    bool operator==(const ObjectParade&) const = default;
};

/// One parade level file, as the game's parade variant reads it.
struct ParadeList {
    float TimeWaitNextWave = 0.0f;
    bool IsClearAllEnemies = false;
    std::vector<ObjectParade> ListObjectParade;
    bool operator==(const ParadeList&) const = default;
};

/// Cuts a coordinate towards zero to two decimals, as the file keeps it. It works on the decimal value that the float
/// stands for, so that a value read back from a file comes out unchanged: 0.53 stays 0.53.
double TruncateToHundredths(float value);

/// Throws `engine::JsonError`, naming the member, for text that is no level.
ParadeList Parse(std::string_view text, std::string_view source);
/// Throws `FileError` when the file cannot be read, and `JsonError` when it is no level.
ParadeList Read(const std::filesystem::path& path);
std::string Write(const ParadeList& level);
/// Replaces the file in one step, so that a failure leaves the old one as it was. Throws `FileError`.
void WriteAtomically(const std::filesystem::path& path, const std::string& text);

/// The names under which the game loads the levels of a folder: each "*.json" file without that ending, sorted.
std::vector<std::string> LevelNames(const std::filesystem::path& folder);
/// The levels of a folder in the order of an earlier list, which the game also goes by: those still there keep their
/// places, and new ones follow in sorted order.
std::vector<std::string> ListedInOrder(const std::vector<std::string>& levels, const std::vector<std::string>& earlier);
/// The list of level files that the game reads at start-up.
std::string WriteFileList(const std::vector<std::string>& names);

} // namespace devtools::parade
