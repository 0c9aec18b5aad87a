/*
 * Keeps planned pushes and one current promotion record in the server's store, and adds to each
 * login what the game needs for videos and promotions. A game's request reaches a handler through
 * the lists that `addServicePaths` fills, and the handlers share state only through the call's
 * player, reply and store. Outside a request, `plannedPush` reads back what `planPushes` wrote,
 * and `publishPromotion` writes what `sendPromotion` puts into later logins.
 * `siblingGamesPromotion` only builds a record and has its pictures served; the record must still
 * be published before a login carries it.
 */
#include "sandbox/server/ServicePaths.h"

#include "platform/files/Resources.h"
#include "platform/media/BlockImage.h"
#include "sandbox/server/DevServer.h"
#include "services/push/NotificationsInfoHolder.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace zovav {
namespace {

// Kind and key together name a single slot in the store, so there is one promotion at a time and
// publishing another takes its place.
constexpr const char* kPromotions = "promotion";
constexpr const char* kCurrentPromotion = "current";

// The id does more than label the game: it is the key in the record, the stem of both picture
// names and the end of the Android package name. Changing it therefore calls for sprites renamed
// to match.
struct SiblingGame {
    const char* id;
    const char* title;
    const char* description;
    /// The description in the game's other languages, as the real server sends it.
    std::array<std::pair<const char*, const char*>, 8> translated;
};

// Each game must fill all eight translations. A shorter list would still compile, but leave null
// pointers that `siblingGamesPromotion` hands on as language and text. The order here is the order
// of the ids in the promotion's zones.
constexpr SiblingGame kSiblingGames[] = {
    {"quenby",
     "Quenby",
     "Build a kingdom of honey",
     {{{"ru", "Постройте медовое королевство"},
       {"de", "Bau ein Königreich aus Honig"},
       {"fr", "Bâtis un royaume de miel"},
       {"es", "Construye un reino de miel"},
       {"pt", "Construa um reino de mel"},
       {"it", "Costruisci un regno di miele"},
       {"ja", "はちみつの王国をつくろう"},
       {"zh_CN", "建造一座蜂蜜王国"}}}},
    {"fenwhistle",
     "Fenwhistle",
     "Puzzles by firefly light",
     {{{"ru", "Головоломки при свете светлячков"},
       {"de", "Rätsel im Licht der Glühwürmchen"},
       {"fr", "Des énigmes à la lueur des lucioles"},
       {"es", "Puzles a la luz de las luciérnagas"},
       {"pt", "Quebra-cabeças à luz dos vaga-lumes"},
       {"it", "Rompicapi alla luce delle lucciole"},
       {"ja", "ホタルの光でパズル"},
       {"zh_CN", "萤火虫光下的谜题"}}}},
    {"carrowdell",
     "Carrowdell",
     "The cosiest farm in the valley",
     {{{"ru", "Самая уютная ферма в долине"},
       {"de", "Der gemütlichste Hof im Tal"},
       {"fr", "La ferme la plus douillette de la vallée"},
       {"es", "La granja más acogedora del valle"},
       {"pt", "A fazenda mais aconchegante do vale"},
       {"it", "La fattoria più accogliente della valle"},
       {"ja", "谷でいちばんほっこりする農場"},
       {"zh_CN", "山谷里最温馨的农场"}}}},
    {"brindlemark",
     "Brindlemark",
     "Sail for lost treasure",
     {{{"ru", "Под парусом за потерянными сокровищами"},
       {"de", "Segle zu verlorenen Schätzen"},
       {"fr", "Mets les voiles vers un trésor perdu"},
       {"es", "Navega en busca del tesoro perdido"},
       {"pt", "Navegue atrás do tesouro perdido"},
       {"it", "Salpa verso il tesoro perduto"},
       {"ja", "なくした宝を探して出航"},
       {"zh_CN", "扬帆寻找失落的宝藏"}}}},
    {"hobbledeen",
     "Hobbledeen",
     "Wake up a snowy village",
     {{{"ru", "Разбудите заснеженную деревню"},
       {"de", "Weck ein verschneites Dorf auf"},
       {"fr", "Réveille un village enneigé"},
       {"es", "Despierta un pueblo nevado"},
       {"pt", "Desperte uma vila coberta de neve"},
       {"it", "Risveglia un villaggio innevato"},
       {"ja", "雪の村を目覚めさせよう"},
       {"zh_CN", "唤醒白雪覆盖的村庄"}}}},
};

// The player is part of the kind, so the key can be the push type alone: player "p1" has the kind
// "push:p1", and two players' plans of the same type stay apart.
std::string pushesOf(const std::string& playerId) {
    return "push:" + playerId;
}

// A missing type and an empty one are refused alike, since the type is the key by which a plan is
// later replaced, cancelled or looked up.
std::string pushTypeOf(const JSONObject& json) {
    std::string pushTypeId = json.getString("pushTypeId").value_or("");
    if (pushTypeId.empty()) {
        throw Refusal("the push has no kind");
    }
    return pushTypeId;
}

// Stores each plan whole, as JSON text under its type, so a later plan of the same type replaces
// the earlier one, even within one request. A plan without a type throws after those before it
// have been put; whether they stay is up to the caller's transaction.
void planPushes(ServerCall& call) {
    if (JSONArray::readString(call.body.getArray("tokens")).empty()) {
        throw Refusal("there is no device to push to");
    }
    // No list means nothing to plan, not an error. An entry that is no object becomes an empty one
    // below, which `pushTypeOf` then refuses.
    const JSONArray plans = call.body.getArray("pushes").value_or(JSONArray());
    for (const JSONType& plan : plans) {
        call.store.put(pushesOf(call.player.playerId), pushTypeOf(plan.toObject().value_or(JSONObject())),
                       plan.ToString());
    }
}

// Here the type stands in the body itself, not in a list of plans.
void cancelPush(ServerCall& call) {
    call.store.remove(pushesOf(call.player.playerId), pushTypeOf(call.body));
}

void allowVideos(ServerCall& call) {
    call.player.allowRewardedVideo = true;
    // Taken from the game's own constant, so that the record and the game agree on the interval.
    call.player.rewardedVideoEvery = NotificationsInfoHolder::COINS_POPUP_REWARDED_USAGE_INTERVAL;
}

void sendPromotion(ServerCall& call) {
    // Until something is published, the reply has no "promo" at all.
    if (const auto record = call.store.get(kPromotions, kCurrentPromotion)) {
        call.reply.set("promo", JSONObject(*record));
    }
}

std::string readResource(const std::string& name) {
    auto bytes = Resources::read(name);
    if (!bytes) {
        throw std::runtime_error("The game's resource " + name + " is missing");
    }
    // Returning `*bytes` alone would copy the whole resource, because it is not a plain local
    // variable.
    return std::move(*bytes);
}

/// The picture of a sprite that has an atlas page to itself, as a PNG.
std::string pictureOf(const JSONObject& atlas, const std::string& sprite) {
    // The sprite's entry holds an index into the atlas's list of pages, which leads to the file.
    // The page is returned uncropped, hence the need for a page of its own. A sprite or page that
    // is not listed throws through `value()`.
    const int page = atlas.getObject("sprites").value().getObject(sprite).value().getInt("page");
    std::string bytes = readResource(atlas.getArray("pages").value().getObject(page).value().getString("file").value());
    // A page in a block format is decoded and encoded anew. Any other is passed on byte for byte,
    // so its file must already be a PNG.
    if (const std::optional<BlockImage> blocks = BlockImage::parse(bytes)) {
        return blocks->decode(0).encodePng();
    }
    return bytes;
}

} // namespace

