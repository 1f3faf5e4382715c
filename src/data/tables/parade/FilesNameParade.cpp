/*
 * Reads the parade level names from JSON, as one list of strings.
 */
#include "data/tables/parade/FilesNameParade.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

FilesNameParade::FilesNameParade(const JsonValue& json)
{
    FilesName = RequiredList<std::string>(json, "fileNames");
}

} // namespace data
