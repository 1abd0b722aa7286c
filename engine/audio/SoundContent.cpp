/*
 * Finds, reads and merges the sound definitions that SoundManager plays from. Each file is read
 * into a library of its own, where duplicate names are errors, and MergeSoundLibrary then folds
 * that library into a larger one under rules the caller picks. Every group and playlist read here
 * carries the path of its file; an empty path marks an entry made in code, and the merge relies on
 * that difference.
 */
#include "engine/audio/SoundContent.h"

#include <algorithm>
#include <filesystem>

#include "engine/ContentValue.h"
#include "engine/render/AssetFiles.h"
#include "platform/Paths.h"

namespace engine {

const SoundGroup* SoundLibrary::Find(const std::string& name) const {
    auto it = _index.find(name);
    // The pointer leads into the group vector, so a later Put of a new name may move the groups
    // and leave it dangling. Look the group up again after changing the library.
    return it == _index.end() ? nullptr : &_groups[it->second];
}

const Playlist* SoundLibrary::FindPlaylist(const std::string& name) const {
    // Playlists have no index; a linear search in insertion order finds them.
    for (const auto& p : _playlists)
        if (p.name == name) return &p;
    return nullptr;
}

void SoundLibrary::Put(SoundGroup group) {
    // Replacing in place keeps the group's position, so the index entry stays right and the order
    // of Groups() doesn't change.
    if (auto it = _index.find(group.name); it != _index.end()) {
        _groups[it->second] = std::move(group);
        return;
    }
    // The index must take the size before the push: with three groups stored, the new one gets
    // position 3.
    _index[group.name] = _groups.size();
    _groups.push_back(std::move(group));
}

void SoundLibrary::PutPlaylist(Playlist playlist) {
    for (auto& p : _playlists)
        if (p.name == playlist.name) {
            p = std::move(playlist);
            return;
        }
    _playlists.push_back(std::move(playlist));
}

std::vector<std::string> SoundContentFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    // The error-code overloads keep file system trouble from throwing; a walk that fails to
    // advance ends with the files found so far.
    std::error_code ec;
    fs::path dir = fs::path(platform::ContentDirectory()) / "sounds";
    if (!fs::is_directory(dir, ec)) return files;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".yaml") files.push_back(it->path().string());
    // Directory iteration has no defined order. Sorting makes the merge order, and with it which
    // file a conflict is reported against, the same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

