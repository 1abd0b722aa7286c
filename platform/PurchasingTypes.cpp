/*
 * Turns purchasing values into text and reads product types and prices back from it. An enum value
 * prints as its enumerator's name, or as its number when it has none, and product types are parsed
 * by comparing with that same text. Prices stay in integers from parsing to printing, and the
 * double is made from the printed text.
 */
#include "platform/PurchasingTypes.h"

#include <cstdlib>
#include <limits>

namespace platform {

std::string ToString(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    return std::to_string(static_cast<int>(type));
}

std::optional<ProductType> ParseProductType(std::string_view name) {
    // The match is exact and case-sensitive, so "consumable" gives nothing. A new product type has
    // to be added to this list as well as to the switch above.
    for (ProductType t : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
        if (name == ToString(t)) return t;
    return std::nullopt;
}

std::optional<DecimalPrice> DecimalPrice::Parse(std::string_view text) {
    constexpr int MAX_SCALE = 9;
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    DecimalPrice out;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. With 922337203685477580
        // read so far, a next digit 7 just reaches the maximum and passes, while 8 lowers the
        // limit to 922337203685477579 and is refused.
        if (out.Units > (MAX - digit) / 10) return std::nullopt;
        if (point && ++out.Scale > MAX_SCALE) return std::nullopt;
        out.Units = out.Units * 10 + digit;
        digits = true;
    }
    // Refuses "", "-", "." and "5.", but ".5" passes as 5 with scale 1 and prints as "0.5".
    if (!digits || (point && out.Scale == 0)) return std::nullopt;
    if (negative) out.Units = -out.Units;
    return out;
}

std::string DecimalPrice::ToString() const {
    const bool negative = Units < 0;
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude does
    // not fit the signed type.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(Units) : static_cast<std::uint64_t>(Units);
    std::string digits = std::to_string(magnitude);
    if (Scale > 0) {
        const std::size_t scale = static_cast<std::size_t>(Scale);
        // Pads so that a digit stands before the point. For -5 with scale 2, "5" gets two zeros to
        // become "005", then the point makes "0.05" and the sign "-0.05".
        if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale, ".");
    }
    return negative ? "-" + digits : digits;
}

double DecimalPrice::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

std::string ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return std::to_string(static_cast<int>(reason));
}

std::string ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(reason));
}

}  // namespace platform
