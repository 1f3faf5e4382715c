/*
 * Turns the configuration text into a map of sections, each a map from key to `ConfigValue`, and
 * looks values up in it. `Load` evens out the line breaks and feeds the lines one by one to
 * `parseLine`, which remembers the open section through a pointer held by the loop. A malformed
 * line comes back as a message and empties the map, while a repeated name throws straight out of
 * the loop.
 */
#include "services/sdk/config/AppConfigs.h"

#include "engine/core/Log.h"
#include "foundation/utils/StringHelper.h"
#include "platform/Files.h"

namespace services::sdk {

namespace StringHelper = foundation::StringHelper;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// A damaged file's names can be of any length; an error names them only as far as a reader needs.
std::string_view clipped(std::string_view name)
{
    constexpr std::size_t Longest = 120;
    return name.substr(0, Longest);
}

std::string nameOf(std::string_view key, std::string_view section)
{
    return fmt::format("[{}] {}", clipped(section), clipped(key));
}

} // namespace

void AppConfigs::Load(std::string_view text)
{
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    // "\r\n" is replaced first; otherwise it would become two breaks and the line numbers in
    // errors would run ahead. The string needs a name because the split lines are views into it.
    const std::string lines = StringHelper::ReplaceAll(StringHelper::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");

    // Null until the first header, which is how `parseLine` notices a key outside any section. Map
    // nodes do not move on insertion, so the pointer survives later sections.
    Sections::value_type* section = nullptr;
    int number = 0;
    for (const std::string_view line : StringHelper::Split(lines, '\n')) {
        ++number;
        const std::string_view problem = parseLine(StringHelper::Trim(line), section);
        if (!problem.empty()) {
            engine::Log::Error("Parse configs failed at line {}. {}!", number, problem);
            _sections.clear();
            return;
        }
    }
}

void AppConfigs::LoadFile(const std::filesystem::path& path)
{
    const std::optional<std::string> text = platform::ReadFile(path);
    if (!text) {
        throw ConfigError(path.string() + ": no such file");
    }
    Load(*text);
}

const ConfigValue& AppConfigs::GetValue(std::string_view key, std::string_view section) const
{
    if (const auto keys = _sections.find(section); keys != _sections.end()) {
        if (const auto entry = keys->second.find(key); entry != keys->second.end()) {
            return entry->second;
        }
    }
    throw ConfigError(nameOf(key, section) + ": not found");
}

std::string_view AppConfigs::parseLine(std::string_view line, Sections::value_type*& section)
{
    if (line.empty() || line.starts_with(';')) {
        return {};
    }
    if (line.starts_with('[')) {
        if (!line.ends_with(']')) {
            return "Expect ']'";
        }
        // `[Ads]` has 5 characters, so `substr(1, 3)` yields `Ads`. Spaces inside the brackets
        // stay part of the name.
        const auto [entry, isNew] = _sections.try_emplace(std::string(line.substr(1, line.size() - 2)));
        if (!isNew) {
            throw ConfigError(fmt::format("{}: duplicate section", clipped(line)));
        }
        section = &*entry;
        return {};
    }

    if (!section) {
        return "Section not found";
    }
    // The first '=' splits the line, so `mode = a=b` gives the key `mode` and the value `a=b`. The
    // value may be empty, the key may not.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return "Key and value not found";
    }
    const std::string key(StringHelper::Trim(line.substr(0, equals)));
    const std::string value(StringHelper::Trim(line.substr(equals + 1)));
    const std::string name = nameOf(key, section->first);
    if (!section->second.try_emplace(key, value, name).second) {
        throw ConfigError(name + ": duplicate key");
    }
    return {};
}

} // namespace services::sdk
