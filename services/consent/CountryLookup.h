#pragma once
// Where the player is, for the consent gate. The answer comes from the settings or from an
// HTTP(S) geolocation service whose address is a setting:
//   ZERBIN_COUNTRY (two-letter code) and ZERBIN_REGION: the answer, without any request;
//   ZERBIN_COUNTRY_URL, then ZERBIN_COUNTRY_FALLBACK_URL: services answering a JSON object with
//   the code in "country" and the region name in "region".
// No setting, an unreachable or slow service (TIMEOUT_MS) and a garbled answer all give an
// unknown country.
#include <optional>
#include <string>

struct CountryInfo {
    std::string country;
    std::string region;
    bool known = false;
};

class CountryLookup {
public:
    static constexpr const char* COUNTRY_SETTING = "ZERBIN_COUNTRY";
    static constexpr const char* REGION_SETTING = "ZERBIN_REGION";
    static constexpr const char* URL_SETTING = "ZERBIN_COUNTRY_URL";
    static constexpr const char* FALLBACK_URL_SETTING = "ZERBIN_COUNTRY_FALLBACK_URL";
    static constexpr long TIMEOUT_MS = 3000;
    static constexpr std::size_t MAX_ANSWER_BYTES = 64 * 1024;

    // The lookup the settings describe; blocks for at most two timeouts (run it off the main
    // thread).
    static CountryInfo LookUp();
    // Whether LookUp would ask a service (no country setting, and an address set).
    static bool NeedsRequest();

    // The body of a GET of an http or https address (other schemes are refused), or none on any
    // failure, a status other than 200, a timeout or an answer longer than MAX_ANSWER_BYTES.
    static std::optional<std::string> Download(const std::string& url, long timeoutMs = TIMEOUT_MS);
    // A JSON object with a text "country" (and, for "US", a text "region"); unknown otherwise.
    static CountryInfo Parse(const std::string& body);
};
