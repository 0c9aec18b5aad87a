#include "world/map/SnapshotPanel.h"

#include <algorithm>

#include "framework/loading/LoadingTasks.h"
#include "platform/media/Image.h"
#include "platform/media/Window.h"
#include "shell/ShellFixture.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/scenes/LoadingScene.h"
#include "stage/WorldCamera.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Renderer.h"
#include "stage/draw/Sprite.h"
#include "stage/draw/Texture.h"
#include "stage/widgets/ColorWidget.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/SnapshotHandler.h"

namespace zovav {
namespace {

/// A hub whose map is one coloured square, frozen behind pop-ups.
class SnapshotPanelTest : public ShellFixture {
protected:
    SnapshotPanelTest() {
        scene.bakes = true;
        Templates::Instance().define("Note", R"(<message text="Hello"/>)");
        Node& map = scene.node().addChild("map");
        Node& cameraNode = map.addChild("camera");
        cameraNode.add<WorldCamera>();
        handler = &cameraNode.add<SnapshotHandler>();
        Node& square = cameraNode.addChild("square");
        square.setSize({1, 1});
        square.add<ColorWidget>().setColor({1, 0, 0, 1});
        Node& pictureNode = map.addChild("picture");
        picture = &pictureNode.add<SnapshotPicture>();
        pictureNode.setActive(false);
        panel = &map.add<SnapshotPanel>();
        panel->setUp(*handler, *picture);
        panel->signalOnFreeze.add(nullptr, [this] { events += "freeze "; });
        panel->signalOnThaw.add(nullptr, [this] { events += "thaw "; });
        stage().finishFrame();
    }

    MessagePopUp* open(MessagePopUp::Params params = {}) {
        MessagePopUp* opened = nullptr;
        MessagePopUp::createPopUp(scene, "Note", std::move(params)).then([&opened](MessagePopUp& popUp) {
            opened = &popUp;
        });
        runSeconds(0.5f);
        return opened;
    }

    /// Opens a pop-up `after` seconds into the exit of one that was open; null if either never came.
    MessagePopUp* openAsItLeaves(MessagePopUp* leaving, float after) {
        if (leaving == nullptr) {
            return nullptr;
        }
        leaving->hideInitiated();
        runSeconds(after);
        return open();
    }

    SampleScene& scene = openScene();
    SnapshotHandler* handler = nullptr;
    SnapshotPicture* picture = nullptr;
    SnapshotPanel* panel = nullptr;
    std::string events;
};

TEST_F(SnapshotPanelTest, APopUpFreezesTheMapAndTheLastOneToCloseFreesItsPicture) {
    MessagePopUp* first = open();
    ASSERT_TRUE(first);
    EXPECT_EQ(events, "freeze ");
    EXPECT_TRUE(panel->isSnapshotCreated());
    EXPECT_FALSE(handler->isCameraOn());
    EXPECT_TRUE(picture->hasPicture());

    // Another pop-up within the pause keeps the picture.
    MessagePopUp* second = openAsItLeaves(first, 0.1f);
    ASSERT_TRUE(second);
    runSeconds(0.5f);
    EXPECT_TRUE(panel->isSnapshotCreated());
    EXPECT_EQ(events, "freeze ");

    second->hideInitiated();
    runSeconds(1);
    EXPECT_EQ(events, "freeze thaw ");
    EXPECT_FALSE(panel->isSnapshotCreated());
    EXPECT_TRUE(handler->isCameraOn());
    EXPECT_FALSE(picture->hasPicture());
}

TEST_F(SnapshotPanelTest, ThePictureIsOneTextureOfWhatTheCameraDrewAndTheCameraDrawsNothingBehindIt) {
    const Rgba red = premultiplied({1, 0, 0, 1});
    const auto showsRed = [red](const DrawList& list) {
        return std::ranges::any_of(list.batches(), [red](const DrawList::Batch& batch) {
            return std::ranges::any_of(batch.vertices, [red](const Vertex& vertex) { return vertex.color == red; });
        });
    };
    DrawList live(stage().viewport());
    stage().draw(live);
    ASSERT_TRUE(showsRed(live));
    ASSERT_NE(open(), nullptr);

    const Texture* texture = picture->picture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), SnapshotHandler::textureSize(stage().viewport().pixelSize()));
    // Nothing has drawn it yet; the renderer does, when it is first shown.
    ASSERT_NE(texture->pendingPicture(), nullptr);
    ASSERT_EQ(texture->pendingPicture()->batches().size(), 1u);
    EXPECT_EQ(texture->pendingPicture()->batches()[0].bounds.center(), live.batches()[0].bounds.center());

    DrawList frozen(stage().viewport());
    stage().draw(frozen);
    const auto shown = std::ranges::find(frozen.batches(), texture, &DrawList::Batch::texture);
    ASSERT_NE(shown, frozen.batches().end());
    EXPECT_EQ(shown->vertices.size(), 4u);
    EXPECT_EQ(shown->bounds, stage().viewport().bounds());
    EXPECT_FALSE(showsRed(frozen)) << "the map is drawn behind its picture";
}

/// The same hub drawn by a renderer, with a page of its own on the map.
class SnapshotPanelPagesTest : public SnapshotPanelTest {
protected:
    SnapshotPanelPagesTest() {
        // Not opaque, so that the page has its half-sized level, as the map's do.
        Image({256, 256}, {128, 0, 0, 128}).savePng(tempDir() / "map.png");
        page = std::make_shared<Texture>(tempDir() / "map.png", glm::ivec2(256, 256));
        sprite = Sprite::whole(page);
        Node& ground = handler->node().addChild("ground");
        ground.setSize({100, 100});
        ground.add<SpriteWidget>().setSprite(&sprite);
        panel->signalOnThaw.add(nullptr, [this] { pageOnThaw = page->isResident(); });
    }

