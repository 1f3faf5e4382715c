#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace foundation {

/// Reads comma-separated text whose first line names the columns. Quotes are dropped but protect no comma.
class CSVReader {
public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value, std::less<>>;

    /// Lines whose first field is empty are left out.
    static std::vector<Row> Read(std::string_view dataText);
};

} // namespace foundation
