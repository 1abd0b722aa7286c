#pragma once
// Who is asked for privacy consent: players in the European Economic Area, Switzerland and the
// United Kingdom, in the US states California and Virginia, and players whose country is not
// known (the safe side).
#include <string>

#include "services/consent/CountryLookup.h"

namespace ConsentRules {

// The two-letter codes of the asked countries.
bool IsListedCountry(const std::string& country);
bool NeedsConsent(const CountryInfo& where);
// "_US_Ca" for California, "_US_Vi" for Virginia, empty elsewhere.
std::string UsStateCode(const CountryInfo& where);

}  // namespace ConsentRules
