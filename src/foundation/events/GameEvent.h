#pragma once

#include "engine/core/Event.h"

#include <string>

namespace battle {
class Damage;
}

namespace foundation {

enum class GameEvent {
    GE_ACTIVE_DOUBLE_ITEM,
    GE_UPDATE_NEW_QUEST,
    GE_UPDATE_ICON,
    GE_FIRE_BREAK_ATTACKING,
    GE_CHANGE_BACKGROUND,
};

/// A quest has made way for its successor.
struct QuestReplacement {
    std::string OldID;
    std::string NewID;
};

/// The handlers of one game event; the base class says what the event carries.
template <GameEvent>
struct GameEventChannel;

/// Whether the double throw is on.
template <>
struct GameEventChannel<GameEvent::GE_ACTIVE_DOUBLE_ITEM> : engine::Event<bool> {
};

template <>
struct GameEventChannel<GameEvent::GE_UPDATE_NEW_QUEST> : engine::Event<const QuestReplacement&> {
};

/// The badge that the quest icon is to show.
template <>
struct GameEventChannel<GameEvent::GE_UPDATE_ICON> : engine::Event<const std::string&> {
};

/// The damage source of a fire breath that has ended.
template <>
struct GameEventChannel<GameEvent::GE_FIRE_BREAK_ATTACKING> : engine::Event<battle::Damage&> {
};

template <>
struct GameEventChannel<GameEvent::GE_CHANGE_BACKGROUND> : engine::Event<> {
};

} // namespace foundation
