#include "platform/files/Files.h"
#include "support/SourceDir.h"
#include "world/map/HeroesFixture.h"
#include "world/map/heroes/AliceHero3D.h"
#include "world/map/heroes/Grandparents.h"

#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace zovav {
namespace {

/// The build checks the story's acts against the cast in content/tasks/cast.xml; the cast must know exactly the acts
/// that the characters register, or a scene could name an act that its character lacks.
class StoryCastTest : public HeroesFixture {
protected:
    StoryCastTest() {
        Templates::Instance().define("test-cast-alice", R"(<node class="AliceHero3D WalkController" track="MainHero">
                                                             <Animator front="doll-front"/></node>)");
        Templates::Instance().define("test-cast-granny", R"(<node class="GrannyHero3D WalkController" track="MainHero">
                                                              <Animator front="doll-front"/></node>)");
        Templates::Instance().define("test-cast-grandpa", R"(<node class="GrandpaHero3D WalkController"
                                                               track="MainHero"><Animator front="doll-front"/></node>)");
        heroes->heroTemplate = [](const std::string& id) {
            return id == "Hero" ? std::string("test-cast-alice")
                                : (id == "Granny" ? std::string("test-cast-granny") : std::string("test-cast-grandpa"));
        };
    }

    /// Each `<hero id="..." ... actions="...">` of the cast, by id.
    static std::map<std::string, std::set<std::string>> castActions() {
        const std::string text = *readFile(sourceDir() / "content/tasks/cast.xml");
        std::map<std::string, std::set<std::string>> cast;
        const std::regex hero(R"re(<hero id="([^"]+)"[^>]*actions="([^"]*)")re");
        for (auto found = std::sregex_iterator(text.begin(), text.end(), hero); found != std::sregex_iterator();
             ++found) {
            std::istringstream words((*found)[2].str());
            cast[(*found)[1].str()] = {std::istream_iterator<std::string>(words), {}};
        }
        return cast;
    }
};

TEST_F(StoryCastTest, TheCastKnowsTheActsThatTheFamilyRegisters) {
    const std::map<std::string, std::set<std::string>> cast = castActions();
    for (const char* id : {"Hero", "Granny", "Grandpa"}) {
        Hero3D* hero = heroes->getCustomControlledHero(id);
        ASSERT_TRUE(hero) << id;
        const std::vector<std::string> registered = hero->actionIds();
        ASSERT_TRUE(cast.contains(id)) << id;
        EXPECT_EQ(cast.at(id), std::set<std::string>(registered.begin(), registered.end())) << id;
    }
}

} // namespace
} // namespace zovav
