#pragma once
// The whole envelope pipeline for values of type T, over a cipher stage and a compression
// stage. Both copies of the envelope classes are made from it.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/storage/JsonText.h"

namespace Tavio::TavioLibs::Utils::detail {

template <class T, class CryptoT, class GZipT>
class BasicSerializationHelper {
public:
    // No text for an empty optional or pointer; else the JSON text, sealed when encrypt is set.
    static std::optional<std::string> Serialize(const T& objectToSerialize, bool encrypt = true) {
        if (IsNullReference(objectToSerialize)) return std::nullopt;
        std::string json = SerializeAsJson(objectToSerialize);
        if (!encrypt) return json;
        return CompressAndEncryptData(json);
    }

    static std::string SerializeAsJson(const T& objectToSerialize) {
        return ToJsonText(objectToSerialize);
    }

    static std::optional<std::string> CompressAndEncryptData(std::string_view serializedData) {
        if (serializedData.empty()) return std::nullopt;
        return CryptoT::Encrypt(*GZipT::CompressData(serializedData));
    }

    // Raises std::runtime_error for empty text, and the failure of the layer that rejects it
    // otherwise (FormatException, CryptographicException, InvalidDataException,
    // JsonReadException).
    static T Deserialize(std::string_view dataToDeserialize, bool decrypt = true) {
        return FromJson<T>(Open(dataToDeserialize, decrypt));
    }

    static void DeserializeInto(std::string_view dataToDeserialize, T& objectToLoadInto,
                                bool decrypt = true) {
        if (dataToDeserialize.empty()) return;
        PopulateFromJson(Open(dataToDeserialize, decrypt), objectToLoadInto,
                         populateObjectSettings);
    }

    static void CloneObject(T& objectToFill, const T& objectToBeClonned) {
        if (IsNullReference(objectToBeClonned)) return;
        PopulateFromJson(ParseJson(SerializeAsJson(objectToBeClonned)), objectToFill,
                         populateObjectSettings);
    }

private:
    static nlohmann::json Open(std::string_view data, bool decrypt) {
        if (data.empty()) throw std::runtime_error("dataToDeserialize cannot be null or empty!");
        if (!decrypt) return ParseJson(data);
        std::optional<std::string> json = GZipT::DecompressData(CryptoT::Decrypt(data));
        if (!json) throw JsonReadException("the envelope holds no JSON text");
        return ParseJson(*json);
    }

    // Settings for filling existing objects: nested objects the target holds are reused.
    static inline const JsonSerializerSettings populateObjectSettings{true};
};

}  // namespace Tavio::TavioLibs::Utils::detail
