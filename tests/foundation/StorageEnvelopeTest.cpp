// The storage envelope byte for byte: golden vectors of independent tools, the layers of a
// stored text, and which layer rejects a damaged one.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "foundation/storage/EnvelopeCodec.h"
#include "foundation/storage/SerializationExtensions.h"
#include "foundation/storage/SerializationHelper.h"
#include "foundation/storage/older/SerializationExtensions.h"
#include "foundation/storage/older/SerializationHelper.h"
#include "tests/foundation/StorageTestSupport.h"

// Lets the tests hand a null value to the envelope.
template <>
struct nlohmann::adl_serializer<std::optional<int>> {
    // An empty optional becomes JSON null, which the envelope treats as a null value.
    static void to_json(json& j, const std::optional<int>& v) {
        if (v) j = *v; else j = nullptr;
    }
    // A JSON null clears the target, so no earlier value stays behind in it.
    static void from_json(const json& j, std::optional<int>& v) {
        if (j.is_null()) v.reset(); else v = j.get<int>();
    }
};

namespace {

using namespace Tavio::TavioLibs::Utils;
namespace older = DoredUvuraz::TavioLibs::Utilities;
namespace codec = Tavio::TavioLibs::Utils::detail;

TEST(StorageEnvelope, SealsAsTheIndependentToolsDo) {
    const auto golden = storagetest::Golden();
    // The sealed texts depend on the pass phrases, so a differing phrase stops the test here
    // instead of failing at each vector.
    ASSERT_EQ(Crypto::KEY(), golden["passPhrase"]);
    ASSERT_EQ(older::Crypto::KEY(), golden["olderPassPhrase"]);
    for (const auto& v : golden["vectors"]) {
        const std::string json = v["json"];
        SCOPED_TRACE(json);
        // The compressed form is compared before the sealed one, so a failure shows whether
        // compression or encryption differs.
        EXPECT_EQ(GZip::CompressData(json), v["gzipBase64"].get<std::string>());
        EXPECT_EQ(SerializationHelper<int>::CompressAndEncryptData(json),
                  v["sealed"].get<std::string>());
        // The way back goes through a general JSON value, because the vectors hold texts of
        // different types; dumping it must give the original text again.
        EXPECT_EQ(SerializationExtensions::Deserialize<nlohmann::json>(v["sealed"].get<std::string>()).dump(), json);
    }
    for (const auto& v : golden["olderVectors"]) {
        const std::string json = v["json"];
        SCOPED_TRACE(json);
        EXPECT_EQ(older::SerializationHelper<int>::CompressAndEncryptData(json),
                  v["sealed"].get<std::string>());
        EXPECT_EQ(older::SerializationExtensions::Deserialize<nlohmann::json>(v["sealed"].get<std::string>()).dump(),
                  json);
    }
}

TEST(StorageEnvelope, WritesValuesInTheCompactJsonForm) {
    // Each case holds a function instead of a finished text, so the same value can be serialized
    // several times and the results compared.
    const std::pair<std::function<std::optional<std::string>()>, std::string> cases[] = {
        {[] { return SerializationExtensions::Serialize(std::string("coin_count")); },
         "\"coin_count\""},
        {[] { return SerializationExtensions::Serialize(0); }, "0"},
        {[] { return SerializationExtensions::Serialize(-1); }, "-1"},
        {[] { return SerializationExtensions::Serialize(2147483647); }, "2147483647"},
        {[] { return SerializationExtensions::Serialize(true); }, "true"},
        {[] { return SerializationExtensions::Serialize(false); }, "false"},
        {[] { return SerializationExtensions::Serialize(std::string("quote \" and backslash \\ and tab \t")); },
         "\"quote \\\" and backslash \\\\ and tab \\t\""},
    };
    const auto golden = storagetest::Golden();
    for (const auto& [serialize, json] : cases) {
        SCOPED_TRACE(json);
        std::string sealed;
        // The sealed text is looked up in the golden vectors by its JSON form. A case without a
        // matching vector leaves it empty and stops the test at the next check.
        for (const auto& v : golden["vectors"])
            if (v["json"] == json) sealed = v["sealed"];
        ASSERT_FALSE(sealed.empty());
        EXPECT_EQ(serialize(), sealed);
        EXPECT_EQ(serialize(), serialize());  // the same text on every call
    }
    // The bytes E2 80 A8 are U+2028 and C2 85 is U+0085; both are written as escapes. The literal
    // is split before the b because b is a hex digit and would otherwise become part of the escape
    // \xA8.
    EXPECT_EQ(SerializationHelper<std::string>::SerializeAsJson("a\xE2\x80\xA8" "b\xC2\x85"),
              "\"a\\u2028b\\u0085\"");
}

TEST(StorageEnvelope, StoredTextsHaveTheLayersInOrder) {
    for (const std::string& stored : {*SerializationExtensions::Serialize(std::string("gem_count")),
                                      *SerializationExtensions::Serialize(0)}) {
        // The outermost layer is Base64 around the cipher bytes, which come in whole blocks of 8,
        // with at least one block.
        const std::string cipher = codec::Base64Decode(stored);
        EXPECT_GE(cipher.size(), 8u);
        EXPECT_EQ(cipher.size() % 8, 0u);
        // Decrypt takes the stored text as it is, Base64 included. What it returns is again
        // Base64, this time around the gzip bytes.
        const std::string gzip = codec::Base64Decode(Crypto::Decrypt(stored));
        ASSERT_GE(gzip.size(), 10u);
        // The length 10 has to be given because the header contains zero bytes, at the first of
        // which a plain literal would end.
        EXPECT_EQ(gzip.substr(0, 10), std::string("\x1F\x8B\x08\0\0\0\0\0\0\x03", 10));
    }
}

TEST(StorageEnvelope, BareJsonWithoutSealing) {
    // Passing false leaves out compression and encryption, so the text is the JSON itself. Reading
    // it back accepts blanks around the value.
    EXPECT_EQ(SerializationHelper<bool>::Serialize(true, false), "true");
    EXPECT_TRUE(SerializationHelper<bool>::Deserialize("true", false));
    EXPECT_EQ(SerializationHelper<int>::Deserialize(" 42 ", false), 42);
    EXPECT_EQ(SerializationHelper<std::string>::Deserialize("\"standard\"", false), "standard");
}

TEST(StorageEnvelope, EmptyAndNullAnswers) {
    EXPECT_EQ(GZip::CompressData(""), std::nullopt);
    EXPECT_EQ(GZip::DecompressData(""), std::nullopt);
    EXPECT_EQ(SerializationHelper<int>::CompressAndEncryptData(""), std::nullopt);
    // A null value gives no stored text at all, not a sealed JSON null.
    EXPECT_EQ(SerializationHelper<std::optional<int>>::Serialize(std::nullopt), std::nullopt);
    EXPECT_EQ(SerializationHelper<std::optional<int>>::Serialize(7, false), "7");
    try {
        // Empty input has no value to return, so Deserialize throws. DeserializeInto below has a
        // target and leaves it as it was.
        SerializationHelper<int>::Deserialize("");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "dataToDeserialize cannot be null or empty!");
    }
    int untouched = 3;
    SerializationHelper<int>::DeserializeInto("", untouched);
    EXPECT_EQ(untouched, 3);
}

