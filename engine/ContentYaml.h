#pragma once
// A fast reader for the part of YAML our content files use: block maps and sequences by
// indentation, one-line flow collections, one-line plain and quoted scalars, comments. It
// declines (returns nothing) on anything else, and also on anything yaml-cpp would reject,
// so that the caller parses that document with yaml-cpp and behaviour never changes.
// bench/YamlReaderBench.cpp measures it against yaml-cpp and libfyaml on the level scenes
// (about 20 and 4.5 times slower respectively), which is why it is kept.
#include <optional>
#include <string>
#include <string_view>

#include "engine/ContentValue.h"

namespace engine {

// The document, or nothing when the text is outside the subset (or malformed).
std::optional<ContentValue> ParseYamlSubset(std::string_view text);

// The document as yaml-cpp reads it (the fallback); throws ContentError naming `name`.
ContentValue ParseContentTextWithYamlCpp(const std::string& text, const std::string& name);

}  // namespace engine
