/*
 * Finds the pass phrase for a setting, taking the first source that gives a text that is not
 * empty: the environment, settings.json, then the kept file. When all three give nothing, a random
 * phrase is made, written to a temporary file and linked into place. The kept file is then read
 * again, because another process may have put its own phrase there first.
 */
#include "foundation/storage/StoragePassPhrase.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/Report.h"

namespace Tavio::TavioLibs::Utils::detail {
namespace {

constexpr char FIRST_CHAR = '!';  // printable ASCII without the space
constexpr char LAST_CHAR = '~';

// An unset variable and an empty one give the same answer, so both let the search go on.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string FromSettingsFile(const char* name, const std::string& dataDirectory) {
    const std::string path = dataDirectory + "/settings.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::ifstream in(path);
    // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
    // below after failures of the stream itself.
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + path);
    if (settings.is_discarded() || !settings.is_object()) {
        throw std::runtime_error(path + " is not a JSON object of settings");
    }
    auto it = settings.find(name);
    if (it == settings.end()) return {};
    if (!it->is_string()) {
        throw std::runtime_error(path + ": the setting " + name + " must be a text, not " +
                                 it->type_name());
    }
    return it->get<std::string>();
}

// A missing file gives an empty text. Line breaks at the end are dropped, since KeepPhrase writes
// one that is not part of the phrase.
std::string ReadKeptPhrase(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    std::string phrase = text.str();
    while (!phrase.empty() && (phrase.back() == '\n' || phrase.back() == '\r')) phrase.pop_back();
    return phrase;
}

// A temporary file of the owner alone beside `path`, made new (never an existing file or a
// link planted under its name); raises when none can be made.
int CreateTemporaryFile(const std::string& path, std::string& temp) {
    static constexpr char HEX[] = "0123456789abcdef";
    for (int attempt = 0; attempt < 16; ++attempt) {
        unsigned char random[8];
        if (RAND_bytes(random, sizeof random) != 1) break;
        temp = path + ".tmp.";
        for (unsigned char b : random) {
            // Each byte gives two digits, its high half first: 0xA7 becomes "a7", and the 8 bytes
            // make 16 digits.
            temp.push_back(HEX[b >> 4]);
            temp.push_back(HEX[b & 15]);
        }
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              S_IRUSR | S_IWUSR);
        if (fd >= 0) return fd;
        // Only a name already taken is worth another attempt; other errors would meet the next
        // name as well.
        if (errno != EEXIST) break;
    }
    throw std::runtime_error("cannot create a temporary file beside " + path + ": " +
                             std::strerror(errno));
}

// Writes the phrase to a private temporary file and links it into place, so that a phrase
// file is either complete or absent, and a phrase that another process kept first wins.
void KeepPhrase(const std::string& path, const std::string& phrase) {
    std::string temp;
    const int fd = CreateTemporaryFile(path, temp);
    const std::string text = phrase + "\n";
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              ::fsync(fd) == 0;
    // The close comes first in the expression, so that the descriptor is released even when the
    // write failed.
    ok = ::close(fd) == 0 && ok;
    // link does not replace an existing file, as rename would. EEXIST therefore means that a
    // phrase is already kept, and counts as success.
    if (ok && ::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) ok = false;
    // Saved because unlink may change errno before the message is built.
    const int savedErrno = errno;
    ::unlink(temp.c_str());
    if (!ok) throw std::runtime_error("cannot keep " + path + ": " + std::strerror(savedErrno));
}

}  // namespace

std::string MakeRandomPassPhrase(std::size_t length) {
    constexpr int span = LAST_CHAR - FIRST_CHAR + 1;  // 94
    // 256 % 94 is 68, so the bound is 188, twice the span. Bytes 0 to 187 hit each character
    // exactly twice, and 188 to 255 are dropped, as they would favour the first 68 characters.
    // Byte 187 gives 33 + 93 = 126, the last character.
    constexpr int limit = 256 - 256 % span;           // unbiased rejection bound
    std::string phrase;
    while (phrase.size() < length) {
        unsigned char buffer[64];
        if (RAND_bytes(buffer, sizeof buffer) != 1) {
            throw std::runtime_error("no random source for a pass phrase");
        }
        for (unsigned char b : buffer) {
            if (b < limit && phrase.size() < length) {
                phrase.push_back(static_cast<char>(FIRST_CHAR + b % span));
            }
        }
    }
    return phrase;
}

std::string LoadOrCreatePassPhrase(const PassPhraseSetting& setting,
                                   const std::string& dataDirectory) {
    if (std::string env = FromEnvironment(setting.name); !env.empty()) return env;
    if (std::string file = FromSettingsFile(setting.name, dataDirectory); !file.empty()) {
        return file;
    }
    const std::string path = dataDirectory + "/" + setting.generatedFile;
    if (std::string kept = ReadKeptPhrase(path); !kept.empty()) return kept;

    std::error_code ec;
    // Only the parents are made here; the data directory itself is made by mkdir, with access for
    // its owner alone.
    std::filesystem::create_directories(std::filesystem::path(dataDirectory).parent_path(), ec);
    ::mkdir(dataDirectory.c_str(), S_IRWXU);
    KeepPhrase(path, MakeRandomPassPhrase(setting.generatedLength));
    std::string kept = ReadKeptPhrase(path);
    if (kept.empty()) throw std::runtime_error("cannot read back " + path);
    platform::Report(platform::ReportLevel::Info, std::string(setting.name) +
                                                      " is not set; using the pass phrase kept in " +
                                                      path);
    return kept;
}

}  // namespace Tavio::TavioLibs::Utils::detail