    /// Runs until the scene has gone, and says whether the map's page or its camera came back before it did.
    bool readsTheMapAgainUntilGone(const Handle<GameScene>& old, float seconds) {
        bool readAgain = false;
        EXPECT_TRUE(runUntil(
            [&] {
                readAgain = readAgain || page->isResident() || (old && handler->isCameraOn());
                return !old;
            },
            seconds));
        return readAgain;
    }

    void runFrame(float deltaTime) override {
        SnapshotPanelTest::runFrame(deltaTime);
        DrawList list(stage().viewport());
        stage().draw(list);
        renderer.present(list);
    }

    Window window{{.size = {64, 64}, .offscreen = true}};
    Renderer renderer{window};
    std::shared_ptr<Texture> page;
    Sprite sprite;
    bool pageOnThaw = false;
};

TEST_F(SnapshotPanelPagesTest, TheMapsPagesLeaveWhileItsPictureStandsInAndAreBackWhenItReturns) {
    runFrames(2);
    ASSERT_TRUE(page->isResident());
    MessagePopUp* note = open();
    ASSERT_TRUE(note);
    EXPECT_TRUE(panel->isSnapshotCreated());
    EXPECT_FALSE(page->isResident());

    note->hideInitiated();
    ASSERT_TRUE(runUntil([this] { return handler->isCameraOn(); }, 3));
    EXPECT_TRUE(pageOnThaw) << "the map's first frame reads its pages itself";
}

// The map's pages are read in as its pop-up leaves, for its first frame; another pop-up that comes meanwhile keeps the
// picture, and the pages go again.
TEST_F(SnapshotPanelPagesTest, APopUpThatComesAsTheLastOneLeavesLetsTheMapsPagesGoAgain) {
    runFrames(2);
    MessagePopUp* second = openAsItLeaves(open(), 0.25f);
    ASSERT_TRUE(second);
    runSeconds(2);
    EXPECT_TRUE(panel->isSnapshotCreated());
    EXPECT_FALSE(page->isResident());

    second->hideInitiated();
    ASSERT_TRUE(runUntil([this] { return handler->isCameraOn(); }, 3));
    EXPECT_TRUE(pageOnThaw);
}

// A pop-up closed as another scene comes: the map would be read again only to fade out beneath it.
TEST_F(SnapshotPanelPagesTest, AMapWhoseSceneIsReplacedStaysAPictureAndReadsNoPageAgain) {
    runFrames(2);
    MessagePopUp* note = open();
    ASSERT_TRUE(note);
    ASSERT_FALSE(page->isResident());
    const Handle<GameScene> old = &scene;
    LoadingTaskExecutor::execute(sampleTask());
    ASSERT_TRUE(runUntil([&old] { return GameScene::activeScene() != old.get(); }));
    note->hideInitiated();

    EXPECT_FALSE(readsTheMapAgainUntilGone(old, 3));
}

// Play starts the loading screen and then closes its pop-up. Where the loading screen has not come once the pop-up's
// exit has ended, as where it can't be opened and the level loads behind the hub, the map stays a picture all the same.
TEST_F(SnapshotPanelPagesTest, PlayPressedOverThePictureReadsNoPageOfTheMapAgain) {
    Templates::Instance().define("LoadingLevel", R"(<scene class="SampleScene"/>)");
    runFrames(2);
    MessagePopUp* play = open({.onButtonClick = [] {
        LoadingScene::executeLoadingTaskInteractive("play", LoadingStyle::LoadingLevel, sampleTask());
    }});
    ASSERT_TRUE(play && play->continueButton);
    ASSERT_FALSE(page->isResident());
    const Handle<GameScene> old = &scene;
    runSeconds(0.5f);
    tap(play->continueButton->node());

    EXPECT_FALSE(readsTheMapAgainUntilGone(old, 6));
    EXPECT_EQ(takeErrors("Scene of wrong type created"), 1);
    EXPECT_EQ(takeErrors("scene not loaded"), 1);
    EXPECT_EQ(takeErrors("Failed to open Loading Scene"), 1);
}

TEST(SnapshotHandlerTest, APictureIsAtMost1024PixelsOnItsLongerSide) {
    EXPECT_EQ(SnapshotHandler::textureSize({2048, 1536}), glm::ivec2(1024, 768));
    EXPECT_EQ(SnapshotHandler::textureSize({1280, 720}), glm::ivec2(1024, 576));
    EXPECT_EQ(SnapshotHandler::textureSize({720, 1280}), glm::ivec2(576, 1024));
    EXPECT_EQ(SnapshotHandler::textureSize({1000, 600}), glm::ivec2(1000, 600));
}

TEST_F(SnapshotPanelTest, AMapWhoseCameraGoesWhileThePictureComesInIsLeftAlone) {
    MessagePopUp::createPopUp(scene, "Note", {});
    ASSERT_TRUE(runUntil([this] { return picture->hasPicture(); }, 1));
    handler->node().destroy();
    runSeconds(0.5f);
    EXPECT_TRUE(panel->isSnapshotCreated());
}

TEST_F(SnapshotPanelTest, NothingFreezesWhileATaskScenePlays) {
    panel->isTaskScenePlaying = [] { return true; };
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(events, "");
    EXPECT_TRUE(handler->isCameraOn());
}

} // namespace
} // namespace zovav
