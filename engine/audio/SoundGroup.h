#pragma once
// Sound groups: a named sound with one or more variations (recordings), one of which plays
// each time the group is played. Groups live in content/sounds/*.yaml (any number of files,
// each listing groups and playlists):
//
//   groups:
//     - name: gen-tick            # matched code point for code point
//       bus: SFX                  # optional bus (muted and unmuted together)
//       volume: 1                 # group volume (default 1)
//       minInterval: 0            # seconds a new play must wait after the last (default 0)
//       variations:
//         - { name: gen-tick1, length: 0.25, file: gen_tick.ogg }
//   playlists:
//     - name: BG
//       songs:
//         - { name: menu_theme, length: 95, file: menu.ogg }
#include <string>
#include <vector>

namespace engine {

struct SoundVariation {
    std::string name;
    float length = 0;  // seconds
    std::string file;  // under content/audio (optional until sound is audible)
};

struct SoundGroup {
    std::string name;
    std::string bus;
    float volume = 1;
    float minInterval = 0;
    std::vector<SoundVariation> variations;
    std::string file;  // content file it came from
};

struct PlaylistSong {
    std::string name;
    float length = 0;
    std::string file;
};

struct Playlist {
    std::string name;
    std::vector<PlaylistSong> songs;
    std::string file;
};

}  // namespace engine
