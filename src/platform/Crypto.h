#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zovav {

/// Hashing and the salted AES-256-CBC text form, which `openssl enc -d -aes-256-cbc -md md5 -a -A` opens.
/// Safe on any thread.
class Crypto {
public:
    static constexpr std::string_view AES_PREFIX = "Salted__";
    static constexpr std::size_t AES_KEY_SIZE = 32;
    static constexpr std::size_t AES_IV_SIZE = 16;

    struct EncodeParams {
        std::array<unsigned char, AES_IV_SIZE> iv{};
        std::array<unsigned char, AES_KEY_SIZE> key{};
    };

    /// Base64 of the SHA-1 digest: 28 characters.
    static std::string hash64(std::string_view data);

    /// `salt` has 8 bytes.
    static EncodeParams deriveKey(std::string_view password, std::string_view salt);

    /// Enciphers under a fresh salt; the result is Base64.
    static std::string encode(std::string_view text, std::string_view key);

    /// Nothing when the text is damaged or the key is wrong, as far as the padding can tell.
    static std::optional<std::string> decode(std::string_view ciphertext, std::string_view key);

    static std::string toBase64(std::string_view bytes);
    static std::optional<std::string> fromBase64(std::string_view text);

    /// Unpredictable bytes from the system, unlike the game's seeded generator.
    static std::string randomBytes(std::size_t count);
};

} // namespace zovav
