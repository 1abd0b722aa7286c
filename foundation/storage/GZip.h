#pragma once
// The compression stage of the storage envelope: UTF-8 text to one gzip member to Base64,
// and back. Empty input answers no text.
#include <optional>
#include <string>
#include <string_view>

namespace Tavio::TavioLibs::Utils {

class GZip {
public:
    static std::optional<std::string> CompressData(std::string_view dataToCompress);
    // Raises FormatException or InvalidDataException for text that does not open.
    static std::optional<std::string> DecompressData(std::string_view compressedData);
};

}  // namespace Tavio::TavioLibs::Utils
