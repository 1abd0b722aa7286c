/*
 * Turns content nodes into typed values, copies field lists between objects, and finds fields and
 * methods by name. A type lists its members to whichever visitor it is handed, and that visitor
 * reads, collects, copies or searches them, so the order and names of the list matter to
 * everything here. Bad content leaves through LoadContext::Fail, which throws, so the code after a
 * check relies on it having passed. References are not resolved while reading: DeferReference
 * keeps a callback that holds a field's address, and that field must stay in place until the
 * callback runs.
 */
#include "engine/Fields.h"

#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine {
namespace {

// The result refers to the caller's buffer, because Scalar returns a temporary; the buffer has to
// outlive the use of the reference.
const std::string& NeedScalar(const FieldNode& n, LoadContext& ctx, std::string& buffer) {
    if (!n.IsScalar()) ctx.Fail("expected a single value");
    buffer = n.Scalar();
    return buffer;
}

// Both bounds are inclusive, and equal bounds ask for an exact length. Elements go through the
// float ReadScalar, so a nested list or a word fails there.
std::vector<float> ReadFloats(const FieldNode& n, LoadContext& ctx, size_t min, size_t max) {
    if (!n.IsSequence() || n.Size() < min || n.Size() > max)
        ctx.Fail("expected a list of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                 " numbers");
    std::vector<float> out(n.Size());
    for (size_t i = 0; i < out.size(); ++i) ReadScalar(*n.At(i), out[i], ctx);
    return out;
}

std::string FormatFloat(double v) {
    char buf[32];
    // %g keeps six significant digits, so 1234567 becomes 1.23457e+06 and this text does not
    // always read back to the same number.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

class FindVisitor : public FieldVisitor {
public:
    explicit FindVisitor(std::string_view name) : _name(name) {}
    void Visit(std::string_view name, void* field, const FieldOps& ops) override {
        // The first field of that name wins. The ops pointer stays valid after the visit because
        // OpsFor hands out a static table.
        if (!_found && name == _name) _found = FoundField{field, &ops};
    }
    FoundField Found() const { return _found; }

private:
    std::string_view _name;
    FoundField _found;
};

// Reads a map into the fields a struct lists, noting their names on the way. CheckUnknown must run
// after the whole list has been visited, or keys that are valid would be reported as unknown.
class StructReader : public FieldVisitor {
public:
    StructReader(const FieldNode& n, LoadContext& ctx) : _n(n), _ctx(ctx) {}
    void Visit(std::string_view name, void* field, const FieldOps& ops) override {
        _known.emplace_back(name);
        // A key missing from the map leaves the field with the value it already had, which is how
        // defaults survive.
        if (auto v = _n.Get(name)) {
            _ctx.Enter(std::string(name));
            ops.read(field, *v, _ctx);
            _ctx.Leave();
        }
    }
    void CheckUnknown(std::initializer_list<std::string_view> reserved = {}) {
        for (const auto& key : _n.Keys()) {
            bool ok = false;
            for (auto& k : _known) ok = ok || k == key;
            for (auto& r : reserved) ok = ok || r == key;
            if (!ok) _ctx.Fail("unknown field \"" + key + "\"");
        }
    }

private:
    const FieldNode& _n;
    LoadContext& _ctx;
    std::vector<std::string> _known;
};

struct Slot {
    void* field;
    const FieldOps* ops;
};
class SlotCollector : public FieldVisitor {
public:
    void Visit(std::string_view, void* field, const FieldOps& ops) override { slots.push_back({field, &ops}); }
    std::vector<Slot> slots;
};
class SlotCopier : public FieldVisitor {
public:
    SlotCopier(const std::vector<Slot>& src, CopyContext& ctx) : _src(src), _ctx(ctx) {}
    void Visit(std::string_view, void* field, const FieldOps& ops) override {
        // Fields are paired by position, not by name. OpsFor gives one table per type, so equal
        // addresses mean equal types and the untyped copy is valid. The index advances even when a
        // pair is skipped, which keeps the later pairs aligned.
        if (_i < _src.size() && _src[_i].ops == &ops) ops.copy(_src[_i].field, field, _ctx);
        ++_i;
    }

private:
    const std::vector<Slot>& _src;
    CopyContext& _ctx;
    size_t _i = 0;
};

class MethodFinder : public MethodVisitor {
public:
    explicit MethodFinder(std::string_view name) : _name(name) {}
    void Method(std::string_view name, std::function<void(const MethodArg&)> call) override {
        // Only the closure is kept here; CallMethodByName runs it once the listing has finished.
        if (!_call && name == _name) _call = std::move(call);
    }
    std::function<void(const MethodArg&)> _call;

private:
    std::string_view _name;
};

}  // namespace

void ReadScalar(const FieldNode& n, bool& v, LoadContext& ctx) {
    std::string b;
    const std::string& s = NeedScalar(n, ctx, b);
    if (s == "true" || s == "True" || s == "1") v = true;
    else if (s == "false" || s == "False" || s == "0") v = false;
    else ctx.Fail("expected true or false, got \"" + s + "\"");
}

void ReadScalar(const FieldNode& n, int& v, LoadContext& ctx) {
    std::string b;
    const std::string& s = NeedScalar(n, ctx, b);
    if (!ParseNumber(s, v)) ctx.Fail("expected a whole number, got \"" + s + "\"");
}

void ReadScalar(const FieldNode& n, std::int64_t& v, LoadContext& ctx) {
    std::string b;
    const std::string& s = NeedScalar(n, ctx, b);
    if (!ParseNumber(s, v)) ctx.Fail("expected a whole number, got \"" + s + "\"");
}

void ReadScalar(const FieldNode& n, double& v, LoadContext& ctx) {
    std::string b;
    const std::string& s = NeedScalar(n, ctx, b);
    // The finite check turns away infinities and NaN even where the text parses as one.
    if (!ParseNumber(s, v) || !std::isfinite(v)) ctx.Fail("expected a number, got \"" + s + "\"");
}

void ReadScalar(const FieldNode& n, float& v, LoadContext& ctx) {
    double d = 0;
    ReadScalar(n, d, ctx);
    v = static_cast<float>(d);
}

void ReadScalar(const FieldNode& n, std::string& v, LoadContext& ctx) {
    // Null means empty text here, whereas the number and bool readers fail on it.
    if (n.IsNull()) {
        v.clear();
        return;
    }
    std::string b;
    v = NeedScalar(n, ctx, b);
}

void ReadScalar(const FieldNode& n, Vector2& v, LoadContext& ctx) {
    auto f = ReadFloats(n, ctx, 2, 2);
    v = {f[0], f[1]};
}

void ReadScalar(const FieldNode& n, Vector3& v, LoadContext& ctx) {
    // Two numbers are enough for a Vector3; z is then 0.
    auto f = ReadFloats(n, ctx, 2, 3);
    v = {f[0], f[1], f.size() > 2 ? f[2] : 0.0f};
}

void ReadScalar(const FieldNode& n, Color& v, LoadContext& ctx) {
    if (n.IsScalar()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = n.Scalar();
        unsigned value = 0;
        if (s.size() >= 7 && s[0] == '#' &&
            std::from_chars(s.data() + 1, s.data() + s.size(), value, 16).ptr == s.data() + s.size() &&
            (s.size() == 7 || s.size() == 9)) {
            // Six digits get an opaque alpha appended so that both forms unpack alike: #FF8000
            // parses as 0xFF8000, becomes 0xFF8000FF, and gives r 1, g 128/255, b 0, a 1.
            if (s.size() == 7) value = (value << 8) | 0xFF;
            v = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
                 (value & 0xFF) / 255.0f};
            return;
        }
        ctx.Fail("expected a colour as #RRGGBB, #RRGGBBAA or [r, g, b, a], got \"" + s + "\"");
    }
    // List components are taken as they stand, with no division by 255 and no clamping; a missing
    // alpha is 1.
    auto f = ReadFloats(n, ctx, 3, 4);
    v = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
}

std::string ScalarText(bool v) { return v ? "true" : "false"; }
std::string ScalarText(int v) { return std::to_string(v); }
std::string ScalarText(std::int64_t v) { return std::to_string(v); }
std::string ScalarText(float v) { return FormatFloat(v); }
std::string ScalarText(double v) { return FormatFloat(v); }
std::string ScalarText(const std::string& v) { return v; }
std::string ScalarText(Vector2 v) { return FormatFloat(v.x) + "," + FormatFloat(v.y); }
std::string ScalarText(Vector3 v) { return FormatFloat(v.x) + "," + FormatFloat(v.y) + "," + FormatFloat(v.z); }
std::string ScalarText(Color v) {
    return FormatFloat(v.r) + "," + FormatFloat(v.g) + "," + FormatFloat(v.b) + "," + FormatFloat(v.a);
}

// Names are tried before numbers. A number is returned without being compared with the listed
// values, so an enumeration without names can still be read.
int ReadEnumValue(const FieldNode& n, std::span<const std::pair<std::string_view, int>> names, LoadContext& ctx) {
    std::string b;
    const std::string& s = NeedScalar(n, ctx, b);
    for (auto& [name, value] : names)
        if (name == s) return value;
    int number = 0;
    if (ParseNumber(s, number)) return number;
    std::string known;
    for (auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    ctx.Fail("unknown value \"" + s + "\"" + (known.empty() ? "" : " (one of: " + known + ")"));
}

std::string ReadPath(const FieldNode& n, LoadContext& ctx) {
    if (n.IsNull()) return {};
    std::string b;
    return NeedScalar(n, ctx, b);
}

std::string BindObject(GameObject& o, Ref<GameObject>& field) {
    field = &o;
    return {};
}

std::string BindObject(GameObject& o, Ref<Transform>& field) {
    field = &o.Transform();
    return {};
}

std::string ComponentMissing(GameObject& o, std::string_view typeName) {
    return "object " + o.Path() + " has no " + std::string(typeName) + " component";
}

// Finds a component by identity, not by type, so that copying a Ref can pick the component at the
// same position on the copied object even when several share a type.
int ComponentIndex(const GameObject& o, const Component* c) {
    auto& comps = o.Components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == c) return static_cast<int>(i);
    return -1;
}

void ReadStruct(const FieldNode& n, const std::function<void(FieldVisitor&)>& fields, LoadContext& ctx) {
    // A null node keeps the struct's current values, unlike a null list, which empties the vector.
    if (n.IsNull()) return;
    if (!n.IsMap()) ctx.Fail("expected a map of fields");
    StructReader reader(n, ctx);
    fields(reader);
    reader.CheckUnknown();
}

// Runs in two passes: the source's fields are collected as slots, then the destination's list is
// walked in step with them. Both lists must therefore come out in the same order.
void CopyStruct(const std::function<void(FieldVisitor&)>& srcFields,
                const std::function<void(FieldVisitor&)>& dstFields, CopyContext& ctx) {
    SlotCollector collector;
    srcFields(collector);
    SlotCopier copier(collector.slots, ctx);
    dstFields(copier);
}

void ReadPersistentCalls(const FieldNode& n, std::vector<PersistentCall>& calls, LoadContext& ctx) {
    calls.clear();
    if (n.IsNull()) return;
    if (!n.IsSequence()) ctx.Fail("expected a list of {target, method} calls");
    // The vector gets its full size before the loop because the deferred callbacks below keep
    // pointers to its elements; growing it later would leave them dangling.
    calls.resize(n.Size());
    for (size_t i = 0; i < calls.size(); ++i) {
        auto item = n.At(i);
        ctx.Enter("[" + std::to_string(i) + "]");
        if (!item->IsMap()) ctx.Fail("expected {target: path, method: name}");
        auto target = item->Get("target");
        auto method = item->Get("method");
        if (!target || !method) ctx.Fail("a call needs a target and a method");
        for (const auto& key : item->Keys())
            if (key != "target" && key != "method" && key != "arg")
                ctx.Fail("unknown field \"" + key + "\"");
        ReadScalar(*method, calls[i].method, ctx);
        if (auto arg = item->Get("arg")) {
            std::string s;
            ReadScalar(*arg, s, ctx);
            int asInt = 0;
            double asDouble = 0;
            // The narrowest type wins, and the order matters: true becomes a bool, 5 an int, 5.5 a
            // float and open a string. Testing for a double first would turn 5 into a float.
            if (s == "true" || s == "false") calls[i].argument = s == "true";
            else if (ParseNumber(s, asInt)) calls[i].argument = asInt;
            else if (ParseNumber(s, asDouble)) calls[i].argument = static_cast<float>(asDouble);
            else calls[i].argument = s;
        }
        std::string path = ReadPath(*target, ctx);
        PersistentCall* call = &calls[i];
        ctx.DeferReference(path, [call](GameObject& o) -> std::string {
            call->target = &o;
            return {};
        });
        ctx.Leave();
    }
}

void CopyPersistentCalls(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst,
                         CopyContext& ctx) {
    // The plain copy still targets the source's objects, so each bound target is then mapped to
    // its counterpart. Map returns objects outside the copied tree unchanged, and unbound targets
    // are skipped.
    dst = src;
    for (auto& c : dst)
        if (GameObject* o = c.target.Get()) c.target = ctx.Map(o);
}

FoundField FindField(Component& component, std::string_view name) {
    FindVisitor finder(name);
    component.Fields(finder);
    return finder.Found();
}

// An int argument arrives as its digits; a bool, a float or no argument arrives as an empty
// string.
void MethodVisitor::operator()(std::string_view name, std::function<void(const std::string&)> f) {
    Method(name, [f = std::move(f)](const MethodArg& a) {
        if (auto* s = std::get_if<std::string>(&a)) f(*s);
        else if (auto* i = std::get_if<int>(&a)) f(std::to_string(*i));
        else f(std::string());
    });
}

// True and false arrive as 1 and 0. A float is not truncated: like text or no argument, it gives
// 0.
void MethodVisitor::operator()(std::string_view name, std::function<void(int)> f) {
    Method(name, [f = std::move(f)](const MethodArg& a) {
        if (auto* i = std::get_if<int>(&a)) f(*i);
        else if (auto* b = std::get_if<bool>(&a)) f(*b ? 1 : 0);
        else f(0);
    });
}

// The int case is needed because content written as 2 is stored as an int, and would otherwise
// reach the method as 0.
void MethodVisitor::operator()(std::string_view name, std::function<void(float)> f) {
    Method(name, [f = std::move(f)](const MethodArg& a) {
        if (auto* x = std::get_if<float>(&a)) f(*x);
        else if (auto* i = std::get_if<int>(&a)) f(static_cast<float>(*i));
        else f(0.0f);
    });
}

// Content written as 1 is stored as an int, so a nonzero int counts as true; floats and text give
// false.
void MethodVisitor::operator()(std::string_view name, std::function<void(bool)> f) {
    Method(name, [f = std::move(f)](const MethodArg& a) {
        if (auto* b = std::get_if<bool>(&a)) f(*b);
        else if (auto* i = std::get_if<int>(&a)) f(*i != 0);
        else f(false);
    });
}

bool CallMethodByName(Component& component, std::string_view name, const MethodArg& arg) {
    MethodFinder finder(name);
    component.Methods(finder);
    // SerializedEvent::Invoke relies on this false to go on to the object's next component; a true
    // ends its search.
    if (!finder._call) return false;
    finder._call(arg);
    return true;
}

}  // namespace engine
