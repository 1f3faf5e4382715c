#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <optional>
#include <type_traits>

namespace engine {

class JsonMembers;

/// A record lists its members once, for reading and writing both:
///
///     void Members(engine::JsonMembers& json)
///     {
///         json.Required("Id", Id);
///         json("Coins", Coins);
///     }
///
/// Members may be numbers, flags, texts, enums (as integers), dates, `Json`, other records, and optionals, vectors and
/// text-keyed maps of these. Any other type can bring `void ReadJson(const Json&, T&)` and `Json WriteJson(const T&)`.
template <class T>
concept JsonRecord = requires(T record, JsonMembers members)
{
    record.Members(members);
};

/// Reads into an existing value. A missing member keeps its value and an unknown one is ignored; a null text, list or
/// map is empty, and a null record that is not optional keeps its defaults.
template <class T>
void FromJson(const Json& json, T& value);

template <class T>
Json ToJson(const T& value);

template <class T>
T FromJson(const Json& json)
{
    if constexpr (JsonRecord<T>) {
        if (!json.IsObject()) {
            json.Fail("expected an object");
        }
    }
    T value{};
    FromJson(json, value);
    return value;
}

/// Carries a record's members to or from one JSON object.
class JsonMembers {
public:
    static JsonMembers Reading(const Json& object) { return {&object, nullptr}; }
    static JsonMembers Writing(Json& object) { return {nullptr, &object}; }

    /// The object being read, for a record's own checks (`Source()->Fail(...)`); null while writing.
    const Json* Source() const { return _source; }

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        if (_target) {
            _target->Set(name, ToJson(value));
        } else if (const Json* member = _source->Find(name)) {
            FromJson(*member, value);
        }
    }

    template <class T>
    void Required(std::string_view name, T& value)
    {
        if (_source) {
            _source->At(name);
        }
        (*this)(name, value);
    }

private:
    JsonMembers(const Json* source, Json* target) : _source(source), _target(target) {}

    const Json* _source = nullptr;
    Json* _target = nullptr;
};

namespace detail {

template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept JsonMap = std::same_as<typename T::key_type, std::string>;

} // namespace detail

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, DateTime& value);
void ReadJson(const Json& json, Json& value);
Json WriteJson(DateTime value);

template <class T>
void FromJson(const Json& json, T& value)
{
    if constexpr (requires { ReadJson(json, value); }) {
        ReadJson(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt());
    } else if constexpr (detail::JsonOptional<T>) {
        value.reset();
        if (!json.IsNull()) {
            FromJson(json, value.emplace(typename T::value_type{}));
        }
    } else if constexpr (detail::JsonList<T>) {
        value.clear();
        for (const Json& item : json.Items()) {
            value.push_back(FromJson<typename T::value_type>(item));
        }
    } else if constexpr (detail::JsonMap<T>) {
        value.clear();
        for (const auto& [name, member] : json.Members()) {
            value[name] = FromJson<typename T::mapped_type>(member);
        }
    } else if (json.IsObject()) {
        auto members = JsonMembers::Reading(json);
        value.Members(members);
    } else if (!json.IsNull()) {
        json.Fail("expected an object");
    }
}

template <class T>
Json ToJson(const T& value)
{
    if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (detail::JsonOptional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::JsonList<T>) {
        Json list = Json::Array();
        for (const auto& item : value) {
            list.Add(ToJson(item));
        }
        return list;
    } else if constexpr (detail::JsonMap<T>) {
        Json::Object members;
        for (const auto& [name, member] : value) {
            members.push_back({name, ToJson(member)});
        }
        return members;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::Object();
        auto members = JsonMembers::Writing(object);
        // The one list of members serves reading too and so is not const; writing changes nothing.
        const_cast<T&>(value).Members(members);
        return object;
    } else {
        return Json(value);
    }
}

} // namespace engine
