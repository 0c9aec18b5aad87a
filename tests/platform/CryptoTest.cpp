/*
 * Checks hashing, password encryption and Base64 against fixed values, by round trips, and with
 * input that must be refused.
 */
#include "platform/Crypto.h"

#include "support/AppTest.h"

namespace zovav {
namespace {

using CryptoTest = AppTest;

TEST_F(CryptoTest, MatchesKnownValues) {
    EXPECT_EQ(Crypto::hash64(""), "2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
    EXPECT_EQ(Crypto::hash64("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    // A round trip would still pass if encode and decode changed together, so a fixed text guards
    // the format itself.
    EXPECT_EQ(Crypto::decode("U2FsdGVkX183ij9aMvnFuIEscive/bMDXXER8pzgQ/qYSbpEE2PRiW3zfVaGHhkB", "pass"),
              "from the command line");
}

TEST_F(CryptoTest, RoundTripsAroundTheBlockSizeUnderAFreshSalt) {
    // Sizes 0 to 33 cover an empty text and both sides of one and two AES blocks of 16 bytes.
    for (std::size_t size = 0; size <= 33; ++size) {
        const std::string text = Crypto::randomBytes(size);
        const std::string encoded = Crypto::encode(text, "key");
        EXPECT_EQ(Crypto::decode(encoded, "key"), text);
        // The same text and key must give another result each time, even for an empty text.
        EXPECT_NE(Crypto::encode(text, "key"), encoded);
        EXPECT_EQ(Crypto::fromBase64(Crypto::toBase64(text)), text);
    }
}

TEST_F(CryptoTest, RefusesWhatItCannotOpenWithoutLoggingIt) {
    // Holds malformed Base64, well-formed Base64 that was never encrypted, and a valid text opened
    // with the wrong password.
    const std::string unopenable[] = {"",
                                      "abc",
                                      "secret!!",
                                      "A=AA",
                                      "====",
                                      Crypto::toBase64(std::string(16, 's')),
                                      Crypto::toBase64(std::string(40, 's')),
                                      "U2FsdGVkX183ij9aMvnFuIEscive/bMDXXER8pzgQ/qYSbpEE2PRiW3zfVaGHhkB"};
    for (const std::string& text : unopenable) {
        EXPECT_EQ(Crypto::decode(text, "wrong"), std::nullopt) << text;
    }
    // The log gathers the whole loop, so both stages must have failed at least once. The input
    // "secret!!" shows that a refused text is not copied into it.
    EXPECT_THAT(logText(), testing::HasSubstr("Base64 decode failed"));
    EXPECT_THAT(logText(), testing::HasSubstr("AES decode failed"));
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("secret")));
}

} // namespace
} // namespace zovav
