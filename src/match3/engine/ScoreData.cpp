/*
 * Signs a score record and carries it to and from JSON; a sign that is already there is kept.
 */
#include "match3/engine/ScoreData.h"

#include <fmt/format.h>

#include "platform/Crypto.h"
#include "platform/Settings.h"

namespace zovav {
namespace {

std::string signOf(int level, int score) {
    // The level goes in counted from 1, widened before the addition so that it cannot overflow:
    // level 0 is signed as 1.
    return Crypto::hash64(fmt::format("{}{}{}{}", settings().text("score.signPrefix"), int64_t{level} + 1,
                                      settings().text("score.signSeparator"), score));
}

} // namespace

void ScoreData::rebuildHash() {
    if (!sign) {
        sign = signOf(level, score);
    }
}

JSONObject ScoreData::toJSON() const {
    // A missing sign is computed for the output only; the record itself stays unsigned.
    return JSONObject().set("level", level).set("score", score).set("sign", sign ? *sign : signOf(level, score));
}

void ScoreData::fromJSON(const JSONObject& json) {
    level = json.getInt("level");
    score = json.getInt("score");
    sign = json.getString("sign");
    rebuildHash();
}

} // namespace zovav
