#pragma once

#include "data/json/JsonObjectExtensions.h"

#include <functional>

/// Reads a design table from the resources, by its path without ".json". A file that is missing, is not JSON or lacks a
/// member throws `engine::ResourceError`, which names the file and the member.
namespace data::TableFile {

void Read(std::string_view path, const std::function<void(const JsonValue&)>& build);

/// A table that is one object.
template <class T>
T ReadRecord(std::string_view path)
{
    T record;
    Read(path, [&](const JsonValue& json) { record = T(json); });
    return record;
}

/// A table whose member "list" holds its rows.
template <class T>
std::vector<T> ReadRows(std::string_view path)
{
    std::vector<T> rows;
    Read(path, [&](const JsonValue& json) { rows = JsonObjectExtensions::RequiredList<T>(json, "list"); });
    return rows;
}

} // namespace data::TableFile
