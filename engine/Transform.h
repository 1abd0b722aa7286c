#pragma once
// Position, rotation and scale of an object in a parent hierarchy. World values are derived by
// walking the parent chain, never by inverting a matrix, so a scale of 0 on an axis (common on z)
// is harmless: setting a world position keeps the local value on a collapsed axis.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(engine::GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    engine::GameObject& GameObject() const { return _owner; }
    const std::shared_ptr<LifeToken>& Token() const;
    const std::string& Name() const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Vector3 Position() const;
    void SetPosition(Vector3 world);

    // Euler angles in degrees, each read back in [0, 360).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 euler) { _localEuler = euler; }
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler);
    // The local Euler angles exactly as last set (for tweens that turn beyond 360 degrees).
    Vector3 RawLocalEulerAngles() const { return _localEuler; }

    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 Right() const;
    Vector3 Up() const;

    Transform* Parent() const { return _parent; }
    Transform* Root();
    // Re-parents this transform (nullptr: to the scene root). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names ("Child/Grandchild"), or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Engine-internal: unlinks from the parent without any bookkeeping.
    void DetachFromParent();

private:
    friend class GameObject;
    friend class Scene;
    Matrix3 LocalRotation() const { return Matrix3::FromEuler(_localEuler); }
    Matrix3 WorldRotation() const;
    bool ChainRotatesOnlyAboutZ() const;

    engine::GameObject& _owner;
    Vector3 _localPosition;
    Vector3 _localEuler;
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace engine
