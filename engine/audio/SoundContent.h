#pragma once
// Reading sound groups and playlists from content/sounds/*.yaml (format in SoundGroup.h).
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SoundGroup.h"

namespace engine {

class SoundLibrary {
public:
    const SoundGroup* Find(const std::string& name) const;
    const Playlist* FindPlaylist(const std::string& name) const;
    // Adds or replaces by name.
    void Put(SoundGroup group);
    void PutPlaylist(Playlist playlist);
    const std::vector<SoundGroup>& Groups() const { return _groups; }
    const std::vector<Playlist>& Playlists() const { return _playlists; }

private:
    std::vector<SoundGroup> _groups;
    std::map<std::string, std::size_t> _index;
    std::vector<Playlist> _playlists;
};

// The sound files under the content directory, in name order (none when it has no sounds/).
std::vector<std::string> SoundContentFiles();
// One file's groups and playlists; throws ContentError naming the file and field.
SoundLibrary ReadSoundFile(const std::string& file);
// Adds `src` to `dst`. A name already in `dst` is a ContentError naming both files unless
// `replace`; with `onlyCode`, only entries made in code (no file) are taken.
void MergeSoundLibrary(SoundLibrary& dst, SoundLibrary src, bool replace = false, bool onlyCode = false);

}  // namespace engine
