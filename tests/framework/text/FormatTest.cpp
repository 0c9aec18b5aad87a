/*
 * Pins the text shown to players for prices, long numbers, durations and transliterated names.
 * Most cases are tables of input and expected output; those that depend on the locale set it in
 * the environment first.
 */
#include "framework/text/CurrencyFormat.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/text/Transliterate.h"
#include "platform/Environment.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using FormatTest = AppTest;

TEST_F(FormatTest, PricesFollowCurrencyAndLocale) {
    // Amounts are rounded to the currency's decimals with halves going to even: 1.005 gives 1.00,
    // but 1.0051 gives 1.01. HUF is shown without decimals, so 1.5 and 2.5 both give 2. An unknown
    // code is itself written after the amount.
    const struct {
        const char* locale;
        const char* amount;
        const char* currency;
        const char* expected;
    } cases[] = {
        {"en_US.UTF-8", "0.99", "EUR", "€0.99"},
        {"sv_SE.UTF-8", "4.99", "SEK", "4,99kr"},
        {"es_MX", "1200.5", "MXN", "Mex$1200.5"},
        {"C", "2.00", "USD", "$2.00"},
        {"C", "1.005", "USD", "$1.00"},
        {"C", "1.0051", "USD", "$1.01"},
        {"C", "1.5", "HUF", "2Ft"},
        {"C", "2.5", "HUF", "2Ft"},
        {"C", "3.25", "XYZ", "3.25XYZ"},
    };
    for (const auto& [locale, amount, currency, expected] : cases) {
        environment().locale = locale;
        EXPECT_EQ(CurrencyFormat::format(Decimal::parse(amount).value(), currency), expected);
    }

    // The pair is an unscaled number and its count of decimals, so {5, 2} is 0.05. Without a
    // currency the dollar sign is used and an error is logged.
    EXPECT_EQ(CurrencyFormat::format({5, 2}, ""), "$0.05");
    EXPECT_EQ(takeErrors("Missing curreny code. Price:0.05"), 1);
}

TEST_F(FormatTest, OnlyPlainDecimalsParse) {
    // The last number would fit into 64 bits, yet its 19 digits are refused.
    for (const char* text : {"", "-", ".", "1.2.3", "1e3", "4,99", "1234567890123456789"}) {
        EXPECT_EQ(Decimal::parse(text), std::nullopt) << text;
    }
    // The trailing zero is kept: -50 with two decimals, not -5 with one.
    EXPECT_EQ(Decimal::parse("-0.50"), (Decimal{-50, 2}));
}

TEST_F(FormatTest, LongNumbersAreGrouped) {
    environment().locale = "en_US";
    EXPECT_EQ(NumbersFormat::formatLongNumber(1'500'000), "1 500 000");
    EXPECT_EQ(NumbersFormat::formatLongNumber(-999), "-999");
    environment().locale = "hi_IN";
    // Only the group sizes change with the locale: here three digits, then pairs. The separator is
    // the same.
    EXPECT_EQ(NumbersFormat::formatLongNumber(1'500'000), "15 00 000");
}

TEST_F(FormatTest, Durations) {
    const struct {
        std::int64_t ms;
        const char* clock;
        const char* twoUnits;
        const char* oneUnit;
    } cases[] = {
        {-5, "00:00", "0s", "0s"},
        {59'999, "00:59", "59s", "59s"},
        {60'000, "01:00", "1m", "1m"},
        {250'000, "04:10", "4m 10s", "4m"},
        {3'605'000, "01:00:05", "1h", "1h"},
        {3'725'000, "01:02:05", "1h 2m", "1h"},
        {86'460'000, "24:01:00", "24h", "1d"},
        {172'800'000, "48:00:00", "1d 24h", "2d"},
        {360'000'000, "100:00:00", "4d 4h", "4d"},
    };
    for (const auto& [ms, clock, twoUnits, oneUnit] : cases) {
        EXPECT_EQ(TimeFormatMS::millisecondsToTime(ms), clock);
        EXPECT_EQ(TimeFormatMS::formatTime(ms), twoUnits);
        EXPECT_EQ(TimeFormatMS::formatTimeSingleComponent(ms), oneUnit);
    }
    EXPECT_EQ(TimeFormatMS::secondsToTime(65, true), "00:01:05");
}

TEST_F(FormatTest, TransliterationKeepsWhatItCannotSpell) {
    EXPECT_EQ(Transliterate::transliterate("Щука объект Θ©"), "Shuka obekt 8(c)");
    // The last byte is the start of a two-byte UTF-8 character that never ends; it is passed
    // through as it is.
    EXPECT_EQ(Transliterate::transliterate("さくら🙂 Müller\xD0"), "さくら🙂 Muller\xD0");
}

} // namespace
} // namespace zovav
