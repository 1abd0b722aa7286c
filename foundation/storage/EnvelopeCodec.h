#pragma once
// The byte-level stages of the storage envelope, shared by both copies of the envelope
// classes: strict Base64, gzip with fixed deflate settings, and two-key TripleDES in ECB mode
// with PKCS #7 padding under a key derived from a pass phrase by MD5.
#include <array>
#include <string>
#include <string_view>

namespace Tavio::TavioLibs::Utils::detail {

// Standard alphabet with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
// Accepts only the standard alphabet, a length that is a multiple of 4 and at most two "="
// at the end; raises FormatException otherwise.
std::string Base64Decode(std::string_view text);

// One gzip member: zlib's deflate at level 6, window bits 31, memory level 8, default
// strategy, the input in one piece. Header 1F 8B 08 00 00 00 00 00 00 03.
std::string GzipCompress(std::string_view bytes);
// Reads exactly one gzip member (checksums verified); raises InvalidDataException otherwise.
std::string GzipDecompress(std::string_view bytes);

using TripleDesKey = std::array<unsigned char, 16>;
// The MD5 digest of the pass phrase's bytes: bytes 0-7 are the first and third DES key,
// bytes 8-15 the second.
TripleDesKey DeriveTripleDesKey(std::string_view passPhrase);
std::string TripleDesEncrypt(const TripleDesKey& key, std::string_view plain);
// Raises CryptographicException for a length that is not a positive multiple of 8 or for
// wrong padding.
std::string TripleDesDecrypt(const TripleDesKey& key, std::string_view cipher);

// A TripleDES cipher under the key derived from a pass phrase; each call of Encrypt or
// Decrypt makes and disposes of its own transform.
class TripleDesCipher {
public:
    explicit TripleDesCipher(std::string_view passPhrase)
        : _key(DeriveTripleDesKey(passPhrase)) {}
    std::string Encrypt(std::string_view plain) const { return TripleDesEncrypt(_key, plain); }
    std::string Decrypt(std::string_view cipher) const { return TripleDesDecrypt(_key, cipher); }

private:
    TripleDesKey _key;
};

}  // namespace Tavio::TavioLibs::Utils::detail
