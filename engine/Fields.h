#pragma once
// Serialized fields. A component lists its fields in its Fields member:
//
//   void Toucher::Fields(engine::FieldVisitor& f) {
//       f("Interactable", Interactable);
//       f("onRelease", onRelease);
//   }
//
// or declares each field once with ZERBIN_FIELD (below), which makes the member and the entry
// together and has the loader check it. The field list lets content bind the fields by name, lets Instantiate copy them, and
// lets play scripts find the objects they refer to. Supported field types: bool, int, float,
// double, std::string, enumerations (by member name, see ZERBIN_ENUM_NAMES, or number),
// Vector2, Vector3, Color, Ref<GameObject>, Ref<Transform>, Ref<any component>, assets
// (std::shared_ptr<A> where A has a static LoadAsset(name)), structs with their own Fields
// member, SerializedEvent, and std::vector of each.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

// A content error names the file, the object and the field.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

// Read-only view of one value in a content file.
class FieldNode {
public:
    virtual ~FieldNode() = default;
    virtual bool IsNull() const = 0;
    virtual bool IsScalar() const = 0;
    virtual bool IsSequence() const = 0;
    virtual bool IsMap() const = 0;
    virtual std::string Scalar() const = 0;
    virtual std::size_t Size() const = 0;
    virtual std::unique_ptr<FieldNode> At(std::size_t index) const = 0;
    virtual std::unique_ptr<FieldNode> Get(std::string_view key) const = 0;  // null if absent
    virtual std::vector<std::string> Keys() const = 0;
};

class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Where the reader is: file, line, object, component and field.
    virtual std::string Where() const = 0;
    [[noreturn]] void Fail(const std::string& message) { throw ContentError(Where() + ": " + message); }
    // Binds a reference once every object of the tree exists. `bind` gets the object at `path`
    // (never null) and answers an error message, or empty on success.
    virtual void DeferReference(const std::string& path,
                                std::function<std::string(GameObject&)> bind) = 0;
    // Pushes/pops a field name (for error messages of nested fields and elements).
    virtual void Enter(const std::string& name) = 0;
    virtual void Leave() = 0;
};

class CopyContext {
public:
    virtual ~CopyContext() = default;
    // The copy of `original` when it belongs to the copied tree, else `original` itself.
    virtual GameObject* Map(GameObject* original) const = 0;
};

struct FieldOps {
    void (*read)(void* field, const FieldNode& node, LoadContext& ctx);
    void (*copy)(const void* src, void* dst, CopyContext& ctx);
    int (*count)(const void* field);                      // elements, or -1 for a single value
    GameObject* (*object)(const void* field, int index);  // referenced object (index -1: itself)
    std::string (*text)(const void* field);               // the value as text (scalars only)
};

// What a declared field must hold once its scene is loaded: `problem` answers why the field
// falls short (a reference left unbound, a list shorter than `minLength`), or "".
struct FieldCheck {
    std::size_t minLength = 0;
    std::string (*problem)(const void* field, std::size_t minLength) = nullptr;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, void* field, const FieldOps& ops) = 0;
    // A field declared with ZERBIN_FIELD: the scene loader also checks it after binding.
    virtual void VisitChecked(std::string_view name, void* field, const FieldOps& ops, const FieldCheck& check) {
        (void)check;
        Visit(name, field, ops);
    }
    template <class T>
    void operator()(std::string_view name, T& field);
    template <class T>
    void Declared(std::string_view name, T& field, std::size_t minLength);
};

// Enumeration member names for content: ZERBIN_ENUM_NAMES(MyEnum, {"A", MyEnum::A}, ...).
template <class E>
struct EnumNames;
#define ZERBIN_ENUM_NAMES(E, ...)                                                     \
    template <>                                                                       \
    struct engine::EnumNames<E> {                                                     \
        static std::span<const std::pair<std::string_view, E>> Get() {                \
            static const std::pair<std::string_view, E> names[] = {__VA_ARGS__};       \
            return names;                                                             \
        }                                                                             \
    };

