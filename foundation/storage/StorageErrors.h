#pragma once
// Failures of opening a stored text, one type per layer that can reject it.
#include <stdexcept>

namespace Tavio::TavioLibs::Utils {

// Any failure to open or make a storage envelope.
class EnvelopeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not strict Base64.
class FormatException : public EnvelopeException {
public:
    using EnvelopeException::EnvelopeException;
};

// Cipher text of a wrong length or with wrong padding, or a cipher that fails.
class CryptographicException : public EnvelopeException {
public:
    using EnvelopeException::EnvelopeException;
};

// Bytes that are not one whole gzip member.
class InvalidDataException : public EnvelopeException {
public:
    using EnvelopeException::EnvelopeException;
};

// JSON that does not read as the requested type.
class JsonReadException : public EnvelopeException {
public:
    using EnvelopeException::EnvelopeException;
};

}  // namespace Tavio::TavioLibs::Utils
