#pragma once
// Shared by the storage envelope tests: the test pass phrases and the golden vectors that
// tests/fixtures/storage/make_golden.py made with Python's zlib and the openssl command line.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace storagetest {

inline constexpr const char* PASS_PHRASE = "test-pass-phrase-0123456";
inline constexpr const char* OLDER_PASS_PHRASE = "old-pass-phrase-0123";

// Both pass phrases come from the environment, set before any test seals anything.
inline const bool PASS_PHRASES_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", PASS_PHRASE, 1);
    ::setenv("ZERBIN_OLD_STORAGE_KEY", OLDER_PASS_PHRASE, 1);
    return true;
}();

inline nlohmann::json Golden() {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" /
                      "storage" / "golden.json";
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

}  // namespace storagetest
