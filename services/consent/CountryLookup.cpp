/*
 * Finds the player's country by trying sources in order: the country setting, the main address,
 * then the fallback, stopping at the first usable answer. LookUp hands each downloaded body to
 * Parse; a failed download and an unusable body both move it on to the next address.
 */
#include "services/consent/CountryLookup.h"

#include <curl/curl.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/ServiceSettings.h"

namespace {

// libcurl's global setup has to be complete before a handle is made; call_once keeps that true
// even when two threads start their first download together.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Body {
    std::string text;
    bool tooLong = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<Body*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the text stays within the limit: with 65,000 bytes held, a
    // block of 1,000 would make 66,000 against 65,536 and is refused.
    if (body.text.size() + n > CountryLookup::MAX_ANSWER_BYTES) {
        body.tooLong = true;
        return 0;  // ends the transfer with an error
    }
    body.text.append(data, n);
    return n;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

std::optional<std::string> CountryLookup::Download(const std::string& url, long timeoutMs) {
    if (!IsWebAddress(url)) return std::nullopt;
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return std::nullopt;
    Body body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed, so a 301 or 302 reaches the status test below and counts as a
    // failure.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Stops libcurl from using signals for its timeouts, which matters because GDPRManager runs
    // the lookup on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK || status != 200 || body.tooLong) return std::nullopt;
    return body.text;
}

CountryInfo CountryLookup::Parse(const std::string& body) {
    CountryInfo info;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends at the next test.
    const auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return info;
    const auto country = json.find("country");
    if (country == json.end() || !country->is_string()) return info;
    info.country = country->get<std::string>();
    // Outside the US the region is optional: a body with only the country "FR" is known, while one
    // with only "US" stays unknown and leads to the popup.
    const auto region = json.find("region");
    if (region != json.end() && region->is_string()) info.region = region->get<std::string>();
    else if (info.country == "US") return CountryInfo{};  // the state decides; without it, unknown
    info.known = !info.country.empty();
    return info;
}

// Has to keep the same precedence as LookUp, because GDPRManager calls LookUp on its own thread,
// without a worker, when this returns false.
bool CountryLookup::NeedsRequest() {
    if (!platform::ServiceSettings::Get(COUNTRY_SETTING).empty()) return false;
    return !platform::ServiceSettings::Get(URL_SETTING).empty() ||
           !platform::ServiceSettings::Get(FALLBACK_URL_SETTING).empty();
}

CountryInfo CountryLookup::LookUp() {
    const std::string country = platform::ServiceSettings::Get(COUNTRY_SETTING);
    if (!country.empty()) return CountryInfo{country, platform::ServiceSettings::Get(REGION_SETTING), true};
    for (const char* setting : {URL_SETTING, FALLBACK_URL_SETTING}) {
        const std::string url = platform::ServiceSettings::Get(setting);
        if (url.empty()) continue;
        if (auto body = Download(url)) {
            CountryInfo info = Parse(*body);
            if (info.known) return info;
        }
    }
    return {};
}
