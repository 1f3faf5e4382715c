#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <bit>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named node of the scene tree, with a transform and components. Its parent owns it.
///
/// Positions are world units on the field and canvas pixels below a canvas; y is up, and angles are degrees
/// anticlockwise.
class Object final : public Owner {
public:
    /// A new root object, which lives until the next scene is loaded alone.
    static Object& Create(std::string name);
    Object& AddChild(std::string name, Vec2 localPosition = {});
    ~Object() override;

    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const;
    /// Lets a root object survive scene loads.
    void KeepAcrossLoads() { _kept = true; }
    bool IsKeptAcrossLoads() const { return _kept; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The physics layer, from 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    /// For pools: tells every `Ref` to this object, its components and its descendants that a life has ended (true)
    /// or that a new one begins (false).
    void SetRecycled(bool recycled);
    bool IsRecycled() const { return isResting(); }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        _receiver = this;
        T* component = new T(std::forward<Args>(args)...);
        attach(std::unique_ptr<Component>(component));
        return *component;
    }

    /// The same for a component made from one record, so that the call can be `Add<T>({.size = 2})`.
    template <class T>
    T& Add(typename T::Options options)
    {
        return Add<T, typename T::Options>(std::move(options));
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Find() const
    {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (!found) {
            throwMissing(typeid(T).name());
        }
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                all.push_back(found);
            }
        }
        return all;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// Searches this object, then its descendants, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const
    {
        std::vector<T*> all = FindAll<T>();
        for (const Object* child : _children) {
            if (includeInactive || child->_activeSelf) {
                const std::vector<T*> below = child->FindAllInChildren<T>(includeInactive);
                all.insert(all.end(), below.begin(), below.end());
            }
        }
        return all;
    }

    template <class T>
    T* FindInChildren(bool includeInactive = false) const
    {
        const std::vector<T*> all = FindAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Whether a component of that role is on the object, which spares the walks of the tree a look at each.
    bool HasDrawRole(DrawRole role) const { return (_drawRoles & roleBit(role)) != 0; }
    /// Whether a canvas is on the object or below it, active or not, which lets the pointer's walk skip the field.
    bool HasCanvasWithin() const { return _canvasesWithin > 0; }
    /// Calls `visit` with each component whose role is `DrawRole::Renderer`, in order, and looks at no other.
    template <class F>
    void ForEachRenderer(F&& visit) const
    {
        for (std::uint64_t slots = _rendererSlots; slots != 0; slots &= slots - 1) {
            visit(*_components[std::countr_zero(slots)]);
        }
        for (std::size_t i = RendererSlots; i < _components.size(); ++i) {
            if (_components[i]->RoleInDrawing() == DrawRole::Renderer) {
                visit(*_components[i]);
            }
        }
    }

    // The tree

    enum class Keep { LocalPlacement, WorldPlacement };

    Object* Parent() const { return _parent; }
    /// Makes this the last child of `parent`, or a root for null.
    void SetParent(Object* parent, Keep keep = Keep::LocalPlacement);
    /// Copy the list before a loop that adds or moves children.
    const std::vector<Object*>& Children() const { return _children; }
    /// Whether any child is active itself, which lets a walk pass over a list of idle ones (a pool's) unread.
    bool HasActiveChildren() const { return _activeChildren > 0; }
    /// The children that are active themselves, counted as they change.
    int ActiveChildCount() const { return _activeChildren; }
    /// The first descendant of that name, depth first.
    Object* FindChild(std::string_view name) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // The transform

    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return _parent ? Transform().origin : _localPosition; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    float Rotation() const;
    void SetRotation(float degrees);
    void Rotate(float degrees);
    /// The product of the scales down to this object.
    Vec2 Scale() const;

    /// From local to world space.
    const Affine& Transform() const
    {
        if (_transformStale) {
            refreshTransform();
        }
        return _transform;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return Transform().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return Transform().Inverse().Point(worldPoint); }

    /// Where the object is drawn: a body is shown between its last two physics steps.
    Affine DrawTransform() const;
    void SetDrawOffset(Vec2 worldOffset);

private:
    friend class Component;
    friend class Scene;

    Object(std::string name, Object* parent);
    std::vector<Object*>& siblings() const;
    /// Takes this object's place among its siblings, at the end or before that index, and counts it in its parent.
    void joinSiblings(std::size_t index);
    void leaveSiblings();
    void attach(std::unique_ptr<Component> component);
    [[noreturn]] void throwMissing(const char* type) const;
    static std::uint8_t roleBit(DrawRole role) { return std::uint8_t(1u << static_cast<unsigned>(role)); }
    /// How many of the first components `_rendererSlots` tells about.
    static constexpr std::size_t RendererSlots = 64;
    void refreshDrawRoles();
    void markDrawRole(std::size_t slot);
    /// Adds to the count of canvases within this object and each of its ancestors.
    void countCanvases(int change);
    void refreshActive();
    void notifyParentChanged();
    void invalidateTransform();
    void refreshTransform() const;
    void shutDown();
    void expireAllRefs();

    /// The object that the component under construction is for.
    static inline Object* _receiver = nullptr;

    // First what the walks of the tree read, close together.
    bool _activeSelf = true;
    bool _activeInTree = true;
    std::uint8_t _drawRoles = 0;
    mutable bool _transformStale = true;
    /// Beside the transform's flag, which the physics step reads with it.
    int _layer = 0;
    /// Bit i is set when component i is a renderer.
    std::uint64_t _rendererSlots = 0;
    int _canvasesWithin = 0;
    /// How many of `_children` are active themselves.
    int _activeChildren = 0;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable Affine _transform;
    mutable Vec2 _inheritedDrawOffset{};
    Object* _parent = nullptr;

    Vec2 _localPosition{};
    float _localRotation = 0.0f;
    Vec2 _localScale{1.0f, 1.0f};
    Vec2 _drawOffset{};

    std::string _name;
    std::string _tag;
    bool _kept = false;
    bool _doomed = false;
};

} // namespace engine
