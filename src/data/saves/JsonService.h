#pragma once

#include "engine/core/JsonRecord.h"

#include <algorithm>

namespace data {

/// Turns a saved record into JSON text and back.
class JsonService {
public:
    template <class T>
    static std::string ToJson(const T& record, bool isPrettyPrint = false)
    {
        return engine::ToJson(record).Dump(isPrettyPrint);
    }

    /// Throws `engine::JsonError` for text that is not that record, as an object with none of its members is not.
    template <class T>
    static T ToObject(std::string_view text)
    {
        const engine::Json json = engine::Json::Parse(text);
        T record = engine::FromJson<T>(json);
        const engine::Json expected = engine::ToJson(record);
        if (std::ranges::none_of(expected.Members(), [&](const auto& member) { return json.Find(member.name); })) {
            json.Fail("none of the record's members is there");
        }
        return record;
    }
};

} // namespace data
