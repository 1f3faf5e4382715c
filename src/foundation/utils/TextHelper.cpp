#include "foundation/utils/TextHelper.h"

#include "data/tables/DataService.h"
#include "foundation/G.h"

namespace foundation {

std::string TextHelper::GetTextByKey(std::string_view key)
{
    const auto& texts = G::DataService().Text();
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

} // namespace foundation
