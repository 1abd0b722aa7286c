/*
 * Compresses to gzip and then encodes as Base64; opening undoes the two stages in reverse. Empty
 * input is answered with nullopt before either stage runs, in both directions.
 */
#include "foundation/storage/older/GZip.h"

#include "foundation/storage/EnvelopeCodec.h"

namespace DoredUvuraz::TavioLibs::Utilities {

namespace detail = Tavio::TavioLibs::Utils::detail;

std::optional<std::string> GZip::CompressData(std::string_view dataToCompress) {
    if (dataToCompress.empty()) return std::nullopt;
    return detail::Base64Encode(detail::GzipCompress(dataToCompress));
}

std::optional<std::string> GZip::DecompressData(std::string_view compressedData) {
    if (compressedData.empty()) return std::nullopt;
    return detail::GzipDecompress(detail::Base64Decode(compressedData));
}

}  // namespace DoredUvuraz::TavioLibs::Utilities
