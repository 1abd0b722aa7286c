/*
 * Keeps only local values and computes world position, rotation and scale from them on each query,
 * so a change to an ancestor shows at once in its descendants. World values are turned back into
 * local ones level by level, from the root down. Rotation takes one of two routes: z angles are
 * simply added while nothing in the chain turns about x or y, and matrices are used otherwise. A
 * parent and its children point at each other, while objects without a parent are ordered by their
 * scene, so re-parenting has to keep both records in step.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

const std::shared_ptr<LifeToken>& Transform::Token() const { return _owner.Token(); }
const std::string& Transform::Name() const { return _owner.Name(); }

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Each level scales, then rotates, then adds its position, which gives a point in the next
    // outer space. With scale 2, no rotation and position 5, an x of 1 becomes 7.
    for (const Transform* t = this; t; t = t->_parent)
        p = t->_localPosition + t->LocalRotation() * Vector3::Scale(t->_localScale, p);
    return p;
}

Vector3 Transform::Position() const {
    // The local position is already a point in the parent's space, so this object's own rotation
    // and scale play no part.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

namespace {
// Undoes one level of position, rotation and scale; on an axis of scale 0 keeps `fallback`.
Vector3 UndoLevel(const Transform& t, Vector3 outer, Vector3 fallback) {
    // Inverse order of TransformPoint: position off first, then rotation, then scale. The
    // transpose of a rotation matrix is its inverse; with no turn (360 counts as none) the matrix
    // is skipped.
    Vector3 u = t.LocalEulerAngles() == Vector3{} ? outer - t.LocalPosition()
                                                  : Matrix3::FromEuler(t.RawLocalEulerAngles()).Transposed() *
                                                        (outer - t.LocalPosition());
    Vector3 s = t.LocalScale();
    return {s.x != 0 ? u.x / s.x : fallback.x, s.y != 0 ? u.y / s.y : fallback.y,
            s.z != 0 ? u.z / s.z : fallback.z};
}

// Maps `world` into the space of `t`'s children; `old` is a current point in that space whose
// values stand for the axes that a scale of 0 collapses.
Vector3 IntoSpaceOf(const Transform& t, Vector3 world, Vector3 old) {
    std::vector<const Transform*> chain;  // t, its parent, ..., root
    for (const Transform* a = &t; a; a = a->Parent()) chain.push_back(a);
    // Forward pass: the old point expressed in each level's outer space.
    std::vector<Vector3> inner(chain.size());
    Vector3 v = old;
    for (size_t i = 0; i < chain.size(); ++i) {
        inner[i] = v;
        const Transform* a = chain[i];
        v = a->LocalPosition() + Matrix3::FromEuler(a->RawLocalEulerAngles()) * Vector3::Scale(a->LocalScale(), v);
    }
    Vector3 w = world;
    // Walks back from the root to t. For a root t with position (10,0,5), no rotation and scale
    // (2,2,0), world (14,6,9) leaves (4,6,4) and then (2,3,z), where z is taken from the old
    // point.
    for (size_t i = chain.size(); i-- > 0;) w = UndoLevel(*chain[i], w, inner[i]);
    return w;
}
}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return IntoSpaceOf(*this, world, {}); }

void Transform::SetPosition(Vector3 world) {
    // The current local position is the fallback, so an axis the parent scales to 0 keeps its
    // value.
    _localPosition = _parent ? IntoSpaceOf(*_parent, world, _localPosition) : world;
}

Matrix3 Transform::WorldRotation() const {
    Matrix3 r = LocalRotation();
    // Outer rotations multiply from the left, so the innermost one is applied to a vector first.
    for (const Transform* t = _parent; t; t = t->_parent) r = t->LocalRotation() * r;
    return r;
}

// Includes this transform itself. Angles are normalized before the test, so a raw x of 360 still
// counts as unturned.
bool Transform::ChainRotatesOnlyAboutZ() const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (Mathf::NormalizeAngle(t->_localEuler.x) != 0 || Mathf::NormalizeAngle(t->_localEuler.y) != 0)
            return false;
    }
    return true;
}

Vector3 Transform::LocalEulerAngles() const {
    return {Mathf::NormalizeAngle(_localEuler.x), Mathf::NormalizeAngle(_localEuler.y),
            Mathf::NormalizeAngle(_localEuler.z)};
}

Vector3 Transform::EulerAngles() const {
    if (ChainRotatesOnlyAboutZ()) {
        float z = 0;
        // Turns about one shared axis add up: 350 under a parent at 20 gives 370, read back as 10.
        for (const Transform* t = this; t; t = t->_parent) z += t->_localEuler.z;
        return {0, 0, Mathf::NormalizeAngle(z)};
    }
    return WorldRotation().ToEuler();
}

void Transform::SetEulerAngles(Vector3 euler) {
    if (!_parent) {
        _localEuler = euler;
        return;
    }
    if (_parent->ChainRotatesOnlyAboutZ() && Mathf::NormalizeAngle(euler.x) == 0 &&
        Mathf::NormalizeAngle(euler.y) == 0) {
        // The raw difference is stored without normalizing: world 10 under a parent at 30 stores
        // -20, which LocalEulerAngles reads as 340.
        _localEuler = {0, 0, euler.z - _parent->EulerAngles().z};
        return;
    }
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    _localEuler = (_parent->WorldRotation().Transposed() * Matrix3::FromEuler(euler)).ToEuler();
}

Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    // A per-axis product that leaves rotation out.
    for (const Transform* t = _parent; t; t = t->_parent) s = Vector3::Scale(t->_localScale, s);
    return s;
}

Vector3 Transform::Right() const { return WorldRotation() * Vector3{1, 0, 0}; }
Vector3 Transform::Up() const { return WorldRotation() * Vector3{0, 1, 0}; }

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& c = _parent->_children;
        return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
    }
    if (Scene* scene = _owner.GetScene()) return scene->RootIndexOf(_owner);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        auto& c = _parent->_children;
        // Removed before clamping, so the index counts places among the remaining siblings: moving
        // A to 2 in A, B, C leaves B, C and then gives B, C, A.
        c.erase(std::find(c.begin(), c.end(), this));
        index = std::clamp(index, 0, static_cast<int>(c.size()));
        c.insert(c.begin() + index, this);
    } else if (Scene* scene = _owner.GetScene()) {
        scene->SetRootIndex(_owner, index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An empty path answers this transform itself. Among siblings of the same name the first one is
// taken, and the search does not return to try the others.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->_children) {
            if (c->Name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which lets SetParent also refuse to parent an object
// to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& c = _parent->_children;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values must be read before unlinking, because they depend on the old parent chain.
    Vector3 worldPos = Position();
    Vector3 worldEuler = EulerAngles();
    Vector3 lossy = LossyScale();
    bool wasRoot = _parent == nullptr;
    DetachFromParent();
    if (wasRoot) {
        if (Scene* scene = _owner.GetScene()) scene->RemoveRoot(_owner);
    }
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
        if (parent->_owner.GetScene() != _owner.GetScene())
            _owner.MoveToScene(parent->_owner.GetScene());
    } else if (Scene* scene = _owner.GetScene()) {
        scene->AddRoot(_owner);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3{1, 1, 1};
        // Divides the old world scale by the new parent's: world 6 under a parent of 2 gives local
        // 3. Where the parent's scale is 0 the local value stays.
        _localScale = {parentScale.x != 0 ? lossy.x / parentScale.x : _localScale.x,
                       parentScale.y != 0 ? lossy.y / parentScale.y : _localScale.y,
                       parentScale.z != 0 ? lossy.z / parentScale.z : _localScale.z};
    }
    // Comes last, once links, scene and local values are all settled.
    _owner.HierarchyChanged();
}

}  // namespace engine
