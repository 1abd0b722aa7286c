#pragma once
// A culture, by its code ("tr-TR", "zh-CHS", "" for the invariant culture), with the casing and
// number rules of that culture (ICU). The current culture is the main thread's culture of
// engine::Culture; the localization library sets it on every read of the application language.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace DoredUvuraz::LocalizationSystem::Core {

class CultureInfo {
public:
    explicit CultureInfo(std::string name);
    ~CultureInfo();
    CultureInfo(const CultureInfo&) = delete;
    CultureInfo& operator=(const CultureInfo&) = delete;

    const std::string& Name() const { return _name; }
    // The ICU locale id the culture maps to ("tr_TR", "zh_Hans_CN", "" for the invariant).
    const std::string& IcuLocaleId() const { return _icuId; }

    // Full case mapping of UTF-8 text in this culture (Turkish and Azerbaijani dotted and
    // dotless i, German sharp s, Greek final sigma, ...). Invalid UTF-8 is replaced by U+FFFD.
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    // Numbers as the culture writes them, with Latin digits and without grouping: the culture's
    // minus sign and decimal separator; doubles in their shortest exact form.
    std::string FormatNumber(std::int64_t value) const;
    std::string FormatNumber(double value) const;
    // The number written in this culture's form; none when the whole text is not a number.
    std::optional<double> ParseNumber(std::string_view text) const;

    // The culture object of a code, cached (the same code gives the same object).
    static std::shared_ptr<const CultureInfo> Get(const std::string& name);
    // The culture of the main thread (engine::Culture::CurrentName()).
    static std::shared_ptr<const CultureInfo> CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);

private:
    struct Icu;
    std::string _name;
    std::string _icuId;
    std::unique_ptr<Icu> _icu;
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
