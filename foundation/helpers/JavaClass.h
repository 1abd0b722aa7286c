#pragma once
// Stand-in for reading static fields of the device's Java classes. This machine has no Java
// runtime: the fields live in a table that starts with the values of a current Android phone
// and that tests and settings may change.
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace platform {

class JavaClass {
public:
    explicit JavaClass(std::string className) : _className(std::move(className)) {}
    const std::string& ClassName() const { return _className; }

    // The field's value; a missing field, or one of the other type, throws std::runtime_error
    // as the Java bridge does.
    int GetStaticInt(const std::string& field) const;
    std::string GetStaticString(const std::string& field) const;

    // Sets what the device answers for a field.
    static void SetStatic(const std::string& className, const std::string& field, std::variant<int, std::string> value);
    // Restores the starting table.
    static void ResetDevice();

private:
    std::string _className;
};

}  // namespace platform
