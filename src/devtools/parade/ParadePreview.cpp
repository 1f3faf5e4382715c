/*
 * Works out a block's position from its stored start and the clock's value rather than by adding
 * steps, so moving `Time` back also brings the block back. `ParentLine` checks its clock in
 * `Update` and hands a change to the `Line` of its children. `DestroyChildren` serves `ParadeTool`
 * as well.
 */
#include "devtools/parade/ParadePreview.h"

#include "devtools/parade/ParadeTool.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

// The editor's preview: each spawn point's clock walks its blocks out along their lines, and a placed block changes
// its kind in place.

namespace devtools::parade {

using engine::Object;
using engine::Vec2;

namespace {

constexpr float PreviewSpeed = 3.0f;
constexpr float NearOrigin = 1e-5f;

} // namespace

void DestroyChildren(Object& parent)
{
    // A copy, since detaching a child changes the parent's own list during the loop.
    const std::vector<Object*> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Detached first, so that the scene no longer counts it this frame.
        (*child)->SetParent(nullptr);
        (*child)->Destroy();
    }
}

void Line::SetDefaultPosition()
{
    const Vec2 at = GetObject().Position();
    defaultPosition = {at.x, at.y, 0.0f};
}

void Line::CalNext(float time)
{
    const Vec2 start{defaultPosition.x, defaultPosition.y};
    // The two minus signs cancel, so the block goes outward: from (3, 4) it reaches (4.8, 6.4) at
    // time 1. A start on the centre has no direction and stays put.
    const Vec2 direction = engine::Length(start) <= NearOrigin ? Vec2{} : -engine::Normalized(start);
    GetObject().SetPosition(start + direction * (-PreviewSpeed) * time);
}

void ParentLine::OnStart()
{
    IsShowSettingInitPosition = false;
    Time = 0.0f;
    GenerateNewPosition();
}

void ParentLine::GenerateNewPosition()
{
    _time = Time;
    for (Object* child : GetObject().Children()) {
        if (Line* line = child->Find<Line>()) {
            line->CalNext(Time);
        }
    }
}

void ParentLine::CalculatePosition()
{
    // Compared with the last time applied, not the last frame, so slow changes add up until they
    // pass `eps`.
    if (std::abs(Time - _time) > eps) {
        GenerateNewPosition();
    }
}

void ParentLine::ClearAllEnemies()
{
    IsShowSettingInitPosition = false;
    DestroyChildren(GetObject());
}

void ParentLine::SetFinalPosition()
{
    engine::Log::Info("<color=green>SET PARADE DEFAULT POSITION</color> ");
    // Both go to 0 together, or the next `Update` would see a change and move the blocks.
    Time = 0.0f;
    _time = 0.0f;
    const std::vector<Object*> children = GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Line* line = (*child)->Find<Line>()) {
            line->SetDefaultPosition();
        }
    }
    IsShowSettingInitPosition = true;
}

void BlockTypeSet::Update()
{
    if (Type == _currentType) {
        return;
    }
    // Noted before the checks, so that a failure is logged once and not on every frame.
    _currentType = Type;
    Object& block = GetObject();
    Object* parent = block.Parent();
    auto* tool = engine::Scene::Find<ParadeTool>();
    if (!parent || !tool || static_cast<int>(Type) < 0 || static_cast<int>(Type) >= BlockTypeCount) {
        engine::Log::Error("null");
        return;
    }
    tool->AddBlock(Type, *parent, block.LocalPosition());
    block.SetParent(nullptr);
    block.Destroy();
}

} // namespace devtools::parade
