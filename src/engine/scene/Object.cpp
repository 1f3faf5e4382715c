#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <array>

namespace engine {

namespace {

/// The most children that a switch of activity copies on the stack.
constexpr std::size_t ShortChildList = 16;

} // namespace

Object::Object(std::string name, Object* parent)
    : _activeInTree(!parent || parent->_activeInTree), _parent(parent), _name(std::move(name))
{
    joinSiblings(siblings().size());
    setResting(parent && parent->IsRecycled());
}

Object::~Object()
{
    while (!_components.empty()) {
        // Taken off the list first: a destructor may look at the remaining components.
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
    while (!_children.empty()) {
        delete _children.back();
    }
    // What is left is this object's own.
    countCanvases(-_canvasesWithin);
    leaveSiblings();
}

Object& Object::Create(std::string name)
{
    return *new Object(std::move(name), nullptr);
}

Object& Object::AddChild(std::string name, Vec2 localPosition)
{
    Object& child = *new Object(std::move(name), this);
    child._localPosition = localPosition;
    return child;
}

void Object::Destroy()
{
    if (!std::exchange(_doomed, true)) {
        Shared<Scene>()._doomedObjects.emplace_back(this);
    }
}

bool Object::IsBeingDestroyed() const
{
    return _doomed || (_parent && _parent->IsBeingDestroyed());
}

void Object::SetActive(bool active)
{
    if (_parent && active != _activeSelf) {
        _parent->_activeChildren += active ? 1 : -1;
    }
    _activeSelf = active;
    refreshActive();
}

void Object::SetRecycled(bool recycled)
{
    setResting(recycled);
    for (const auto& component : _components) {
        component->setResting(recycled);
    }
    for (Object* child : _children) {
        child->SetRecycled(recycled);
    }
}

void Object::SetParent(Object* parent, Keep keep)
{
    if (parent == _parent) {
        return;
    }
    if (parent && parent->IsWithin(*this)) {
        throw InvalidOperation(fmt::format("'{}' cannot become its own descendant", _name));
    }
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();

    const int canvases = _canvasesWithin;
    countCanvases(-canvases);
    leaveSiblings();
    _parent = parent;
    joinSiblings(siblings().size());
    countCanvases(canvases);
    invalidateTransform();
    // First, so that a rectangle hangs itself on the new parent before it is put back in its place.
    notifyParentChanged();

    if (keep == Keep::WorldPlacement) {
        const Vec2 parentScale = parent ? parent->Scale() : Vec2{1.0f, 1.0f};
        SetPosition(position);
        SetRotation(rotation);
        if (parentScale.x != 0.0f && parentScale.y != 0.0f) {
            SetLocalScale(scale / parentScale);
        }
    }
    refreshActive();
}

Object* Object::FindChild(std::string_view name) const
{
    for (Object* child : _children) {
        if (Object* found = child->_name == name ? child : child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Object::SetSiblingIndex(int index)
{
    leaveSiblings();
    joinSiblings(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings().size()))));
    notifyParentChanged();
}

void Object::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(siblings().size()));
}

std::vector<Object*>& Object::siblings() const
{
    return _parent ? _parent->_children : Shared<Scene>()._roots;
}

void Object::joinSiblings(std::size_t index)
{
    std::vector<Object*>& list = siblings();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
    if (_parent && _activeSelf) {
        ++_parent->_activeChildren;
    }
}

void Object::leaveSiblings()
{
    if (_parent && _activeSelf) {
        --_parent->_activeChildren;
    }
    // Looked for from both ends at once: what leaves is most often among the latest, as a pool's idle copies and the
    // children of an object being freed are, or among the earliest, as effects of one length that end in the order
    // they began.
    std::vector<Object*>& list = siblings();
    std::size_t front = 0;
    std::size_t back = list.size() - 1;
    while (list[back] != this && list[front] != this) {
        --back;
        ++front;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(list[back] == this ? back : front));
}

void Object::attach(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    markDrawRole(_components.size() - 1);
    added.OnCreate();
    added._created = true;
    added.refreshActive();
}

void Object::refreshDrawRoles()
{
    int ownCanvases = _canvasesWithin;
    for (const Object* child : _children) {
        ownCanvases -= child->_canvasesWithin;
    }
    countCanvases(-ownCanvases);
    _drawRoles = 0;
    _rendererSlots = 0;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        markDrawRole(i);
    }
}

void Object::markDrawRole(std::size_t slot)
{
    const DrawRole role = _components[slot]->RoleInDrawing();
    _drawRoles |= roleBit(role);
    if (role == DrawRole::Renderer && slot < RendererSlots) {
        _rendererSlots |= std::uint64_t{1} << slot;
    }
    if (role == DrawRole::Canvas) {
        countCanvases(1);
    }
}

void Object::countCanvases(int change)
{
    for (Object* object = this; object && change != 0; object = object->_parent) {
        object->_canvasesWithin += change;
    }
}

void Object::throwMissing(const char* type) const
{
    throw InvalidOperation(fmt::format("'{}' has no component {}", _name, type));
}

// Callbacks may add components and children or switch the object again, hence the indexes and the fresh reads.
void Object::refreshActive()
{
    const bool active = _activeSelf && (!_parent || _parent->_activeInTree);
    if (active == _activeInTree) {
        return;
    }
    _activeInTree = active;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (!_activeInTree) {
            _components[i]->StopAllRoutines();
        }
        _components[i]->refreshActive();
    }
    // The children as they were, since their callbacks may move them: nearly every list is short enough to copy on
    // the stack, which spares an allocation for each object switched.
    const std::size_t count = _children.size();
    if (count <= ShortChildList) {
        std::array<Object*, ShortChildList> children{};
        std::copy_n(_children.begin(), count, children.begin());
        for (std::size_t i = 0; i < count; ++i) {
            children[i]->refreshActive();
        }
    } else {
        for (Object* child : std::vector(_children)) {
            child->refreshActive();
        }
    }
}

void Object::notifyParentChanged()
{
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->OnParentChanged();
    }
}

void Object::shutDown()
{
    _doomed = true;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->shutDown();
    }
    for (Object* child : std::vector(_children)) {
        if (child->_parent == this) {
            child->shutDown();
        }
    }
}

void Object::expireAllRefs()
{
    expireRefs();
    for (const auto& component : _components) {
        component->expireRefs();
    }
    for (Object* child : _children) {
        child->expireAllRefs();
    }
}

} // namespace engine
