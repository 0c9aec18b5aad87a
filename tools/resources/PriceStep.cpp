/*
 * Checks the price list against the product ids built into this program and writes its two
 * sections as JSON. convertPrices begins with the ids that each section must have, strikes one off
 * for each row and fails if any are left. convertRow turns one row into JSON, and its errors get
 * their file and line from convertPrices. Rows keep the order of the file within their section.
 * The conversion runs before the job is queued, so a fault leaves buildPrices as an exception
 * instead of going through Build::report.
 */
#include "PriceStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "Build.h"
#include "economy/store/prices/ProductIds.h"

namespace zovav {
namespace {

constexpr int64_t kMillisecondsInMinute = 60'000;

/// One of the two lists: the ids that it still lacks, and its rows as JSON.
struct Section {
    // Starts full and shrinks as rows are read, so an id that is not in it has been used already
    // or does not belong to this list.
    std::set<std::string> missing;
    std::vector<std::string> rows;

    // Takes containers of different types in one call; an id that stands in several of them is
    // expected once.
    void expect(const auto&... lists) { (missing.insert(lists.begin(), lists.end()), ...); }
};

int parseNumber(std::string_view text, int least) {
    int number = 0;
    // from_chars reports an empty text or a number too large for int as an error, and end shows
    // what it left unread, so "12x" is refused too.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < least) {
        throw std::runtime_error(fmt::format("'{}' is not a whole number of at least {}", text, least));
    }
    return number;
}

/// The JSON of a row, from its id, its price and its goods.
std::string convertRow(const std::vector<std::string>& words) {
    const std::string& id = words.front();
    // A missing price is passed on as an empty text, which parseNumber refuses. Only
    // kLoseVideoCoins may have the price 0.
    const int price = parseNumber(words.size() > 1 ? words[1] : "", id == ProductId::kLoseVideoCoins ? 0 : 1);
    const auto& prefixes = ProductId::kBoosterPrefixes;
    std::vector<std::string> benefit;
    std::vector<std::string> boosters;
    std::vector<std::string> extras;
    std::set<std::string> named;
    for (size_t i = 2; i < words.size(); ++i) {
        const std::vector<std::string> pair = split(words[i], "=");
        // "coins=5" gives two pieces, while "coins=" gives one and "coins=5=1" three. The insert
        // fails when the row has already named these goods.
        if (pair.size() != 2 || !named.insert(pair[0]).second) {
            throw std::runtime_error(fmt::format("'{}' is not a new NAME=AMOUNT", words[i]));
        }
        const std::string& name = pair[0];
        const int amount = parseNumber(pair[1], 1);
        if (name == "coins" || name == "crystals") {
            benefit.push_back(fmt::format(R"("{}":{})", name, amount));
        } else if (name == "lives") {
            // The amount is in minutes: lives=30 is stored as 1800000. The constant is 64 bits
            // wide, so the product cannot overflow an int.
            benefit.push_back(fmt::format(R"("unlimitedLives":{})", amount * kMillisecondsInMinute));
        } else if (name == "mini" || name == "extra") {
            extras.push_back(fmt::format(R"({{"id":"{}","benefit":{{"coins":{}}}}})", name, amount));
        } else if (const auto kind = std::ranges::find(prefixes, name); kind != prefixes.end()) {
            // A booster is stored as its position in the prefixes, counted from 0: five of the
            // third one give {"id":2,"q":5}.
            boosters.push_back(fmt::format(R"({{"id":{},"q":{}}})", kind - prefixes.begin(), amount));
        } else {
            throw std::runtime_error(fmt::format("unknown goods '{}'", name));
        }
    }
    // An id made of a prefix, "_x" and a count is cut back to the prefix. Without "_x" rfind gives
    // npos, and the whole id is kept.
    const std::string packOf = id.substr(0, id.rfind("_x"));
    if (std::ranges::count(prefixes, packOf) > 0 && named != std::set{packOf}) {
        throw std::runtime_error(fmt::format("the pack {} must hold {} and nothing else", id, packOf));
    }
    // Written even when the row has no boosters, as an empty list.
    benefit.push_back(fmt::format(R"("boosters":[{}])", fmt::join(boosters, ",")));
    return fmt::format(R"({{"id":"{}","price":{},"benefit":{{{}}},"extraBenefits":[{}]}})", id, price,
                       fmt::join(benefit, ","), fmt::join(extras, ","));
}

std::map<std::string, Section> emptySections() {
    using namespace ProductId;
    Section inner;
    inner.expect(kLivesAndMovesIds, std::array{kLoseVideoCoins});
    // Every prefix is joined to every suffix, so 2 prefixes and 3 suffixes would ask for 6 rows.
    for (const std::string prefix : kBoosterPrefixes) {
        for (const char* suffix : kBoosterPackSuffixes) {
            inner.missing.insert(prefix + suffix);
        }
    }
    Section payments;
    payments.expect(InApps_Coins, InApps_Crystals, InApps_CoinsPacks, InApps_StarterPacks, weekendSaleIds,
                    averageCheckIds, higherCheckIds, kFixedPriceSaleIds, kUnconfirmedIds);
    // The keys are the headings as they stand in the file.
    return {{"[inner]", inner}, {"[payments]", payments}};
}

std::string convertPrices(const Path& file) {
    std::map<std::string, Section> sections = emptySections();
    Section* section = nullptr;
    std::istringstream lines(readFile(file));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Drops a remark that starts with #. Without one, find gives npos and the whole line is
        // kept.
        const std::vector<std::string> words = split(line.substr(0, line.find('#')));
        if (words.empty()) {
            continue;
        }
        if (sections.contains(words.front())) {
            // A heading may come again further down; its rows then join those already read.
            section = &sections.at(words.front());
            continue;
        }
        // erase checks the id and strikes it off in one step. A row above the first heading has no
        // section and fails here as well.
        if (!section || section->missing.erase(words.front()) == 0) {
            throw SourceError(file, lineNumber, fmt::format("'{}' is repeated, or no product of this list", words[0]));
        }
        try {
            section->rows.push_back(convertRow(words));
        } catch (const std::runtime_error& error) {
            throw SourceError(file, lineNumber, error.what());
        }
    }
    // This can be known only after the last row, so the error points at the end of the file.
    for (const auto& [name, list] : sections) {
        if (!list.missing.empty()) {
            throw SourceError(file, lineNumber, fmt::format("{} lacks {}", name, fmt::join(list.missing, ", ")));
        }
    }
    return fmt::format("{{\"inner\":[\n{}\n],\"payments\":[\n{}\n]}}\n", fmt::join(sections["[inner]"].rows, ",\n"),
                       fmt::join(sections["[payments]"].rows, ",\n"));
}

} // namespace

void buildPrices(Build& build) {
    const Path file = build.contentDir() / "prices.txt";
    if (!std::filesystem::exists(file) && !std::filesystem::exists(build.projectDir() / "src/economy")) {
        return; // A project that sells nothing.
    }
    // Checked at every build, since the ids may have changed even if the file has not.
    const std::string json = convertPrices(file);
    std::vector<Path> inputs = build.toolSources("PriceStep");
    inputs.push_back(file);
    // The job may hold json by reference because run returns only when its jobs are done.
    build.run({{"prices", inputs, [&json](Outputs& outputs) { outputs.write("prices.json", json); }}});
}

} // namespace zovav
