#include "platform/files/Files.h"
#include "support/SourceDir.h"
#include "world/map/HeroesFixture.h"
#include "world/map/heroes/FamilyHero3D.h"

#include <fmt/format.h>

#include <filesystem>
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
        // Each character of the cast is made as its shipped template makes it, with what it holds, but on the tests'
        // doll and track.
        heroes->heroTemplate = [](const std::string& id) {
            const std::string text =
                readFile(sourceDir() / "content/screens/heroes" / ("hero-" + id + ".xml")).value_or("");
            std::smatch root;
            EXPECT_TRUE(std::regex_search(text, root, std::regex(R"re(<node ([^>]*)>)re"))) << id;
            const std::string attributes =
                std::regex_replace(root[1].str(), std::regex(R"re(track="\w+")re"), R"(track="MainHero")");
            std::string name = "test-cast-" + id;
            Templates::Instance().define(name,
                                         fmt::format(R"(<node {}><Animator front="doll-front"/></node>)", attributes));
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

/// A prop whose field is misspelt in a template, or names no template, leaves the act with empty hands and no error.
TEST_F(StoryCastTest, EveryPropThatACharacterTemplateNamesIsHeldByItsAct) {
    int props = 0;
    for (const auto& [id, acts] : castActions()) {
        const auto* family = dynamic_cast<const FamilyHero3D*>(heroes->getCustomControlledHero(id));
        if (!family) {
            continue;
        }
        const std::string text =
            readFile(sourceDir() / "content/screens/heroes" / ("hero-" + id + ".xml")).value_or("");
        const std::regex prop(R"re((\w+)="(prop-[\w-]+)")re");
        for (auto found = std::sregex_iterator(text.begin(), text.end(), prop); found != std::sregex_iterator();
             ++found) {
            const std::string field = (*found)[1].str();
            const std::string name = (*found)[2].str();
            EXPECT_EQ(family->prop(field), name) << id << " reads no field " << field;
            EXPECT_TRUE(std::filesystem::exists(sourceDir() / "content/screens/heroes" / (name + ".xml")))
                << id << " holds no " << name;
            ++props;
        }
    }
    EXPECT_GT(props, 55 + 20) << "the family's props and the visitors'";
}

} // namespace
} // namespace zovav
