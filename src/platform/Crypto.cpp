/*
 * Turns text into salted AES-256-CBC in Base64 and back, and offers the hashing, Base64 and
 * random-byte steps on their own. Enciphering draws a salt, derives key and IV from password and
 * salt, and packs prefix, salt and ciphertext into one string; deciphering cuts that layout apart
 * and derives the same pair again. Undecodable input comes back as an empty optional, while a
 * failing setup, digest or random source throws.
 */
#include "platform/Crypto.h"

#include "platform/Log.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace zovav {

namespace {

constexpr std::size_t kSaltSize = 8;
// 8 + 8 = 16 bytes, exactly one block, so a whole message, header included, is a multiple of 16,
// which decode() relies on.
constexpr std::size_t kHeaderSize = Crypto::AES_PREFIX.size() + kSaltSize;
constexpr std::size_t kBlockSize = 16;

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int sizeOf(std::string_view text) {
    return static_cast<int>(text.size());
}

void require(bool succeeded, const char* operation) {
    if (!succeeded) {
        throw std::runtime_error(std::string("OpenSSL failed at ") + operation);
    }
}

std::optional<std::string> runAes(Direction direction, std::string_view input, const Crypto::EncodeParams& params) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, params.key.data(), params.iv.data(),
                                         static_cast<int>(direction)),
            "setting up AES");
    // Padding adds 1 to 16 bytes: 20 bytes in give 32 out, within the 36 reserved. The final call
    // writes behind the `body` bytes already there, here 16 + 16, and the resize drops the rest.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), bufferOf(output), &body, bytesOf(input), sizeOf(input)) ||
        !EVP_CipherFinal_ex(context.get(), bufferOf(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace

std::string Crypto::hash64(std::string_view data) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    require(EVP_Digest(data.data(), data.size(), bufferOf(digest), &size, EVP_sha1(), nullptr), "SHA-1");
    digest.resize(size);
    return toBase64(digest);
}

Crypto::EncodeParams Crypto::deriveKey(std::string_view password, std::string_view salt) {
    EncodeParams params;
    const std::string terminated(password); // An empty view may point nowhere, which OpenSSL takes for "no password".
    // The salt's length is checked here because EVP_BytesToKey reads eight bytes of it without
    // being told a length.
    require(salt.size() == kSaltSize && EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), bytesOf(salt), bytesOf(terminated),
                                                       sizeOf(terminated), 1, params.key.data(), params.iv.data()),
            "deriving a key");
    return params;
}

std::string Crypto::encode(std::string_view text, std::string_view key) {
    const std::string salt = randomBytes(kSaltSize);
    const auto ciphertext = runAes(Direction::Encipher, text, deriveKey(key, salt));
    require(ciphertext.has_value(), "enciphering");
    return toBase64(std::string(Crypto::AES_PREFIX) + salt + *ciphertext);
}

std::optional<std::string> Crypto::decode(std::string_view ciphertext, std::string_view key) {
    const auto decoded = fromBase64(ciphertext);
    if (!decoded) {
        Log::warning("Base64 decode failed");
        return std::nullopt;
    }
    const std::string_view bytes = *decoded;
    // A header alone holds no ciphertext: even an empty text enciphers to one block of padding, 32
    // bytes in all.
    if (bytes.size() <= kHeaderSize || bytes.size() % kBlockSize != 0) {
        return std::nullopt;
    }
    const std::string_view salt = bytes.substr(Crypto::AES_PREFIX.size(), kSaltSize);
    auto text = runAes(Direction::Decipher, bytes.substr(kHeaderSize), deriveKey(key, salt));
    if (!text) {
        Log::warning("AES decode failed");
    }
    return text;
}

std::string Crypto::toBase64(std::string_view bytes) {
    // One byte more than the text needs, for the NUL that OpenSSL appends: 20 bytes take 22 / 3 *
    // 4 + 1 = 29, and the returned length cuts that to 28.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), sizeOf(bytes))));
    return text;
}

std::optional<std::string> Crypto::fromBase64(std::string_view text) {
    // OpenSSL reads "=" as zero bits wherever it stands, and counts the padding as data.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "QQ==" has its first "=" at 2, which equals 4 - 2, and passes; "Q===" has it at 1 and is
    // refused. Without a "=" find() gives npos, which is never smaller.
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty() && EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), sizeOf(text)) != sizeOf(bytes)) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Crypto::randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can report failure as -1, which would count as true without the comparison.
    require(RAND_bytes(bufferOf(bytes), sizeOf(bytes)) == 1, "drawing random bytes");
    return bytes;
}

} // namespace zovav
