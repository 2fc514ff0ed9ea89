/*
 * Enciphers and deciphers strings with AES-128 in CBC mode through OpenSSL. Both directions share
 * one routine, which derives the key and the initialisation vector from the key text alone, so a
 * given text and key text give the same bytes each time. Changing the digest, salt argument or
 * iteration count would make bytes enciphered earlier undecipherable.
 */
#include "brio/store/Cipher.h"

#include <array>
#include <memory>
#include <openssl/evp.h>

namespace brio {

namespace {

// The values are those `EVP_CipherInit_ex` takes as its direction argument.
enum Direction { deciphering = 0, enciphering = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> run(Direction direction, std::string_view input, std::string_view keyText) {
    std::array<unsigned char, EVP_MAX_KEY_LENGTH> key{};
    std::array<unsigned char, EVP_MAX_IV_LENGTH> iv{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds up to one block, hence the spare room. Enciphering 20 bytes gives a body of 16
    // and a tail of 16; deciphering those 32 gives 16 and 4.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The order matters, as each step needs the one before, and the first failure ends the chain.
    // When deciphering, the final step fails on an incomplete block or padding that doesn't fit.
    if (!context ||
        !EVP_BytesToKey(EVP_aes_128_cbc(), EVP_sha256(), nullptr, bytesOf(keyText), static_cast<int>(keyText.size()), 1,
                        key.data(), iv.data()) ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), direction) ||
        !EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        return std::nullopt;
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace

std::string Aes128Cbc::encipher(std::string_view text, std::string_view keyText) const {
    return run(enciphering, text, keyText).value_or("");
}

std::optional<std::string> Aes128Cbc::decipher(std::string_view bytes, std::string_view keyText) const {
    // Empty input bypasses `run`, whose final step would fail without a whole block.
    return bytes.empty() ? "" : run(deciphering, bytes, keyText);
}

} // namespace brio
