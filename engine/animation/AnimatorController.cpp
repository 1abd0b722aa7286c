/*
 * Builds animator controllers, either step by step from code or from a YAML asset, and keeps
 * loaded ones in a cache keyed by name. States sit in their layers, while clips sit in one list
 * for the whole controller; a state points at its clip by index, so a clip must keep its position
 * once a state refers to it. The loader goes through the same AddState and AddEvent that code
 * callers use and adds checks those two leave out, such as duplicate state names and events past
 * the end of the clip. Callers that ask for one name share one mutable controller until the cache
 * is cleared.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"

namespace engine {
namespace {

// The static sits inside the function so that it is built on first use, whatever order the
// program's globals are initialized in.
std::map<std::string, std::shared_ptr<AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<AnimatorController>> cache;
    return cache;
}
void ClearCache() { Cache().clear(); }

// An event argument: a whole number, a number, or text.
MethodArg ParseArgument(const std::string& s) {
    // Each numeric attempt must consume the whole string, or the next form is tried. "2" gives the
    // int 2; "2.5" stops the int parse at the dot and becomes a float; "3000000000" overflows int
    // and also becomes a float; "2x" and an empty string stay text.
    int i = 0;
    if (auto r = std::from_chars(s.data(), s.data() + s.size(), i); r.ec == std::errc() && r.ptr == s.data() + s.size())
        return i;
    double d = 0;
    if (auto r = std::from_chars(s.data(), s.data() + s.size(), d); r.ec == std::errc() && r.ptr == s.data() + s.size())
        return static_cast<float>(d);
    return s;
}

}  // namespace

// ClearCache fills both slots, the ones where SoundManager passes its Install and Teardown, so no
// controller is carried over from one run to the next.
ZERBIN_ENGINE_SYSTEM(AnimatorControllerAssets, ClearCache, ClearCache)

AnimatorState& AnimatorController::AddState(const std::string& stateName, float clipLength, bool loop, int layer,
                                            const std::string& clipName) {
    // Fills every gap up to the requested layer, which must not be negative. Asking for layer 2 on
    // an empty controller makes "Base Layer", "Layer 1" and "Layer 2". Their default index 0 means
    // the first state added becomes the default.
    while (static_cast<int>(_layers.size()) <= layer)
        _layers.push_back({_layers.empty() ? "Base Layer" : "Layer " + std::to_string(_layers.size()), {}, 0});
    AnimationClip clip;
    clip.name = clipName.empty() ? stateName : clipName;
    clip.length = clipLength;
    clip.loop = loop;
    _clips.push_back(std::move(clip));
    auto& states = _layers[static_cast<std::size_t>(layer)].states;
    // The clip was pushed just above, so its index is the last one. Each state gets a clip of its
    // own even when clip names repeat, which keeps events added to one state out of another.
    states.push_back({stateName, static_cast<int>(_clips.size()) - 1, 1, {}});
    // The reference points into the layer's vector; adding another state to that layer may move
    // the states and leave it dangling.
    return states.back();
}

void AnimatorController::SetDefaultState(int layer, const std::string& stateName) {
    // An unknown layer or state name leaves the present default as it is, without an error.
    int s = FindState(layer, stateName);
    if (s >= 0) _layers[static_cast<std::size_t>(layer)].defaultState = s;
}

void AnimatorController::AddEvent(const std::string& stateName, AnimationEvent event) {
    for (auto& layer : _layers)
        for (auto& state : layer.states)
            if (state.name == stateName) {
                // Events are stored on the clip, not on the state. The search runs in layer order
                // and ends at the first state with this name.
                auto& events = _clips[static_cast<std::size_t>(state.clip)].events;
                events.push_back(event);
                // Keeps events in time order after every insertion; the stable sort lets events
                // with equal times stay in the order they were added.
                std::stable_sort(events.begin(), events.end(),
                                 [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
                return;
            }
}

int AnimatorController::FindState(int layer, const std::string& stateName) const {
    if (layer < 0 || layer >= LayerCount()) return -1;
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

const AnimationClip& AnimatorController::ClipOf(const AnimatorState& state) const {
    // A state that was never given a clip holds -1, which turns into a huge index, so at() throws
    // instead of reading outside the list.
    return _clips.at(static_cast<std::size_t>(state.clip));
}

std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = assets::AssetFilePath("animators", name);
    assets::AssetReader r(file);
    const ContentValue& root = r.Root(*LoadContentFile(file));
    r.OnlyKeys(root, {"states", "defaultState", "layers"}, "");
    auto c = std::make_shared<AnimatorController>(name);

    auto readLayer = [&](const ContentValue& map, const std::string& at, const std::string& layerName) {
        int layer = c->LayerCount();
        // The layer starts with -1, meaning no default, and keeps it if it turns out to have no
        // states. Since the layer now exists, AddState below won't make one with a generated name.
        c->_layers.push_back({layerName, {}, -1});
        if (const ContentValue* states = r.Optional(map, "states")) {
            r.List(*states, assets::Field(at, "states"));
            for (std::size_t i = 0; i < states->items.size(); ++i) {
                const std::string sf = assets::Index(assets::Field(at, "states"), i);
                const ContentValue& s = r.Map(states->items[i], sf);
                r.OnlyKeys(s, {"name", "length", "loop", "speed", "next", "clip", "events"}, sf);
                std::string stateName = r.Text(r.Required(s, "name", assets::Field(sf, "name")), assets::Field(sf, "name"));
                if (stateName.empty()) r.Fail(assets::Field(sf, "name"), "empty state name");
                if (c->FindState(layer, stateName) >= 0)
                    r.Fail(assets::Field(sf, "name"), "duplicate state \"" + stateName + "\"");
                float length = r.NonNegative(r.Required(s, "length", assets::Field(sf, "length")), assets::Field(sf, "length"));
                bool loop = false;
                if (const ContentValue* v = r.Optional(s, "loop")) loop = r.Bool(*v, assets::Field(sf, "loop"));
                std::string clipName;
                if (const ContentValue* v = r.Optional(s, "clip")) clipName = r.Text(*v, assets::Field(sf, "clip"));
                // The reference stays good through the rest of this pass, because AddEvent changes
                // clips and leaves the state list alone.
                AnimatorState& state = c->AddState(stateName, length, loop, layer, clipName);
                if (const ContentValue* v = r.Optional(s, "speed")) state.speed = r.Number(*v, assets::Field(sf, "speed"));
                if (const ContentValue* v = r.Optional(s, "next")) state.next = r.Text(*v, assets::Field(sf, "next"));
                if (const ContentValue* events = r.Optional(s, "events")) {
                    const std::string ef = assets::Field(sf, "events");
                    r.List(*events, ef);
                    for (std::size_t e = 0; e < events->items.size(); ++e) {
                        const std::string f = assets::Index(ef, e);
                        const ContentValue& ev = r.Map(events->items[e], f);
                        r.OnlyKeys(ev, {"time", "function", "argument"}, f);
                        AnimationEvent event;
                        event.time = r.NonNegative(r.Required(ev, "time", assets::Field(f, "time")), assets::Field(f, "time"));
                        // An event exactly at the end is accepted: with length 2.0, a time of 2.0
                        // passes and 2.1 fails.
                        if (event.time > length) r.Fail(assets::Field(f, "time"), "after the end of the clip");
                        event.functionName =
                            r.Text(r.Required(ev, "function", assets::Field(f, "function")), assets::Field(f, "function"));
                        if (event.functionName.empty()) r.Fail(assets::Field(f, "function"), "empty method name");
                        if (const ContentValue* a = r.Optional(ev, "argument"))
                            event.argument = ParseArgument(r.Text(*a, assets::Field(f, "argument")));
                        c->AddEvent(stateName, std::move(event));
                    }
                }
            }
        }
        auto& L = c->_layers[static_cast<std::size_t>(layer)];
        // The first state is the default unless the file names another one below.
        if (!L.states.empty()) L.defaultState = 0;
        if (const ContentValue* d = r.Optional(map, "defaultState")) {
            std::string def = r.Text(*d, assets::Field(at, "defaultState"));
            int s = c->FindState(layer, def);
            if (s < 0) r.Fail(assets::Field(at, "defaultState"), "no state \"" + def + "\"");
            L.defaultState = s;
        }
        // Checked only after all the layer's states are read, so a state may name a follower
        // listed later. The lookup stays within this layer; a state on another layer does not
        // count.
        for (std::size_t i = 0; i < L.states.size(); ++i)
            if (!L.states[i].next.empty() && c->FindState(layer, L.states[i].next) < 0)
                r.Fail(assets::Field(assets::Index(assets::Field(at, "states"), i), "next"),
                       "no state \"" + L.states[i].next + "\"");
    };

    readLayer(root, "", "Base Layer");
    if (const ContentValue* layers = r.Optional(root, "layers")) {
        r.List(*layers, "layers");
        for (std::size_t i = 0; i < layers->items.size(); ++i) {
            const std::string lf = assets::Index("layers", i);
            const ContentValue& l = r.Map(layers->items[i], lf);
            r.OnlyKeys(l, {"name", "states", "defaultState"}, lf);
            // Entry 0 of the list becomes layer index 1, after the base layer, so the default
            // names match those AddState generates.
            std::string layerName = "Layer " + std::to_string(i + 1);
            if (const ContentValue* n = r.Optional(l, "name")) layerName = r.Text(*n, assets::Field(lf, "name"));
            readLayer(l, lf, layerName);
        }
    }
    // Stored last, so a load that throws partway leaves no half-built controller in the cache and
    // the next request reads the file again.
    Cache()[name] = c;
    return c;
}

}  // namespace engine
