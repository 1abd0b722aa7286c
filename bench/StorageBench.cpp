// Reading one sealed value (seal the key, open the value) with both copies of the envelope,
// against the bare zlib, TripleDES and Base64 calls on the same bytes.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/storage/EnvelopeCodec.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "foundation/storage/older/SerializationExtensions.h"
#include "platform/MemorySettingsStore.h"

namespace {

using namespace Tavio::TavioLibs::Utils;
namespace older = DoredUvuraz::TavioLibs::Utilities;

// Pass phrases for the benchmark alone, unless the environment sets them.
const bool PASS_PHRASES_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "bench-pass-phrase-01234", 0);
    ::setenv("ZERBIN_OLD_STORAGE_KEY", "bench-old-phrase-012", 0);
    // The result only lets a constant's initialiser run the two calls during static
    // initialisation, before any benchmark starts. Their last argument, 0, keeps a value the
    // environment already has.
    return true;
}();

// The quotes belong to the text: this is the JSON form of the string, 12 bytes, and the input of
// the bare deflate calls.
const std::string KEY_JSON = "\"coin_count\"";

// Times a whole read through the settings store. An in-memory store is made current for the run
// and taken out again afterwards, so later benchmarks do not see it.
void ReadSealedValue(benchmark::State& state) {
    auto store = std::make_shared<platform::MemorySettingsStore>();
    platform::SettingsStore::SetCurrent(store);
    // Written once before the loop, so sealing the value is not part of the figure.
    PlayerPrefsExtensions::SetToPlayerPrefs(75, "coin_count");
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefsExtensions::GetFromPlayerPrefs("coin_count", 50));
    }
    platform::SettingsStore::SetCurrent(nullptr);
}
BENCHMARK(ReadSealedValue);

// Does the two halves of a read directly, sealing the key and opening the value, with no settings
// store involved.
void ReadSealedValueOlderCopy(benchmark::State& state) {
    const std::string value = *older::SerializationExtensions::Serialize(75);
    for (auto _ : state) {
        benchmark::DoNotOptimize(older::SerializationExtensions::Serialize(std::string("coin_count")));
        benchmark::DoNotOptimize(older::SerializationExtensions::Deserialize<int>(value));
    }
}
BENCHMARK(ReadSealedValueOlderCopy);

// The key half of ReadSealedValue alone; OpenValue times the other half.
void SealKey(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefsExtensions::StoredKey("coin_count"));
}
BENCHMARK(SealKey);

// The value is sealed once outside the loop, so only opening it is timed.
void OpenValue(benchmark::State& state) {
    const std::string value = *SerializationExtensions::Serialize(75);
    for (auto _ : state) benchmark::DoNotOptimize(SerializationExtensions::Deserialize<int>(value));
}
BENCHMARK(OpenValue);

// The bare library calls of one read: deflate, Base64, TripleDES, Base64 for the key; Base64,
// TripleDES, Base64, inflate for the value. The cipher key is derived once, outside the loop.

// deflate's working memory from one kept buffer, as the envelope takes it, for a comparison
// of the same work; the other bare calls use zlib's default allocation.
bool g_keptMemory = false;
// The alignment of the buffer and the rounding in KeptAlloc together keep every block on a 16-byte
// boundary. A deflate stream with these settings takes roughly 256 KiB, so one fits.
alignas(16) unsigned char g_memory[1 << 20];
std::size_t g_memoryUsed = 0;
// Hands out blocks one after another and rounds each size up to a multiple of 16: a request of 100
// bytes moves the offset by 112.
voidpf KeptAlloc(voidpf, uInt items, uInt size) {
    void* p = g_memory + g_memoryUsed;
    g_memoryUsed += (static_cast<std::size_t>(items) * size + 15) / 16 * 16;
    return p;
}
// Frees nothing, because Deflate takes back all blocks at once by setting the offset to zero.
void KeptFree(voidpf, voidpf) {}

