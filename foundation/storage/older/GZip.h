#pragma once
// The older copy of the envelope's compression stage, the same as the current one.
#include <optional>
#include <string>
#include <string_view>

namespace DoredUvuraz::TavioLibs::Utilities {

class GZip {
public:
    static std::optional<std::string> CompressData(std::string_view dataToCompress);
    static std::optional<std::string> DecompressData(std::string_view compressedData);
};

}  // namespace DoredUvuraz::TavioLibs::Utilities
