/*
 * Loads pictures from a local server into sprite widgets and checks what is shown, when a download
 * is shared or repeated, and what is refused. Each picture has its own width, so a widget's width
 * tells which one it shows, and 0 means none. Requests counted by the server tell a new download
 * from a picture still in memory.
 */
#include "services/pictures/WebSprite.h"
#include "framework/network/NetworkRequest.h"
#include "platform/media/Image.h"
#include "sandbox/server/DevServer.h"
#include "stage/StageFixture.h"
#include "stage/draw/Sprite.h"
#include "stage/widgets/SpriteWidget.h"

#include <fstream>

namespace zovav {
namespace {

class WebSpriteTest : public StageFixture {
protected:
    /// The address of a picture that can be told by its width.
    std::string serve(int width) {
        // The one file is overwritten by each call; the server is given the bytes, so earlier
        // pictures stay available.
        Image({width, 2}).savePng(file());
        std::ifstream bytes(file(), std::ios::binary);
        return server.serveFile(std::to_string(width), {std::istreambuf_iterator<char>(bytes), {}});
    }

    SpriteWidget& request(const std::string& url) {
        auto& picture = Stage::Instance().root().addChild().add<SpriteWidget>();
        picture.node().add<WebSprite>().setSpriteUrl(url);
        return picture;
    }

    void finishDownloads() {
        ASSERT_TRUE(runUntil([] { return NetworkRequest::activeCount() == 0; }));
        // With the requests over, some frames are still needed for the pictures to reach their
        // widgets.
        runSeconds(0.5f);
    }

    std::filesystem::path file() const { return tempDir() / "picture.png"; }
    size_t downloads() const { return server.received().size(); }
    static float widthOf(const SpriteWidget& picture) { return picture.sprite() ? picture.sprite()->size.x : 0; }

    DevServer server{{}};
};

TEST_F(WebSpriteTest, WidgetsShareADownloadWhichIsKeptForFiveSecondsUnlessPreloaded) {
    const std::string url = serve(7);
    const std::string preloaded = serve(8);
    WebSprite::preloadImage(preloaded);
    SpriteWidget& first = request(url);
    // Destroying one of the waiting widgets must not call off the download that the others share.
    request(url).node().destroy();
    SpriteWidget& last = request(url);
    finishDownloads();
    EXPECT_EQ(widthOf(last), 7);
    runSeconds(3);
    // Shown at once, without a download, as the picture is about 3.5 seconds old.
    EXPECT_EQ(widthOf(request(url)), 7);
    EXPECT_EQ(downloads(), 2u);

    runSeconds(2);
    EXPECT_EQ(widthOf(first), 7);
    EXPECT_EQ(widthOf(request(preloaded)), 8);
    // Over 5 seconds have passed since the download. Neither the request made in between nor
    // `first`, which still shows the picture, has kept it for newcomers.
    EXPECT_EQ(widthOf(request(url)), 0);
    finishDownloads();
    EXPECT_EQ(downloads(), 3u);
}

TEST_F(WebSpriteTest, ALateDownloadDoesNotReplaceWhatWasAskedForSince) {
    const std::string ready = serve(5);
    WebSprite::preloadImage(ready);
    finishDownloads();
    SpriteWidget& changed = request(serve(6));
    SpriteWidget& calledOff = request(serve(6));
    // `ready` is in memory and appears while the 6 is still under way; the 6 must then be ignored
    // when it arrives.
    WebSprite::showPhoto(changed, ready, false);
    WebSprite::showPhoto(calledOff, "", false);
    finishDownloads();
    EXPECT_EQ(widthOf(changed), 5);
    EXPECT_EQ(widthOf(calledOff), 0);
}

TEST_F(WebSpriteTest, ABadPictureChangesNothingAndIsTriedAgain) {
    const std::string huge = serve(3000);
    const std::string damaged = server.serveFile("9", "\x89PNG and then nonsense");
    serve(4);
    for (const std::string& url : {huge, damaged, damaged + "-missing", "file://" + file().string()}) {
        SpriteWidget& picture = request(url);
        finishDownloads();
        EXPECT_EQ(widthOf(picture), 0) << url;
    }
    // The name "9" served damaged bytes before; it now has a good picture, which shows that the
    // failure was not remembered.
    SpriteWidget& picture = request(serve(9));
    finishDownloads();
    EXPECT_EQ(widthOf(picture), 9);
}

} // namespace
} // namespace zovav
