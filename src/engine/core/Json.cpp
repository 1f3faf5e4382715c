/*
 * Builds, reads and edits `Json` values in memory. The typed accessors go through `expect`, which
 * compares the stored alternative with the wanted one and hands a mismatch to `Fail`. `Fail`
 * follows the chain of places recorded during parsing to name the offending member. `Set` and
 * `Add` reuse the const lookups and cast the constness away.
 */
#include "engine/core/Json.h"

#include "engine/core/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <utility>

namespace engine {

namespace {

template <class T>
T finite(T value)
{
    // Comparisons with NaN are false, so `clamp` would let it through.
    return std::isnan(value) ? 0 : std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

/// The double with the float's shortest digits, so that 0.1f is not written as 0.10000000149.
double widen(float value)
{
    const std::string digits = fmt::format("{}", value);
    double wide = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(finite(value)) {}
// Clamping comes before widening, so an infinity becomes the largest float and not the largest
// double.
Json::Json(float value) : _value(widen(finite(value))) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The argument is complete before anything is overwritten, so a value can be assigned a copy of
// one of its own items. The place comes along, so later errors name where the value was parsed.
Json& Json::operator=(Json other) noexcept
{
    _value = std::move(other._value);
    _place = std::move(other._place);
    return *this;
}

Json Json::Load(std::string_view resourcePath)
{
    return Parse(Resources::Read(resourcePath), resourcePath);
}

template <class T>
const T& Json::expect(std::string_view kind) const
{
    const T* value = std::get_if<T>(&_value);
    if (!value) {
        Fail(fmt::format("expected {}", kind));
    }
    return *value;
}

bool Json::AsBool() const
{
    return expect<bool>("true or false");
}

int Json::AsInt() const
{
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) {
        Fail("the number is out of range");
    }
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const
{
    constexpr double Limit = 0x1p63;
    const double* real = std::get_if<double>(&_value);
    // 3.0 and 1e3 pass as 3 and 1000, while 2.5 falls through and throws. 2^63 itself would
    // overflow the cast, hence the strict comparison.
    if (real && std::trunc(*real) == *real && std::abs(*real) < Limit) {
        return static_cast<std::int64_t>(*real);
    }
    return expect<std::int64_t>("a whole number");
}

float Json::AsFloat() const
{
    const auto value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) {
        Fail("the number is out of range");
    }
    return value;
}

double Json::AsDouble() const
{
    return IsInteger() ? static_cast<double>(AsInt64()) : expect<double>("a number");
}

const std::string& Json::AsString() const
{
    return expect<std::string>("a text");
}

const Json::Array& Json::Items() const
{
    static const Array none;
    return IsNull() ? none : expect<Array>("a list");
}

const Json::Object& Json::Members() const
{
    static const Object none;
    return IsNull() ? none : expect<Object>("an object");
}

// The pointer leads into this object's own storage, so adding a member may leave it dangling.
const Json* Json::Find(std::string_view name) const
{
    if (!IsObject()) {
        return nullptr;
    }
    // Of members with one name, the last counts.
    const Object& members = Members();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view name) const
{
    // `Find` gives null for a non-object too; checking the kind first keeps that error apart from
    // a missing member. Null is refused here, though `Members` takes it as empty.
    expect<Object>("an object");
    const Json* member = Find(name);
    if (!member) {
        Fail(fmt::format("the member \"{}\" is missing", name));
    }
    return *member;
}

const Json& Json::At(std::size_t index) const
{
    if (index >= Items().size()) {
        Fail(fmt::format("expected at least {} items", index + 1));
    }
    return Items()[index];
}

Json& Json::Set(std::string_view name, Json value)
{
    // Null must be replaced first: `Members` would otherwise return the shared static empty
    // object, and the cast below would write into it.
    if (IsNull()) {
        _value = Object();
    }
    if (const Json* member = Find(name)) {
        const_cast<Json&>(*member) = std::move(value);
    } else {
        const_cast<Object&>(Members()).push_back({std::string(name), std::move(value)});
    }
    return *this;
}

Json& Json::Add(Json item)
{
    if (IsNull()) {
        _value = Array();
    }
    const_cast<Array&>(Items()).push_back(std::move(item));
    return *this;
}

void Json::Fail(std::string_view problem) const
{
    std::string path;
    const Place* place = _place.get();
    // Walks from the value up to the root, putting each step in front: ".x", then "[2].x", then
    // ".bones[2].x", whose leading dot is dropped afterwards. The loop stops at the root, whose
    // name is the source, or at null for a value that was not parsed.
    for (; place && place->parent; place = place->parent.get()) {
        path.insert(0, place->isItem ? fmt::format("[{}]", place->index) : "." + place->name);
    }
    if (path.starts_with('.')) {
        path.erase(0, 1);
    }
    throw JsonError(fmt::format("{}: {}{}{}", place ? place->name : "JSON", path, path.empty() ? "" : ": ", problem));
}

} // namespace engine
