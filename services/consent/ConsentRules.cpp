/*
 * Turns a looked-up place into a yes or no for the consent popup and, separately, into the state
 * code the popup records. Matching is exact and case-sensitive, so "gb" or "CA" finds nothing.
 */
#include "services/consent/ConsentRules.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ConsentRules {
namespace {

constexpr std::array<std::string_view, 32> COUNTRIES = {
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU",
    "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "IS", "LI", "NO", "CH", "GB"};

}  // namespace

bool IsListedCountry(const std::string& country) {
    return std::find(COUNTRIES.begin(), COUNTRIES.end(), country) != COUNTRIES.end();
}

bool NeedsConsent(const CountryInfo& where) {
    // Tested first because an unknown place has an empty country, which matches no list entry and
    // would otherwise pass as not asked.
    if (!where.known) return true;
    return IsListedCountry(where.country) || !UsStateCode(where).empty();
}

std::string UsStateCode(const CountryInfo& where) {
    if (where.country != "US") return {};
    if (where.region == "California") return "_US_Ca";
    if (where.region == "Virginia") return "_US_Vi";
    return {};
}

}  // namespace ConsentRules