SoundLibrary ReadSoundFile(const std::string& file) {
    assets::AssetReader r(file);
    const ContentValue& root = r.Root(*LoadContentFile(file));
    r.OnlyKeys(root, {"groups", "playlists"}, "");
    SoundLibrary lib;
    if (const ContentValue* groups = r.Optional(root, "groups")) {
        r.List(*groups, "groups");
        for (std::size_t i = 0; i < groups->items.size(); ++i) {
            const std::string gf = assets::Index("groups", i);
            const ContentValue& g = r.Map(groups->items[i], gf);
            r.OnlyKeys(g, {"name", "bus", "volume", "minInterval", "variations"}, gf);
            SoundGroup group;
            // Marks the group as coming from content. MergeSoundLibrary names this path in its
            // errors and skips such entries when only code-made ones are wanted.
            group.file = file;
            group.name = r.Text(r.Required(g, "name", assets::Field(gf, "name")), assets::Field(gf, "name"));
            if (group.name.empty()) r.Fail(assets::Field(gf, "name"), "empty group name");
            // Put would quietly replace an earlier group with the same name, so duplicates must be
            // caught before it.
            if (lib.Find(group.name)) r.Fail(assets::Field(gf, "name"), "duplicate group \"" + group.name + "\"");
            if (const ContentValue* v = r.Optional(g, "bus")) group.bus = r.Text(*v, assets::Field(gf, "bus"));
            if (const ContentValue* v = r.Optional(g, "volume")) {
                group.volume = r.NonNegative(*v, assets::Field(gf, "volume"));
                // NonNegative covers the lower bound, so only the upper one is left to test;
                // exactly 1 is allowed.
                if (group.volume > 1) r.Fail(assets::Field(gf, "volume"), "must be from 0 to 1");
            }
            if (const ContentValue* v = r.Optional(g, "minInterval"))
                group.minInterval = r.NonNegative(*v, assets::Field(gf, "minInterval"));
            const std::string vf = assets::Field(gf, "variations");
            const ContentValue& vars = r.List(r.Required(g, "variations", vf), vf);
            // SoundManager depends on this: PlaySound draws an index from 0 to size minus 1, which
            // would wrap around for an empty list, and GetVariationLength may fall back on the
            // first variation.
            if (vars.items.empty()) r.Fail(vf, "a group needs at least one variation");
            for (std::size_t k = 0; k < vars.items.size(); ++k) {
                const std::string f = assets::Index(vf, k);
                const ContentValue& v = r.Map(vars.items[k], f);
                r.OnlyKeys(v, {"name", "length", "file"}, f);
                SoundVariation var;
                var.name = r.Text(r.Required(v, "name", assets::Field(f, "name")), assets::Field(f, "name"));
                if (var.name.empty()) r.Fail(assets::Field(f, "name"), "empty variation name");
                // Names must be unique within a group because PlaySound and GetVariationLength
                // select a variation by name. Other groups may reuse the name.
                for (const auto& other : group.variations)
                    if (other.name == var.name) r.Fail(assets::Field(f, "name"), "duplicate variation \"" + var.name + "\"");
                var.length = r.NonNegative(r.Required(v, "length", assets::Field(f, "length")), assets::Field(f, "length"));
                if (const ContentValue* p = r.Optional(v, "file")) var.file = r.Text(*p, assets::Field(f, "file"));
                group.variations.push_back(std::move(var));
            }
            lib.Put(std::move(group));
        }
    }
    if (const ContentValue* lists = r.Optional(root, "playlists")) {
        r.List(*lists, "playlists");
        for (std::size_t i = 0; i < lists->items.size(); ++i) {
            const std::string pf = assets::Index("playlists", i);
            const ContentValue& p = r.Map(lists->items[i], pf);
            r.OnlyKeys(p, {"name", "songs"}, pf);
            Playlist playlist;
            playlist.file = file;
            playlist.name = r.Text(r.Required(p, "name", assets::Field(pf, "name")), assets::Field(pf, "name"));
            if (playlist.name.empty()) r.Fail(assets::Field(pf, "name"), "empty playlist name");
            if (lib.FindPlaylist(playlist.name))
                r.Fail(assets::Field(pf, "name"), "duplicate playlist \"" + playlist.name + "\"");
            // Songs are optional, unlike a group's variations. A playlist without any can still be
            // started, and the output is then given a null song.
            if (const ContentValue* songs = r.Optional(p, "songs")) {
                const std::string sf = assets::Field(pf, "songs");
                r.List(*songs, sf);
                for (std::size_t k = 0; k < songs->items.size(); ++k) {
                    const std::string f = assets::Index(sf, k);
                    const ContentValue& s = r.Map(songs->items[k], f);
                    r.OnlyKeys(s, {"name", "length", "file"}, f);
                    PlaylistSong song;
                    song.name = r.Text(r.Required(s, "name", assets::Field(f, "name")), assets::Field(f, "name"));
                    // Song names are not checked for duplicates or emptiness, so one song may
                    // appear several times in a playlist.
                    song.length = r.NonNegative(r.Required(s, "length", assets::Field(f, "length")), assets::Field(f, "length"));
                    if (const ContentValue* v = r.Optional(s, "file")) song.file = r.Text(*v, assets::Field(f, "file"));
                    playlist.songs.push_back(std::move(song));
                }
            }
            lib.PutPlaylist(std::move(playlist));
        }
    }
    return lib;
}

namespace {

// Two definitions of one group agree when everything but the file they came from is the same.
bool SameGroup(const SoundGroup& a, const SoundGroup& b) {
    // Floats are compared exactly, which suits values read from text: the same number written in
    // two files gives the same float.
    if (a.bus != b.bus || a.volume != b.volume || a.minInterval != b.minInterval ||
        a.variations.size() != b.variations.size())
        return false;
    // Variations are compared position by position, so the same ones listed in another order count
    // as a different definition.
    for (std::size_t i = 0; i < a.variations.size(); ++i) {
        const SoundVariation& x = a.variations[i];
        const SoundVariation& y = b.variations[i];
        if (x.name != y.name || x.length != y.length || x.file != y.file) return false;
    }
    return true;
}

}  // namespace

void MergeSoundLibrary(SoundLibrary& dst, SoundLibrary src, bool replace, bool onlyCode) {
    // Entries are taken one at a time. If a conflict throws, those merged before it stay in dst,
    // so a caller that needs all or nothing should merge into a temporary library, as
    // SoundManager::LoadContent does.
    for (const SoundGroup& g : src.Groups()) {
        // A non-empty path means the group was read from a file; those are passed over when only
        // code-made groups are wanted.
        if (onlyCode && !g.file.empty()) continue;
        if (const SoundGroup* old = dst.Find(g.name); old && !replace) {
            // Levels written side by side may each list a group they share; the same definition
            // twice is one group, two different ones are an error.
            if (SameGroup(*old, g)) continue;
            throw ContentError(g.file + ": groups: sound group \"" + g.name + "\" is defined differently in " +
                               old->file);
        }
        dst.Put(g);
    }
    for (const Playlist& p : src.Playlists()) {
        if (onlyCode && !p.file.empty()) continue;
        // Stricter than for groups: without replace, a second playlist of the same name is an
        // error even when both are identical.
        if (const Playlist* old = dst.FindPlaylist(p.name); old && !replace)
            throw ContentError(p.file + ": playlists: playlist \"" + p.name + "\" is already defined in " + old->file);
        dst.PutPlaylist(p);
    }
}

}  // namespace engine
