#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace data {

class QuestService;
struct RefundNotice;

/// What the layers above add to the boot, each at its place in the order.
struct BootSteps {
    engine::Callback<const RefundNotice&> ShowRefundNotice;
    /// Right after the profile is ready, before the quests.
    engine::Callback<> AfterProfile;
    /// When the quests exist, before they are read.
    engine::Callback<QuestService&> AttachQuests;
};

/// The first part of the boot: creates the message bus, the tables, the saves, the profile and the quests in their
/// fixed order and hands each to `G`, waiting for one to be ready before making the next, with `steps` in between. A
/// failure, such as a bad table, reaches whoever awaits the task.
engine::Task<> Boot(BootSteps steps);

} // namespace data
