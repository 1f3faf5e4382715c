/*
 * Turns comma-separated text into one map per line, keyed by the column names of the first line.
 * Each field becomes an int if it can, else a float, else text.
 */
#include "foundation/utils/CSVReader.h"

#include "foundation/utils/StringHelper.h"

#include <cmath>

namespace foundation {

namespace {

CSVReader::Value readField(std::string_view field)
{
    std::string text(StringHelper::Trim(field, "\""));
    std::erase(text, '\\');
    if (const auto whole = StringHelper::TryParse<int>(text)) {
        return *whole;
    }
    // Text that parses as infinity or not a number stays text.
    if (const auto number = StringHelper::TryParse<float>(text); number && std::isfinite(*number)) {
        return *number;
    }
    return text;
}

} // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view dataText)
{
    // A line ending of two characters leaves an empty line behind, which is skipped like any other.
    const std::string text = StringHelper::ReplaceAll(dataText, "\r", "\n");
    const auto lines = StringHelper::Split(text, '\n');
    // Split returns at least one piece, so even empty text has a first line. The columns are views
    // into the text above.
    const auto columns = StringHelper::Split(lines.front(), ',');

    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto fields = StringHelper::Split(lines[line], ',');
        if (fields.front().empty()) {
            continue;
        }
        Row& row = rows.emplace_back();
        // A short line simply lacks its last columns, and surplus fields are ignored.
        for (std::size_t i = 0; i < columns.size() && i < fields.size(); ++i) {
            row[std::string(columns[i])] = readField(fields[i]);
        }
    }
    return rows;
}

} // namespace foundation
