/*
 * Turns text-table keys into a warning view, and guards actions that need a network by showing
 * such a warning when the device is offline.
 */
#include "hub/legacy/Notices.h"

#include "classic/dialogs/Warning.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Device.h"

namespace hub::legacy {

void ShowWarning(std::string_view titleKey, std::string_view contentKey)
{
    const auto data = std::make_shared<classic::Warning::Data>();
    data->Title = foundation::TextHelper::GetTextByKey(titleKey);
    data->Content = foundation::TextHelper::GetTextByKey(contentKey);
    foundation::SceneManager::View(C::Scenes::Warning, false, true, data);
}

bool RequireConnection()
{
    if (platform::Device::IsOnline()) {
        return true;
    }
    // The warning is opened here, so a caller only has to stop on false.
    ShowWarning("title_warning", "warning_no_internet");
    return false;
}

} // namespace hub::legacy