// Methods callable by name: m("Name", [this] { Name(); }); one optional argument.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;
class MethodVisitor {
public:
    virtual ~MethodVisitor() = default;
    virtual void Method(std::string_view name, std::function<void(const MethodArg&)> call) = 0;
    void operator()(std::string_view name, std::function<void()> f) {
        Method(name, [f = std::move(f)](const MethodArg&) { f(); });
    }
    void operator()(std::string_view name, std::function<void(const std::string&)> f);
    void operator()(std::string_view name, std::function<void(int)> f);
    void operator()(std::string_view name, std::function<void(float)> f);
    void operator()(std::string_view name, std::function<void(bool)> f);
};
// Calls a method of `component` by name; false when it has none of that name.
bool CallMethodByName(Component& component, std::string_view name, const MethodArg& arg = {});

// An event set up in content (target object, method name, optional argument) to which code
// may add listeners at run time. Invoke runs the content calls, then the listeners. Copies
// keep the content calls only.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    MethodArg argument;
};
template <class... Args>
class SerializedEvent : public Event<Args...> {
public:
    std::vector<PersistentCall> calls;
    void Invoke(Args... args) const {
        for (const auto& c : calls) {
            if (GameObject* o = c.target.Get()) {
                for (auto& comp : o->Components())
                    if (comp->Alive() && CallMethodByName(*comp, c.method, c.argument)) break;
            }
        }
        Event<Args...>::Invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
};

// ---- Codecs -------------------------------------------------------------------------------

template <class T, class = void>
struct FieldCodec;  // unsupported types fail to compile here

template <class T>
struct FieldCodecDefaults {
    static void Copy(const T& src, T& dst, CopyContext&) { dst = src; }
    static int Count(const T&) { return -1; }
    static GameObject* Object(const T&, int) { return nullptr; }
    static std::string Text(const T&) { return {}; }
};

void ReadScalar(const FieldNode& n, bool& v, LoadContext& ctx);
void ReadScalar(const FieldNode& n, int& v, LoadContext& ctx);
void ReadScalar(const FieldNode& n, std::int64_t& v, LoadContext& ctx);
void ReadScalar(const FieldNode& n, float& v, LoadContext& ctx);
void ReadScalar(const FieldNode& n, double& v, LoadContext& ctx);
void ReadScalar(const FieldNode& n, std::string& v, LoadContext& ctx);
void ReadScalar(const FieldNode& n, Vector2& v, LoadContext& ctx);
void ReadScalar(const FieldNode& n, Vector3& v, LoadContext& ctx);
void ReadScalar(const FieldNode& n, Color& v, LoadContext& ctx);
std::string ScalarText(bool v);
std::string ScalarText(int v);
std::string ScalarText(std::int64_t v);
std::string ScalarText(float v);
std::string ScalarText(double v);
std::string ScalarText(const std::string& v);
std::string ScalarText(Vector2 v);
std::string ScalarText(Vector3 v);
std::string ScalarText(Color v);

template <class T>
concept ScalarField = std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                      std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                      std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                      std::is_same_v<T, Color>;

template <ScalarField T>
struct FieldCodec<T> : FieldCodecDefaults<T> {
    static void Read(const FieldNode& n, T& v, LoadContext& ctx) { ReadScalar(n, v, ctx); }
    static std::string Text(const T& v) { return ScalarText(v); }
};

int ReadEnumValue(const FieldNode& n, std::span<const std::pair<std::string_view, int>> names,
                  LoadContext& ctx);

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : FieldCodecDefaults<E> {
    static void Read(const FieldNode& n, E& v, LoadContext& ctx) {
        std::vector<std::pair<std::string_view, int>> names;
        if constexpr (requires { EnumNames<E>::Get(); })
            for (auto& [name, value] : EnumNames<E>::Get()) names.emplace_back(name, static_cast<int>(value));
        v = static_cast<E>(ReadEnumValue(n, names, ctx));
    }
    static std::string Text(const E& v) {
        if constexpr (requires { EnumNames<E>::Get(); })
            for (auto& [name, value] : EnumNames<E>::Get())
                if (value == v) return std::string(name);
        return std::to_string(static_cast<int>(v));
    }
};

// Resolves an object at `path` to the field's target type; answers an error or "".
std::string BindObject(GameObject& o, Ref<GameObject>& field);
std::string BindObject(GameObject& o, Ref<Transform>& field);
std::string ComponentMissing(GameObject& o, std::string_view typeName);
std::string ReadPath(const FieldNode& n, LoadContext& ctx);  // "" for null
int ComponentIndex(const GameObject& o, const Component* c);
template <class T>
std::string_view TypeNameOf() {
    if constexpr (requires { T::TYPE_NAME; }) return T::TYPE_NAME;
    else return typeid(T).name();
}

template <class T>
struct FieldCodec<Ref<T>> : FieldCodecDefaults<Ref<T>> {
    static void Read(const FieldNode& n, Ref<T>& v, LoadContext& ctx) {
        std::string path = ReadPath(n, ctx);
        v = nullptr;
        if (path.empty()) return;
        ctx.DeferReference(path, [&v](GameObject& o) -> std::string {
            if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
                return BindObject(o, v);
            } else {
                T* c = o.GetComponent<T>();
                if (!c) return ComponentMissing(o, TypeNameOf<T>());
                v = c;
                return {};
            }
        });
    }
    static void Copy(const Ref<T>& src, Ref<T>& dst, CopyContext& ctx) {
        T* s = src.Get();
        if (!s) {
            dst = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            dst = ctx.Map(s);
        } else if constexpr (std::is_same_v<T, Transform>) {
            dst = &ctx.Map(&s->GameObject())->Transform();
        } else {
            GameObject* mapped = ctx.Map(&s->GameObject());
            if (mapped == &s->GameObject()) {
                dst = src;
                return;
            }
            int index = ComponentIndex(s->GameObject(), s);
            auto& comps = mapped->Components();
            dst = index >= 0 && index < static_cast<int>(comps.size())
                      ? dynamic_cast<T*>(comps[static_cast<std::size_t>(index)].get())
                      : nullptr;
        }
    }
    static GameObject* Object(const Ref<T>& v, int) {
        T* p = v.Get();
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return p;
        else return &p->GameObject();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> : FieldCodecDefaults<std::vector<T>> {
    static void Read(const FieldNode& n, std::vector<T>& v, LoadContext& ctx) {
        if (n.IsNull()) {
            v.clear();
            return;
        }
        if (!n.IsSequence()) ctx.Fail("expected a list");
        v.clear();
        v.resize(n.Size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            ctx.Enter("[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(*n.At(i), v[i], ctx);
            ctx.Leave();
        }
    }
    static void Copy(const std::vector<T>& src, std::vector<T>& dst, CopyContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) FieldCodec<T>::Copy(src[i], dst[i], ctx);
    }
    static int Count(const std::vector<T>& v) { return static_cast<int>(v.size()); }
    static GameObject* Object(const std::vector<T>& v, int index) {
        if (index < 0 || index >= static_cast<int>(v.size())) return nullptr;
        return FieldCodec<T>::Object(v[static_cast<std::size_t>(index)], -1);
    }
};

template <class A>
concept AssetType = requires(const std::string& name) {
    { A::LoadAsset(name) } -> std::convertible_to<std::shared_ptr<A>>;
};

template <AssetType A>
struct FieldCodec<std::shared_ptr<A>> : FieldCodecDefaults<std::shared_ptr<A>> {
    static void Read(const FieldNode& n, std::shared_ptr<A>& v, LoadContext& ctx) {
        if (n.IsNull()) {
            v = nullptr;
            return;
        }
        std::string name;
        ReadScalar(n, name, ctx);
        if (name.empty()) {
            v = nullptr;
            return;
        }
        try {
            v = A::LoadAsset(name);
        } catch (const std::exception& e) {
            ctx.Fail(e.what());
        }
        if (!v) ctx.Fail("asset \"" + name + "\" not found");
    }
};

// Structs with a Fields member are read from a map.
template <class S>
concept FieldStruct = requires(S& s, FieldVisitor& f) { s.Fields(f); } && !std::is_base_of_v<Component, S>;

void ReadStruct(const FieldNode& n, const std::function<void(FieldVisitor&)>& fields, LoadContext& ctx);
void CopyStruct(const std::function<void(FieldVisitor&)>& srcFields,
                const std::function<void(FieldVisitor&)>& dstFields, CopyContext& ctx);

template <FieldStruct S>
struct FieldCodec<S> : FieldCodecDefaults<S> {
    static void Read(const FieldNode& n, S& v, LoadContext& ctx) {
        ReadStruct(n, [&v](FieldVisitor& f) { v.Fields(f); }, ctx);
    }
    static void Copy(const S& src, S& dst, CopyContext& ctx) {
        CopyStruct([&src](FieldVisitor& f) { const_cast<S&>(src).Fields(f); },
                   [&dst](FieldVisitor& f) { dst.Fields(f); }, ctx);
    }
};

void ReadPersistentCalls(const FieldNode& n, std::vector<PersistentCall>& calls, LoadContext& ctx);
void CopyPersistentCalls(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst,
                         CopyContext& ctx);

template <class... Args>
struct FieldCodec<SerializedEvent<Args...>> : FieldCodecDefaults<SerializedEvent<Args...>> {
    static void Read(const FieldNode& n, SerializedEvent<Args...>& v, LoadContext& ctx) {
        ReadPersistentCalls(n, v.calls, ctx);
    }
    static void Copy(const SerializedEvent<Args...>& src, SerializedEvent<Args...>& dst, CopyContext& ctx) {
        CopyPersistentCalls(src.calls, dst.calls, ctx);  // run-time listeners are not copied
    }
};

template <class T>
const FieldOps& OpsFor() {
    static const FieldOps ops{
        [](void* f, const FieldNode& n, LoadContext& ctx) { FieldCodec<T>::Read(n, *static_cast<T*>(f), ctx); },
        [](const void* s, void* d, CopyContext& ctx) {
            FieldCodec<T>::Copy(*static_cast<const T*>(s), *static_cast<T*>(d), ctx);
        },
        [](const void* f) { return FieldCodec<T>::Count(*static_cast<const T*>(f)); },
        [](const void* f, int i) { return FieldCodec<T>::Object(*static_cast<const T*>(f), i); },
        [](const void* f) { return FieldCodec<T>::Text(*static_cast<const T*>(f)); },
    };
    return ops;
}

template <class T>
void FieldVisitor::operator()(std::string_view name, T& field) {
    Visit(name, &field, OpsFor<T>());
}

// ---- Checks of declared fields ---------------------------------------------------------

template <class T>
struct FieldBinding {  // what "bound" means for one value: only references and assets can be unbound
    static constexpr bool IS_REFERENCE = false;
    static bool Bound(const T&) { return true; }
};
template <class T>
struct FieldBinding<Ref<T>> {
    static constexpr bool IS_REFERENCE = true;
    static bool Bound(const Ref<T>& v) { return v.Get() != nullptr; }
};
template <AssetType A>
struct FieldBinding<std::shared_ptr<A>> {
    static constexpr bool IS_REFERENCE = true;
    static bool Bound(const std::shared_ptr<A>& v) { return v != nullptr; }
};

template <class T>
struct FieldRequirement {
    static std::string Problem(const T& v, std::size_t) {
        if constexpr (FieldBinding<T>::IS_REFERENCE)
            if (!FieldBinding<T>::Bound(v)) return "not bound (the scene must set it)";
        return {};
    }
};
template <class T>
struct FieldRequirement<std::vector<T>> {
    static std::string Problem(const std::vector<T>& v, std::size_t minLength) {
        if (v.size() < minLength)
            return std::to_string(v.size()) + (v.size() == 1 ? " element" : " elements") +
                   ", but the code needs at least " + std::to_string(minLength);
        if constexpr (FieldBinding<T>::IS_REFERENCE)
            for (std::size_t i = 0; i < v.size(); ++i)
                if (!FieldBinding<T>::Bound(v[i])) return "element [" + std::to_string(i) + "] not bound (the scene must set it)";
        return {};
    }
};

template <class T>
void FieldVisitor::Declared(std::string_view name, T& field, std::size_t minLength) {
    const FieldCheck check{minLength, [](const void* f, std::size_t n) {
                               return FieldRequirement<T>::Problem(*static_cast<const T*>(f), n);
                           }};
    VisitChecked(name, &field, OpsFor<T>(), check);
}

// ---- Fields declared once ------------------------------------------------------------------
//
//   class Level1 : public levels::Level {
//       ZERBIN_COMPONENT(Level1)
//       ZERBIN_DECLARED_FIELDS(levels::Level)     // Fields() lists every ZERBIN_FIELD below
//       ...
//       ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
//       ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, flowers, 4);   // at least 4 elements
//   };
//
// One ZERBIN_FIELD gives the member (value-initialised) and its entry in the field list, in
// declaration order after the base class's fields. When the scene is loaded, a reference or
// asset field left unbound, an unbound list element, or a list shorter than the number given
// is a load error naming the scene, object, component and field. A type whose name holds a
// comma needs an alias (`using Pair = std::pair<int, int>;`).
template <int N>
struct FieldSlot {};
constexpr std::size_t FieldMinLength() { return 0; }
constexpr std::size_t FieldMinLength(std::size_t n) { return n; }
inline constexpr int MAX_DECLARED_FIELDS = 128;  // per class

}  // namespace engine

#define ZERBIN_DECLARED_FIELDS(Base)                                                                  \
private:                                                                                              \
    static constexpr int ZerbinFieldBase = __COUNTER__;                                               \
    template <int K>                                                                                  \
    void ZerbinVisitFieldSlot(::engine::FieldVisitor& zerbinVisitor) {                                \
        if constexpr (requires { this->ZerbinField(zerbinVisitor, ::engine::FieldSlot<K>{}); })       \
            this->ZerbinField(zerbinVisitor, ::engine::FieldSlot<K>{});                               \
    }                                                                                                 \
                                                                                                      \
public:                                                                                               \
    void Fields(::engine::FieldVisitor& zerbinVisitor) override {                                     \
        Base::Fields(zerbinVisitor);                                                                  \
        [&]<int... K>(std::integer_sequence<int, K...>) {                                             \
            (ZerbinVisitFieldSlot<K + 1>(zerbinVisitor), ...);                                        \
        }(std::make_integer_sequence<int, ::engine::MAX_DECLARED_FIELDS>{});                          \
    }

#define ZERBIN_FIELD(Type, name, ...)                                                                 \
    void ZerbinField(::engine::FieldVisitor& zerbinVisitor, ::engine::FieldSlot<__COUNTER__ - ZerbinFieldBase>) { \
        zerbinVisitor.Declared(#name, name, ::engine::FieldMinLength(__VA_ARGS__));                   \
    }                                                                                                 \
    Type name {}

namespace engine {

// Finds one field of a component by name (play scripts, tools).
struct FoundField {
    void* field = nullptr;
    const FieldOps* ops = nullptr;
    explicit operator bool() const { return field != nullptr; }
};
FoundField FindField(Component& component, std::string_view name);

}  // namespace engine
