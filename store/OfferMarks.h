#pragma once
// The offers' once-per-install marks: plain integer keys of the settings store, written as 1
// and tested only for presence.
#include <string>

class OfferMarks {
public:
    static bool Has(const std::string& key);
    // Writes the mark and saves the store at once.
    static void Write(const std::string& key);
};
