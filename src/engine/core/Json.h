#pragma once

#include "engine/core/Error.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value that is not what its reader wants. The message names the file and the member.
struct JsonError : ResourceError {
    using ResourceError::ResourceError;
};

/// A JSON value whose objects keep their members in order. A parsed value remembers where it stood, so every accessor
/// that finds the wrong kind throws a `JsonError` like "rigs/ninja.json: bones[2].x: expected a number".
/// JsonRecord.h maps whole records.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    static constexpr std::size_t DeepestNesting = 64;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value))
    {
    }
    /// JSON has no word for what is not finite: NaN becomes 0, and an infinity the largest number.
    Json(double value);
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array items);
    Json(Object members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// `source` names the text in error messages.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    /// Parses a file of the resources.
    static Json Load(std::string_view resourcePath);
    std::string Dump(bool pretty = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    /// Written without a fraction or exponent.
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    bool AsBool() const;
    /// The numbers must fit their type.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// Null counts as an empty list or object.
    const Array& Items() const;
    const Object& Members() const;

    /// The member, or null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member or item, which must exist.
    const Json& At(std::string_view name) const;
    const Json& At(std::size_t index) const;

    /// Adds or replaces a member; null becomes an object first.
    Json& Set(std::string_view name, Json value);
    /// Appends an item; null becomes a list first.
    Json& Add(Json item);

    /// Throws a `JsonError` about this value, for a reader's own checks.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonTreeBuilder;

    /// One step of the way from the file to a value.
    struct Place {
        std::shared_ptr<const Place> parent;
        std::string name;
        std::size_t index = 0;
        bool isItem = false;
    };

    template <class T>
    const T& expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
    std::shared_ptr<const Place> _place;
};

struct Json::Member {
    std::string name;
    Json value;
};

} // namespace engine
