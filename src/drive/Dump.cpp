/*
 * Describes the current state as JSON for scripts and failure messages: the screen stack, the
 * visible texts, the reachable controls and the objects of each arena. Positions are turned into
 * script coordinates, so numbers read from a dump can be used in pointer commands as they are. The
 * two conversions are each other's inverse and must be changed together.
 */
#include "drive/Dump.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/health/Health.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Query.h"
#include "foundation/screens/SceneManager.h"

namespace drive {

using engine::CanvasSize;
using engine::Json;
using engine::RoundToInt;
using engine::Vec2;

namespace {

Json controls()
{
    Json list{Json::Array()};
    for (const auto& control : engine::ui::ReachableControls()) {
        // Canvas y grows upwards and script y downwards, so the top left corner pairs the smallest
        // x with the largest y. Width and height need no conversion.
        const Vec2 corner = ToScript({control.rect.min.x, control.rect.max.y});
        const std::vector<int> rect{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(control.rect.Width()),
                                    RoundToInt(control.rect.Height())};
        Json entry;
        entry.Set("name", control.name);
        entry.Set("caption", control.caption);
        entry.Set("rect", engine::ToJson(rect));
        list.Add(std::move(entry));
    }
    return list;
}

std::string kindOf(battle::IBattleObject& object)
{
    // A block is named by its own type, which says more than its object kind. For other objects
    // `at` throws if the kind has no entry in the name table.
    if (const battle::Block* block = object.AsBlock()) {
        return std::string(battle::NameOf(block->BlockType()));
    }
    return std::string(battle::BattleObjectKindNames.at(static_cast<std::size_t>(object.Kind())));
}

Json objects()
{
    Json list{Json::Array()};
    for (battle::Arena* arena : engine::Scene::FindAll<battle::Arena>()) {
        for (battle::IBattleObject* object : arena->Field().GetAllObjects()) {
            // Objects live in world space, so the main camera has to map them to the canvas before
            // the script's origin applies.
            const Vec2 point = ToScript(engine::Camera::Main().WorldToCanvas(object->Position()));
            Json entry;
            entry.Set("kind", kindOf(*object));
            entry.Set("x", RoundToInt(point.x));
            entry.Set("y", RoundToInt(point.y));
            entry.Set("hp", object->Health().Current());
            list.Add(std::move(entry));
        }
    }
    return list;
}

} // namespace

Vec2 ToCanvas(Vec2 scriptPoint)
{
    // The canvas has its origin in the centre. On a canvas of 100 by 200, the script point (10,
    // 20) becomes (-40, 80).
    return {scriptPoint.x - CanvasSize.x * 0.5f, CanvasSize.y * 0.5f - scriptPoint.y};
}

Vec2 ToScript(Vec2 canvasPoint)
{
    return {canvasPoint.x + CanvasSize.x * 0.5f, CanvasSize.y * 0.5f - canvasPoint.y};
}

std::string Dump()
{
    Json dump;
    dump.Set("screens", engine::ToJson(foundation::SceneManager::StackNames()));
    dump.Set("texts", engine::ToJson(engine::ui::VisibleTexts()));
    dump.Set("controls", controls());
    dump.Set("objects", objects());
    return dump.Dump();
}

} // namespace drive