std::string Deflate(const std::string& in) {
    z_stream s{};
    if (g_keptMemory) {
        s.zalloc = KeptAlloc;
        s.zfree = KeptFree;
        // Must come before deflateInit2, which makes the allocations. It also means that only one
        // kept-memory stream may be alive at a time.
        g_memoryUsed = 0;
    }
    // Window bits of 31 are 15 for the largest window plus 16 for a gzip header and trailer;
    // Inflate passes the same number to expect them.
    deflateInit2(&s, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after the init. With that
    // much room a single Z_FINISH call completes the stream.
    std::string out(deflateBound(&s, in.size()), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::string Inflate(const std::string& in) {
    z_stream s{};
    inflateInit2(&s, 31);
    // Enough for the short values used here; text longer than 64 bytes would not come out whole.
    std::string out(64, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    inflate(&s, Z_FINISH);
    out.resize(s.total_out);
    inflateEnd(&s);
    return out;
}

// Runs two-key TripleDES in ECB mode, which takes no IV, hence the null argument. The encrypt flag
// is 1 to encrypt and 0 to decrypt.
std::string Cipher(const unsigned char* key, const std::string& in, int encrypt) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_des_ede_ecb(), nullptr, key, nullptr, encrypt);
    // Padding adds 1 to 8 bytes, so 12 bytes become 16 and 16 become 24; one extra block covers
    // the worst case.
    std::string out(in.size() + 8, '\0');
    int n = 0, f = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    EVP_CipherUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(in.data()),
                     static_cast<int>(in.size()));
    // Writes behind the n bytes already produced: the padded last block when encrypting, the rest
    // without its padding when decrypting. The true length is therefore n + f.
    EVP_CipherFinal_ex(ctx, o + n, &f);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + f));
    return out;
}

std::string Encode(const std::string& in) {
    // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // appends. 20 bytes need 28 characters and the NUL; the returned count leaves the NUL out, so
    // the resize drops it.
    std::string out(4 * ((in.size() + 2) / 3) + 1, '\0');
    out.resize(static_cast<std::size_t>(EVP_EncodeBlock(
        reinterpret_cast<unsigned char*>(out.data()),
        reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()))));
    return out;
}

std::string Decode(const std::string& in) {
    std::string out(in.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(in.data()),
                            static_cast<int>(in.size()));
    // EVP_DecodeBlock counts padding as decoded bytes. 28 characters ending in one '=' give n =
    // 21, and taking off the one pad leaves the 20 real bytes.
    std::size_t pad = (!in.empty() && in.back() == '=') + (in.size() > 1 && in[in.size() - 2] == '=');
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

// Prepares the input of every single step, so that each library can be timed alone on the bytes of
// a real read. Members are initialised in the order of declaration and most use the ones above
// them, so they must not be reordered.
struct SameBytes {
    detail::TripleDesKey key = detail::DeriveTripleDesKey(Crypto::KEY());
    std::string keyGzip = Deflate(KEY_JSON);
    std::string keyGzipText = Encode(keyGzip);
    std::string keyCipher = Cipher(key.data(), keyGzipText, 1);
    std::string value = *SerializationExtensions::Serialize(75);
    std::string valueCipher = Decode(value);
    std::string valueGzipText = Cipher(key.data(), valueCipher, 0);
    std::string valueGzip = Decode(valueGzipText);
};

// Covers one deflate of the key and one inflate of the value, the zlib share of a read.
void BareZlib(benchmark::State& state) {
    SameBytes b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Deflate(KEY_JSON));
        benchmark::DoNotOptimize(Inflate(b.valueGzip));
    }
}
BENCHMARK(BareZlib);

void BareTripleDes(benchmark::State& state) {
    SameBytes b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Cipher(b.key.data(), b.keyGzipText, 1));
        benchmark::DoNotOptimize(Cipher(b.key.data(), b.valueCipher, 0));
    }
}
BENCHMARK(BareTripleDes);

void BareBase64(benchmark::State& state) {
    SameBytes b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Encode(b.keyGzip));
        benchmark::DoNotOptimize(Encode(b.keyCipher));
        benchmark::DoNotOptimize(Decode(b.value));
        benchmark::DoNotOptimize(Decode(b.valueGzipText));
    }
}
BENCHMARK(BareBase64);

// Chains the steps, so each call works on the result of the one inside it, as in a real read; only
// the cipher key and the sealed value come ready-made.
void BareCallsOfOneRead(benchmark::State& state) {
    SameBytes b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Encode(Cipher(b.key.data(), Encode(Deflate(KEY_JSON)), 1)));
        benchmark::DoNotOptimize(Inflate(Decode(Cipher(b.key.data(), Decode(b.value), 0))));
    }
}
BENCHMARK(BareCallsOfOneRead);

// Reuses the benchmark above with the flag set for its whole run, then clears it so that later
// benchmarks get zlib's default allocation again.
void BareCallsOfOneReadKeptMemory(benchmark::State& state) {
    g_keptMemory = true;
    BareCallsOfOneRead(state);
    g_keptMemory = false;
}
BENCHMARK(BareCallsOfOneReadKeptMemory);

}  // namespace
