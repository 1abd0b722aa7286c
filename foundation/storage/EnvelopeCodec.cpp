/*
 * Implements the byte stages of the envelope on top of OpenSSL and zlib: Base64, gzip and
 * TripleDES. Each stage takes a whole input and returns a whole new string, and input it rejects
 * raises the exception type of that stage. Both cipher directions share RunCipher. The one state
 * kept between calls is deflate's per-thread memory, which GzipCompress brackets with Begin and
 * End.
 */
#include "foundation/storage/EnvelopeCodec.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/storage/StorageErrors.h"

namespace Tavio::TavioLibs::Utils::detail {
namespace {

// Largest plain text a stored entry may open to; a damaged entry cannot make us allocate more.
constexpr std::size_t MAX_INFLATED_SIZE = 16u * 1024u * 1024u;

bool IsBase64Char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '+' || c == '/';
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// deflate's working memory (some 270 KB at these settings) comes from a buffer that each
// thread keeps, so that a call does not map, fault in and unmap fresh pages, which otherwise
// takes most of its time. The stream itself is still made and ended on every call.
class DeflateMemory {
public:
    void Begin() { _used = 0; _needed = 0; }
    // Call after deflateEnd: growing replaces the buffer, and a block still in use would dangle.
    // The first call on a thread takes everything from malloc; a later call with the same needs is
    // served from the buffer.
    void End() {
        if (_needed > _capacity) {  // grow to what this call needed, for the next one
            _buffer.reset(new unsigned char[_needed]);
            _capacity = _needed;
        }
    }
    void* Allocate(std::size_t bytes) {
        // Rounds up so that the next block starts aligned too: with an ALIGN of 16, 100 becomes
        // 112. `_needed` also counts requests that spill to malloc, so End learns the full size.
        bytes = (bytes + ALIGN - 1) / ALIGN * ALIGN;
        _needed += bytes;
        if (_used + bytes <= _capacity) {
            void* p = _buffer.get() + _used;
            _used += bytes;
            return p;
        }
        return std::malloc(bytes);
    }
    // Blocks inside the buffer are reclaimed together by the next Begin; only spilled ones go back
    // to free. Before the first growth the capacity is 0, so every address counts as outside.
    void Free(void* p) {
        const auto address = reinterpret_cast<std::uintptr_t>(p);
        const auto begin = reinterpret_cast<std::uintptr_t>(_buffer.get());
        if (address < begin || address >= begin + _capacity) std::free(p);
    }

private:
    static constexpr std::size_t ALIGN = alignof(std::max_align_t);
    std::unique_ptr<unsigned char[]> _buffer;
    std::size_t _capacity = 0;
    std::size_t _used = 0;
    std::size_t _needed = 0;
};

thread_local DeflateMemory t_deflateMemory;

voidpf DeflateAlloc(voidpf, uInt items, uInt size) {
    return t_deflateMemory.Allocate(static_cast<std::size_t>(items) * size);
}
void DeflateFree(voidpf, voidpf address) { t_deflateMemory.Free(address); }

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::string RunCipher(const TripleDesKey& key, std::string_view input, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptographicException("cannot create a cipher context");
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                          encrypt ? 1 : 0) != 1) {
        throw CryptographicException("cannot set up TripleDES");
    }
    // Padding adds 1 to 8 bytes: 5 bytes become 8, and 16 become 24. The resize below drops the
    // slack.
    std::string out(input.size() + 8, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int final = 0;
    // The final call writes the last block and, when decrypting, is where wrong padding shows.
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, Bytes(input),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), outBytes + written, &final) != 1) {
        throw CryptographicException(encrypt ? "TripleDES encryption failed"
                                             : "cipher text has wrong padding");
    }
    out.resize(static_cast<std::size_t>(written + final));
    return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // EVP_EncodeBlock also writes a terminating NUL, hence the extra byte: 10 input bytes give 16
    // characters in a buffer of 17, and the returned count leaves the NUL out.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatException("Base64 text length is not a multiple of 4");
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    // EVP_DecodeBlock tolerates surrounding white space, so the strictness comes from this scan.
    // It also rejects a "=" anywhere before the counted padding.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Char(static_cast<unsigned char>(text[i]))) {
            throw FormatException("text is not Base64");
        }
    }
    if (text.empty()) return {};
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                            static_cast<int>(text.size()));
    if (n < 0) throw FormatException("text is not Base64");
    // The library counts padding as decoded zero bytes: "QQ==" returns 3, and taking off a padding
    // of 2 leaves 1 byte.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

std::string GzipCompress(std::string_view bytes) {
    z_stream s{};
    s.zalloc = DeflateAlloc;
    s.zfree = DeflateFree;
    // Must precede deflateInit2, which already allocates through the hooks.
    t_deflateMemory.Begin();
    if (deflateInit2(&s, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        t_deflateMemory.End();
        throw InvalidDataException("cannot start deflate");
    }
    // deflateBound leaves room for a single Z_FINISH call to end the stream. Its result is tested
    // only after the cleanup, so a failure still releases the stream.
    std::string out(deflateBound(&s, static_cast<uLong>(bytes.size())), '\0');
    s.next_in = const_cast<Bytef*>(Bytes(bytes));
    s.avail_in = static_cast<uInt>(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    t_deflateMemory.End();
    if (rc != Z_STREAM_END) throw InvalidDataException("deflate did not finish");
    return out;
}

std::string GzipDecompress(std::string_view bytes) {
    z_stream s{};
    if (inflateInit2(&s, 31) != Z_OK) throw InvalidDataException("cannot start inflate");
    s.next_in = const_cast<Bytef*>(Bytes(bytes));
    s.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    unsigned char chunk[4096];
    int rc;
    do {
        s.next_out = chunk;
        s.avail_out = sizeof chunk;
        rc = inflate(&s, Z_NO_FLUSH);
        // Input that is empty or cut short ends here with Z_BUF_ERROR, as inflate can make no more
        // progress.
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(reinterpret_cast<const char*>(chunk), sizeof chunk - s.avail_out);
        // Tested after each chunk, so the output passes the limit by at most 4096 bytes. The
        // forced code ends the loop and counts as a failure even if the stream had just ended.
        if (out.size() > MAX_INFLATED_SIZE) rc = Z_MEM_ERROR;
    } while (rc == Z_OK);
    const bool trailing = s.avail_in != 0;
    inflateEnd(&s);
    if (rc != Z_STREAM_END) throw InvalidDataException("bytes are not a whole gzip member");
    if (trailing) throw InvalidDataException("bytes follow the gzip member");
    return out;
}

TripleDesKey DeriveTripleDesKey(std::string_view passPhrase) {
    TripleDesKey key{};
    unsigned int n = 0;
    // The digest must fill the key exactly: MD5 gives 16 bytes, the size of TripleDesKey.
    if (EVP_Digest(passPhrase.data(), passPhrase.size(), key.data(), &n, EVP_md5(), nullptr) !=
            1 ||
        n != key.size()) {
        throw CryptographicException("cannot derive the cipher key");
    }
    return key;
}

std::string TripleDesEncrypt(const TripleDesKey& key, std::string_view plain) {
    return RunCipher(key, plain, true);
}

std::string TripleDesDecrypt(const TripleDesKey& key, std::string_view cipher) {
    // Padding turns even an empty plain text into one block of 8, so TripleDesEncrypt never yields
    // an empty result.
    if (cipher.empty() || cipher.size() % 8 != 0) {
        throw CryptographicException("cipher text length is not a positive multiple of 8");
    }
    return RunCipher(key, cipher, false);
}

}  // namespace Tavio::TavioLibs::Utils::detail