TEST(StorageEnvelope, FillsAndClonesExistingObjects) {
    std::vector<int> target;
    SerializationHelper<std::vector<int>>::DeserializeInto(
        *SerializationExtensions::Serialize(std::vector<int>{1, 2}), target);
    EXPECT_EQ(target, (std::vector<int>{1, 2}));
    std::vector<int> copy;
    // The target comes first and the source second; the target then holds an equal value.
    SerializationHelper<std::vector<int>>::CloneObject(copy, std::vector<int>{4});
    EXPECT_EQ(copy, std::vector<int>{4});
}

// True if f throws E or a type derived from it. Another exception and a normal return both give
// false, so a text rejected by the wrong layer fails its case.
template <class E>
bool Raises(const std::function<void()>& f) {
    try {
        f();
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

TEST(StorageEnvelope, DamagedTextFailsAtTheLayerThatRejectsIt) {
    // Encrypting any chosen inner text keeps the outer layers intact, so a case reaches exactly
    // the inner layer that it damages.
    const auto seal = [](std::string_view inner) { return Crypto::Encrypt(inner); };
    const auto gzipOf = [](std::string_view json) { return *GZip::CompressData(json); };
    const std::string sealedByOlderCopy = *older::SerializationExtensions::Serialize(0);
    struct Case {
        const char* name;
        std::string stored;
        std::function<bool(const std::function<void()>&)> raises;
    };
    // The cases go from the outer layer inwards. AAAAAAAA is valid Base64 but decodes to 6 bytes,
    // which is no whole cipher block. AAAAAAAAAAAA decodes to 9 bytes that are not gzip.
    // 2147483648 is one more than the largest 32-bit int. Encrypted empty text gets through to the
    // JSON reader and fails there.
    const Case cases[] = {
        {"plain text", "hello world", Raises<FormatException>},
        {"Base64 with a line break", "4jKaLdZz\n6umaYUWo", Raises<FormatException>},
        {"Base64 of 6 bytes", "AAAAAAAA", Raises<CryptographicException>},
        {"sealed by the older copy", sealedByOlderCopy, Raises<CryptographicException>},
        {"ciphered text that is not Base64", seal("not base64"), Raises<FormatException>},
        {"ciphered Base64 that is not gzip", seal("AAAAAAAAAAAA"), Raises<InvalidDataException>},
        {"gzip of text that is not JSON", seal(gzipOf("coin")), Raises<JsonReadException>},
        {"JSON of another type", seal(gzipOf("\"5\"")), Raises<JsonReadException>},
        {"integer past the int range", seal(gzipOf("2147483648")), Raises<JsonReadException>},
        {"ciphered empty text", seal(""), Raises<JsonReadException>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.raises([&] { SerializationExtensions::Deserialize<int>(c.stored); }));
    }
    EXPECT_TRUE(Raises<InvalidDataException>([] {
        std::string gzip = codec::GzipCompress("1");
        // A gzip stream ends with a 4-byte checksum and a 4-byte length, so size() - 5 is the last
        // checksum byte. The compressed data stays whole, which leaves the flipped bit for the
        // checksum comparison to find.
        gzip[gzip.size() - 5] ^= 1;  // checksum
        codec::GzipDecompress(gzip);
    }));
}

TEST(StorageEnvelope, Base64IsStrict) {
    EXPECT_EQ(codec::Base64Decode("TWE="), "Ma");
    EXPECT_EQ(codec::Base64Decode(codec::Base64Encode(std::string("\0\xff", 2))),
              std::string("\0\xff", 2));
    // In order: padding missing, padding inside the group, too much padding, a leading blank, a
    // trailing line break, and characters of the URL variant of Base64.
    for (const char* bad : {"TWE", "TW=E", "T===", " TWE=", "TWE=\n", "TW-_"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(codec::Base64Decode(bad), FormatException);
    }
}

}  // namespace
