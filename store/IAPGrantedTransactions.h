#pragma once
// The purchases whose goods the player already has, by the store's transaction id, sealed in
// the saved state. A purchase the store hands over again (pending after a crash, or delivered
// twice) is then confirmed without being granted a second time.
#include <string>
#include <vector>

class IAPGrantedTransactions {
public:
    static constexpr const char* KEY_GRANTEDTRANSACTIONS = "iap_granted_transactions";

    static bool Contains(const std::string& transactionId);
    // Adds the id and saves the settings store.
    static void Add(const std::string& transactionId);
    // A damaged saved list is logged and reads as empty.
    static std::vector<std::string> All();
};