void addServicePaths(ServerPaths& server) {
    server.onLogIn.push_back(allowVideos);
    server.onLogIn.push_back(sendPromotion);
    server.paths.push_back({"/planPush/", ServerPath::Access::Validated, planPushes});
    server.paths.push_back({"/cancelPush/", ServerPath::Access::Validated, cancelPush});
}

std::optional<JSONObject> plannedPush(ServerStore& store, const std::string& playerId, const std::string& pushTypeId) {
    const auto plan = store.get(pushesOf(playerId), pushTypeId);
    // The explicit optional gives both branches a common type, which a bare `JSONObject` and
    // `nullopt` lack.
    return plan ? std::optional(JSONObject(*plan)) : std::nullopt;
}

void publishPromotion(DevServer& server, const JSONObject& record) {
    server.withStore([&](ServerStore& store) { store.put(kPromotions, kCurrentPromotion, record.ToString()); });
}

JSONObject siblingGamesPromotion(DevServer& server) {
    const JSONObject atlas(readResource("sprites.json"));
    JSONArray ids;
    JSONObject games;
    for (const SiblingGame& game : kSiblingGames) {
        // For "quenby" and "icon" in the folder "promotion", this reads the sprite
        // "promotion/quenby-icon" and serves it as "quenby-icon.png". What `serveFile` returns
        // goes into the record as the picture.
        const auto serve = [&](const std::string& folder, std::string_view kind) {
            const std::string name = fmt::format("{}-{}", game.id, kind);
            return server.serveFile(name + ".png", pictureOf(atlas, fmt::format("{}/{}", folder, name)));
        };
        ids.Add(game.id);
        JSONObject translated;
        for (const auto& [language, text] : game.translated) {
            translated.set(language, text);
        }
        games.set(game.id,
                  JSONObject()
                      .set("title", game.title)
                      .set("description", game.description)
                      .set("descriptionLocalized", translated)
                      .set("image", serve("promotion", "icon"))
                      .set("bigImage", serve("backgrounds", "banner"))
                      .set("package", JSONObject().set("androidPackage", fmt::format("com.vantrel.{}", game.id)))
                      .set("customId", game.id));
    }
    // Both zones list the same games, the second in an array of its own.
    return JSONObject().set("zones", JSONObject().set("popup", ids).set("custom", ids.clone())).set("games", games);
}

} // namespace zovav
