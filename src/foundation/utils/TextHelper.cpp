#include "foundation/utils/TextHelper.h"

#include "engine/core/Log.h"
#include "foundation/G.h"

#include <set>

namespace foundation {

std::string TextHelper::GetTextByKey(std::string_view key)
{
    const Table& texts = G::Get<const Table>();
    const auto found = texts.find(key);
    if (found != texts.end()) {
        return found->second;
    }
    // Once a key: a label may ask again every time it is shown.
    static std::set<std::string, std::less<>> reported;
    if (!texts.empty() && reported.emplace(key).second) {
        engine::Log::Warning("[TextHelper] missing text '{}'", key);
    }
    return {};
}

} // namespace foundation
