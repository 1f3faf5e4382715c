/*
 * Passes each late update on to the panel host.
 */
#include "devtools/panels/PanelFrame.h"

#include "devtools/panels/PanelHost.h"

namespace devtools {

void PanelFrame::LateUpdate()
{
    PanelHost::Get().Frame();
}

} // namespace devtools
