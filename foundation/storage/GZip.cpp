/*
 * Turns text into Base64 text and back by way of gzip. The two methods run the same stages in
 * opposite order, and both answer nullopt for empty input.
 */
#include "foundation/storage/GZip.h"

#include "foundation/storage/EnvelopeCodec.h"

namespace Tavio::TavioLibs::Utils {

std::optional<std::string> GZip::CompressData(std::string_view dataToCompress) {
    if (dataToCompress.empty()) return std::nullopt;
    return detail::Base64Encode(detail::GzipCompress(dataToCompress));
}

std::optional<std::string> GZip::DecompressData(std::string_view compressedData) {
    if (compressedData.empty()) return std::nullopt;
    return detail::GzipDecompress(detail::Base64Decode(compressedData));
}

}  // namespace Tavio::TavioLibs::Utils
