/*
 * Keeps the preferences in a map in memory and writes the whole map as JSON when it is flushed.
 * Setters and deletions only raise `changed`; `Save` and the destructor of `Store` do the writing.
 * `load` ties the store to its file, and until then a flush does nothing.
 */
#include "platform/Preferences.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "platform/GuardedFile.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace platform {

using engine::Json;

namespace {

struct Value {
    std::variant<int, float, std::string> held;

    // Compares the type as well as the value, so the integer 1 and the float 1.0 differ and
    // replacing one by the other is a change.
    bool operator==(const Value&) const = default;
};

void ReadJson(const Json& json, Value& value)
{
    // Integers are tested first, so 3 is held as an int and 3.5 as a float. Whatever is no number
    // must be a string; `AsString` throws for other kinds, and the file then counts as damaged.
    if (json.IsInteger()) {
        value.held = json.AsInt();
    } else if (json.IsNumber()) {
        value.held = json.AsFloat();
    } else {
        value.held = json.AsString();
    }
}

Json WriteJson(const Value& value)
{
    return std::visit([](const auto& held) { return Json(held); }, value.held);
}

struct Store {
    using Values = std::map<std::string, Value, std::less<>>;

    ~Store() { Flush(); }

    void Flush()
    {
        if (changed && file) {
            // Stays true when the write fails, so the next flush tries again.
            changed = !file->Write(engine::ToJson(values).Dump(true) + '\n');
        }
    }

    Values values;
    std::optional<GuardedFile> file;
    bool changed = false;
};

Store& store()
{
    return engine::Shared<Store>();
}

template <class T>
T get(std::string_view key, T fallback)
{
    const auto found = store().values.find(key);
    // `get_if` gives null when the key holds another type, which leads to the fallback just as a
    // missing key does.
    const T* value = found == store().values.end() ? nullptr : std::get_if<T>(&found->second.held);
    return value ? *value : fallback;
}

void set(std::string_view key, const Value& value)
{
    // A new key starts out as the int 0. Setting it to 0 would therefore look like no change,
    // which is why `added` is tested too.
    const auto [entry, added] = store().values.try_emplace(std::string(key));
    if (added || entry->second != value) {
        entry->second = value;
        store().changed = true;
    }
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    return get(key, fallback);
}

int Preferences::GetCount(std::string_view key)
{
    // Far beyond any count that play reaches, and far below the largest int.
    constexpr int MostCounted = 1 << 30;
    // A stored -5 gives 0, and 2000000000 gives 1073741824.
    return std::clamp(GetInt(key), 0, MostCounted);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    set(key, {value});
}

void Preferences::SetFloat(std::string_view key, float value)
{
    set(key, {value});
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    set(key, {std::string(value)});
}

bool Preferences::HasKey(std::string_view key)
{
    return store().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    // Deleting a missing key does not cause a write, and `|=` keeps a change noted earlier.
    store().changed |= store().values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll()
{
    store().values.clear();
    store().changed = true;
}

void Preferences::Save()
{
    store().Flush();
}

void Preferences::load(const std::filesystem::path& path)
{
    const auto reading = store().file.emplace(path).Read([&](const std::string& text) {
        // Assigned only after the whole text has been converted, so a damaged file leaves the
        // values as they were.
        store().values = engine::FromJson<Store::Values>(Json::Parse(text, path.filename().string()));
    });
    // After damage the next flush writes a fresh file even if nothing is set; a missing file is
    // not created until something changes.
    store().changed = reading == GuardedFile::Reading::Damaged;
    // The game writes a few dozen keys. A file of very many more was not written by it, and is cut to a size that
    // the start reads and writes at once.
    constexpr std::size_t MostKeys = 10'000;
    if (Store::Values& values = store().values; values.size() > MostKeys) {
        engine::Log::Warning("[Preferences] {} holds {} keys, more than the game writes; the first {} are kept",
                             path.filename().string(), values.size(), MostKeys);
        // The map is sorted, so the keys that stay are the first in key order, not in the file's
        // order.
        values.erase(std::next(values.begin(), MostKeys), values.end());
        store().changed = true;
    }
}

} // namespace platform
