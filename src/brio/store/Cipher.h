#pragma once

#include <optional>
#include <string>

namespace brio {

class Cipher {
public:
    virtual ~Cipher() = default;

    /// Empty when it fails.
    virtual std::string encipher(std::string_view text, std::string_view keyText) const = 0;
    /// Nothing when the bytes weren't made with this key.
    virtual std::optional<std::string> decipher(std::string_view bytes, std::string_view keyText) const = 0;
};

/// Reads and writes what `openssl enc -aes-128-cbc -md sha256 -nosalt` does.
class Aes128Cbc : public Cipher {
public:
    std::string encipher(std::string_view text, std::string_view keyText) const override;
    std::optional<std::string> decipher(std::string_view bytes, std::string_view keyText) const override;
};

} // namespace brio
