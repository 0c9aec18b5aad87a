#include "platform/files/Files.h"
#include "support/SourceDir.h"
#include "world/map/HeroesFixture.h"

#include <fmt/format.h>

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
        // Each character of the cast is made as its shipped template makes it, but on the tests' doll.
        heroes->heroTemplate = [](const std::string& id) {
            const std::string text =
                readFile(sourceDir() / "content/screens/heroes" / ("hero-" + id + ".xml")).value_or("");
            std::smatch found;
            EXPECT_TRUE(std::regex_search(text, found, std::regex(R"re(class="(\w+))re"))) << id;
            const std::string name = "test-cast-" + id;
            Templates::Instance().define(name, fmt::format(R"(<node class="{} WalkController" track="MainHero">
                                                                <Animator front="doll-front"/></node>)",
                                                           found[1].str()));
            return name;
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

TEST_F(StoryCastTest, TheCastKnowsTheActsThatEachCharacterRegisters) {
    const std::map<std::string, std::set<std::string>> cast = castActions();
    EXPECT_GE(cast.size(), 12u) << "the family and the nine visitors";
    for (const auto& [id, acts] : cast) {
        Hero3D* hero = heroes->getCustomControlledHero(id);
        ASSERT_TRUE(hero) << id;
        const std::vector<std::string> registered = hero->actionIds();
        EXPECT_EQ(acts, std::set<std::string>(registered.begin(), registered.end())) << id;
    }
}

} // namespace
} // namespace zovav
