/*
 * Answers static field reads from one process-wide table of class names, field names and typed
 * values. Reads go through Lookup and writes through SetStatic or ResetDevice, each under the same
 * mutex. AndroidVersion keeps what it has read, so a change made here reaches it only after its
 * ResetForRun.
 */
#include "foundation/helpers/JavaClass.h"

#include <stdexcept>

namespace platform {
namespace {

using Fields = std::map<std::string, std::variant<int, std::string>>;

std::map<std::string, Fields> StartingTable() {
    return {{"android.os.Build$VERSION",
             {{"SDK_INT", 34},
              {"PREVIEW_SDK_INT", 0},
              {"BASE_OS", std::string()},
              {"CODENAME", std::string("REL")},
              {"INCREMENTAL", std::string("11111111")},
              {"RELEASE", std::string("14")},
              {"SDK", std::string("34")},
              {"SECURITY_PATCH", std::string("2024-01-01")}}}};
}

std::mutex& TableMutex() {
    // A function-local static is built on first use, so the order in which source files initialise
    // their statics doesn't matter.
    static std::mutex m;
    return m;
}
// Use the returned reference only while holding TableMutex.
std::map<std::string, Fields>& Table() {
    static std::map<std::string, Fields> table = StartingTable();
    return table;
}

// Returns a copy, so the value stays valid after the lock is released.
std::variant<int, std::string> Lookup(const std::string& className, const std::string& field) {
    std::lock_guard lock(TableMutex());
    auto c = Table().find(className);
    if (c == Table().end()) throw std::runtime_error("java.lang.ClassNotFoundException: " + className);
    auto f = c->second.find(field);
    if (f == c->second.end()) throw std::runtime_error("java.lang.NoSuchFieldError: " + className + "." + field);
    return f->second;
}

}  // namespace

int JavaClass::GetStaticInt(const std::string& field) const {
    auto v = Lookup(_className, field);
    // The stored type must match: "SDK_INT" is an int, but asking for "SDK" here throws because it
    // holds a string.
    if (auto* i = std::get_if<int>(&v)) return *i;
    throw std::runtime_error("java.lang.NoSuchFieldError: " + _className + "." + field + " is not an int");
}

std::string JavaClass::GetStaticString(const std::string& field) const {
    auto v = Lookup(_className, field);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    throw std::runtime_error("java.lang.NoSuchFieldError: " + _className + "." + field + " is not a String");
}

void JavaClass::SetStatic(const std::string& className, const std::string& field,
                          std::variant<int, std::string> value) {
    std::lock_guard lock(TableMutex());
    // Creates the class or field if it is absent, and may change a field's type.
    Table()[className][field] = std::move(value);
}

void JavaClass::ResetDevice() {
    std::lock_guard lock(TableMutex());
    // Replaces the whole table, so classes and fields added by SetStatic disappear too.
    Table() = StartingTable();
}

}  // namespace platform
