/*
 * Turns text into `Json` and back with the library's parser and printer. `Parse` feeds parser
 * events to the builder, where values pass through `place` into the innermost open container, and
 * then takes the finished root. `Dump` first copies the value into the library's own tree.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

using Library = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events, noting each value's place and refusing deep nesting before it is built.
class JsonTreeBuilder final : public nlohmann::json_sax<Library> {
public:
    explicit JsonTreeBuilder(std::string_view source) : _source(source) {}

    Json Take() { return std::move(_root); }

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override
    {
        // Whole numbers up to 2^63 - 1 stay integers; 9223372036854775808 and above become doubles
        // and may lose digits.
        return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::Object()); }
    bool start_array(std::size_t) override { return open(Json::Array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override
    {
        // The name waits here for its value's event. A nested object may overwrite it, since
        // `place` has by then copied it into the container's member.
        _name = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Library::exception& error) override
    {
        // The library's message starts with its own tag and ends by quoting the input, which may be secret or huge.
        constexpr std::size_t LongestReason = 160;
        std::string_view reason = error.what();
        // Without a space `find` gives `npos`, and adding 1 wraps to 0, so nothing is removed.
        reason.remove_prefix(reason.find(' ') + 1);
        reason = reason.substr(0, std::min(reason.find("; last read"), LongestReason));
        throw JsonError(fmt::format("{}: {}", _source, reason));
    }

private:
    // Stores the value under the innermost open container, or as the root when none is open, and
    // returns the stored element so that `open` can keep its address.
    Json& place(Json value)
    {
        const auto at = [&](Json::Place where) { value._place = std::make_shared<Json::Place>(std::move(where)); };
        if (_open.empty()) {
            at({.name = _source});
            return _root = std::move(value);
        }
        Json& parent = *_open.back();
        if (auto* items = std::get_if<Json::Array>(&parent._value)) {
            // The size before appending is the index the new item will have.
            at({.parent = parent._place, .index = items->size(), .isItem = true});
            return items->emplace_back(std::move(value));
        }
        at({.parent = parent._place, .name = _name});
        return std::get<Json::Object>(parent._value).emplace_back(Json::Member{_name, std::move(value)}).value;
    }

    bool add(Json value)
    {
        place(std::move(value));
        return true;
    }

    bool open(Json container)
    {
        // The 64th nested container still opens, with 63 on the stack; the 65th throws.
        if (_open.size() == Json::DeepestNesting) {
            throw JsonError(fmt::format("{}: nested more than {} deep", _source, Json::DeepestNesting));
        }
        _open.push_back(&place(std::move(container)));
        return true;
    }

    bool close()
    {
        _open.pop_back();
        return true;
    }

    std::string _source;
    std::string _name;
    Json _root;
    // The containers being filled, outermost first. The pointers into the vectors stay valid
    // because only the innermost container grows: a parent gets its next element after its child
    // has closed.
    std::vector<Json*> _open;
};

namespace {

Library toLibrary(const Json& json)
{
    if (json.IsArray()) {
        Library items = Library::array();
        for (const Json& item : json.Items()) {
            items.push_back(toLibrary(item));
        }
        return items;
    }
    if (json.IsObject()) {
        // The library looks a name up member by member; an index keeps a large object linear. Of members with one
        // name, the last value counts, at the place of the first.
        Library members = Library::object();
        auto& ordered = members.get_ref<Library::object_t&>();
        std::unordered_map<std::string_view, std::size_t> places;
        places.reserve(json.Members().size());
        for (const auto& [name, value] : json.Members()) {
            // For members a:1, b:2, a:3 the index holds a at 0 and b at 1; the third member finds
            // a and overwrites position 0, giving a:3, b:2. The keys are views of names in `json`,
            // which outlives the index.
            if (const auto [place, isNew] = places.try_emplace(name, ordered.size()); isNew) {
                ordered.Container::emplace_back(name, toLibrary(value));
            } else {
                std::next(ordered.begin(), static_cast<std::ptrdiff_t>(place->second))->second = toLibrary(value);
            }
        }
        return members;
    }
    if (json.IsString()) {
        return json.AsString();
    }
    if (json.IsNumber()) {
        return json.IsInteger() ? Library(json.AsInt64()) : Library(json.AsDouble());
    }
    return json.IsBool() ? Library(json.AsBool()) : Library();
}

} // namespace

Json Json::Parse(std::string_view text, std::string_view source)
{
    JsonTreeBuilder builder(source);
    // The returned flag can be ignored because `parse_error` throws.
    Library::sax_parse(text, &builder);
    return builder.Take();
}

std::string Json::Dump(bool pretty) const
{
    // An indent of -1 prints on one line. Text beyond ASCII is written unescaped, and invalid
    // UTF-8 is replaced where the library would by default throw.
    return toLibrary(*this).dump(pretty ? 2 : -1, ' ', false, Library::error_handler_t::replace);
}

} // namespace engine
