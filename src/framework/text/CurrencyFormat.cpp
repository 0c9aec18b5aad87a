/*
 * Builds a price text from an amount and a currency code. The code selects a table entry that
 * gives the symbol, its side and whether decimals are dropped. Decimal does the rounding, and the
 * separator comes from the device's culture, not from the currency.
 */
#include "framework/text/CurrencyFormat.h"

#include <algorithm>

#include "framework/text/Culture.h"
#include "platform/Log.h"

namespace zovav::CurrencyFormat {

namespace {

// Holds views only. Table entries point at literals, but the entry made for an unknown code points
// into the caller's text, so it must not outlive that text.
struct CurrencyInfo {
    std::string_view code;
    std::string_view symbol;
    bool pre = false;
    bool nodecimal = false;
};

constexpr bool kBefore = true;
constexpr bool kAfter = false;
constexpr bool kNoDecimals = true;

// An entry without a fourth value keeps its decimals. The search stops at the first match, so a
// second entry with the same code would have no effect.
constexpr CurrencyInfo kCurrencies[] = {
    {"USD", "$", kBefore},
    {"COP", "$", kBefore},
    {"ARS", "$", kBefore},
    {"CLP", "$", kBefore, kNoDecimals},
    {"SGD", "S$", kBefore},
    {"EUR", "€", kBefore},
    {"TRY", "₺", kBefore},
    {"ZAR", "R", kBefore},
    {"BHD", "BD", kBefore},
    {"HKD", "HK$", kBefore},
    {"NIO", "C$", kBefore},
    {"CAD", "C$", kBefore},
    {"JPY", "¥", kBefore, kNoDecimals},
    {"CNY", "¥", kBefore},
    {"TWD", "NT$", kBefore},
    {"NZD", "NZ$", kBefore},
    {"CZK", "Kč", kBefore},
    {"AUD", "A$", kBefore},
    {"THB", "฿", kBefore},
    {"BOB", "Bs", kBefore},
    {"BRL", "B$", kBefore},
    {"MXN", "Mex$", kBefore},
    {"ILS", "₪", kBefore},
    {"HNL", "L", kBefore},
    {"MOP", "MOP$", kBefore},
    {"UYU", "$U", kBefore},
    {"CRC", "₡", kBefore},
    {"PYG", "₲", kBefore, kNoDecimals},
    {"EGP", "E£", kBefore},
    {"LVL", "Ls", kBefore},
    {"INR", "₹", kBefore},
    {"KRW", "₩", kBefore, kNoDecimals},
    {"GTQ", "Q", kBefore},
    {"VEF", "Bs.F.", kBefore},
    {"DOP", "RD$", kBefore},
    {"GBP", "£", kBefore},
    {"MYR", "RM", kBefore},
    {"IDR", "Rp", kBefore},
    {"RON", "LEU", kAfter},
    {"SEK", "kr", kAfter},
    {"DKK", "kr", kAfter},
    {"NOK", "kr", kAfter},
    {"ISK", "kr;", kAfter},
    {"CHF", "Fr.", kAfter},
    {"JOD", "JD", kAfter},
    {"QAR", "QR", kAfter},
    {"LTL", "Lt;", kAfter},
    {"AED", "AED", kAfter},
    {"SAR", "SR", kAfter},
    {"UAH", "грн.", kAfter},
    {"BGN", "lev", kAfter},
    {"PLN", "zł", kAfter},
    {"PEN", "S/.", kAfter},
    {"PHP", "PhP", kAfter},
    {"VND", "₫", kAfter, kNoDecimals},
    {"RUB", "pyб", kAfter},
    {"RSD", "RSD", kAfter},
    {"HUF", "Ft", kAfter, kNoDecimals},
    {"HRK", "kn", kAfter},
};

// Compares codes exactly, so a lower-case "usd" counts as unknown and is shown after the number,
// with decimals.
CurrencyInfo getInfo(std::string_view code) {
    const auto* info = std::ranges::find(kCurrencies, code, &CurrencyInfo::code);
    return info != std::end(kCurrencies) ? *info : CurrencyInfo{code, code, kAfter};
}

} // namespace

std::string format(Decimal amount, std::string_view currency) {
    // An empty code would match no entry and leave the number without a symbol, so it is logged
    // and shown as dollars.
    if (currency.empty()) {
        Log::error("Missing curreny code. Price:{}", amount.toString());
        currency = "USD";
    }
    const CurrencyInfo info = getInfo(currency);
    // Rounding removes digits but adds none: 4.999 USD gives "5.00", while an amount of 5 stays
    // "5". For JPY, 1234.5 is a tie and goes to the even 1234.
    const std::string number = amount.rounded(info.nodecimal ? 0 : 2).toString(Culture::current().decimalSeparator);
    const std::string symbol(info.symbol);
    return info.pre ? symbol + number : number + symbol;
}

} // namespace zovav::CurrencyFormat
