#pragma once
// Where the game keeps its local data (saved state, generated settings) and finds its content.
#include <string>

namespace platform {

// The data directory: set from the command line, else $XDG_DATA_HOME/zerbin4, else
// ~/.local/share/zerbin4. Created on first use, with missing folders readable, writable and
// searchable by the owner only.
std::string DataDirectory();
void SetDataDirectory(const std::string& path);

// The content directory: $ZERBIN_CONTENT_DIR, else the source tree's content/ folder.
std::string ContentDirectory();
void SetContentDirectory(const std::string& path);

}  // namespace platform
