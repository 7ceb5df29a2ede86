/*
 * Checks the blocks that put videos, text fields, web views and mini scenes on the screen. The
 * fixture holds ready-made creating blocks, which the tests combine with blocks that change the
 * view. Results are read from the shown views, from Lua expressions over the game's tables, or
 * from the fake web pages, which keep their log and state after being closed. Web pages get their
 * place on the screen when a frame is drawn, so tests draw one before reading it.
 */
#include <gmock/gmock.h>

#include "platform/media/video.h"
#include "platform/network/webView.h"
#include "platform/widgets/textInput.h"
#include "support/gameTest.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

class ViewBlocks : public GameTest {
protected:
    // The clip gets id 1 and lasts two seconds; id 2 has content that cannot be played.
    ViewBlocks() { hero.video("clip", fakeMedium(2)).video("broken", "noise"); }

    template <typename View>
    static Ref<View> only() {
        const auto views = shown<View>();
        if (views.size() != 1) throw std::runtime_error(std::to_string(views.size()) + " views are shown");
        return views[0];
    }

    static void placeNativeViews() {
        // The frame is 720 by 1280, which puts the game's origin at (360, 640) in the boxes that
        // pages receive.
        DrawList frame{.width = 720, .height = 1280};
        stage()->drawFrame(frame);
    }

    const Selector first = pick("globalVariable", 1), clip = pick("videos", 1);
    const Formula name = text("x");
    const BlockRecord video = block("createVideo", {clip, num(200), num(100), num(10), num(20)});
    const BlockRecord field = block("createTextField", {name, pick("onOrOff", "off"), num(200), num(50), first});
    const BlockRecord page = block("newWebView", {name, text("https://a"), num(10), num(20), num(200), num(100)});
    const BlockRecord mini = block("createMiniScene", {name});
    std::deque<FakeWebPage>& pages = testHost.media.webPages;
};

TEST_F(ViewBlocks, PlacingBlocksTakeGameCoordinatesAndCameraBlocksChooseTheGroup) {
    // Videos are found by their id in the hero's list, the other views by the name given in the
    // block.
    const std::string theVideo = "hero.listVideos[1]", theField = "scene.textFields.x", thePage = "scene.WebViews.x";
    const std::string theMini = "scene.miniScenes.x";
    const struct {
        Script blocks;
        std::string view;
        std::string expected;  // x, y downwards, and whether it moves with the camera
    } cases[] = {
        {{video, block("editPositionXVideo", {num(1), clip}), block("editPositionYVideo", {num(2), clip})},
         theVideo,
         "11 -22 true"},
        {{video, block("setPositionXVideo", {num(1), clip}), block("setPositionYVideo", {num(2), clip}),
          block("removeVideoToCamera", {clip})},
         theVideo,
         "1 -2 false"},
        {{video, block("setPositionVideo", {clip, num(3), num(4)}), block("removeVideoToCamera", {clip}),
          block("insertVideoToCamera", {clip})},
         theVideo,
         "3 -4 true"},
        {{field, block("setPositionTextField", {name, num(3), num(4)}), block("removeCameraTextField", {name})},
         theField,
         "3 -4 false"},
        {{field, block("editPositionTextField", {name, num(1), num(2)}), block("removeCameraTextField", {name}),
          block("insertCameraTextField", {name})},
         theField,
         "1 -2 true"},
        {{page}, thePage, "10 -20 true"},
        {{page, block("setWebViewX", {name, num(1)}), block("setWebViewY", {name, num(2)})}, thePage, "1 -2 true"},
        {{mini, block("setPositionMiniScene", {name, num(3), num(4)}), block("miniSceneInsertCamera", {name})},
         theMini,
         "3 -4 true"},
        {{mini, block("editPositionMiniScene", {name, num(1), num(2)}), block("miniSceneInsertCamera", {name}),
          block("miniSceneRemoveCamera", {name})},
         theMini,
         "1 -2 false"},
    };
    for (const auto& [blocks, view, expected] : cases) {
        run(blocks);
        // Game y points up and the view's y down, hence the changed sign: a video made at (10, 20)
        // and moved by (1, 2) reads "11 -22". Videos, fields and web views start in the camera
        // group, while a mini scene joins it through its own block.
        EXPECT_EQ(lua(view + ".x") + " " + lua(view + ".y") + " " + lua(view + ".parent == scene.cameraGroup"),
                  expected)
            << blocks.back().type;
    }
}

TEST_F(ViewBlocks, AVideoShowsPausesSeeksAndReportsItsPhases) {
    run({block("eventListenerVideo", {clip, first}), video, video, block("pauseVideo", {clip}),
         block("seekVideo", {clip, num(1.5)}), block("wait", {num(3)}), block("playVideo", {clip}),
         block("wait", {num(1)}), block("deleteVideo", {clip})})
        .wait(2900);
    // Paused before the seek, the video must still stand at 1.5 after almost three seconds.
    EXPECT_EQ(only<Video>()->time(), 1.5);
    // The video is 200 by 100 and centred on (10, 20), so its top right corner is (110, 70). The
    // sample lies ten units inside it, which checks both size and place.
    EXPECT_EQ(stage()->sampleColor(gamePoint(100, 60)), (Color{0, 1, 0}));
    EXPECT_EQ(variable(1), "ready");
    // Playing resumes at 3 seconds with half a second left, so the end comes at 3.5 and this wait
    // reaches 3.7. The video is deleted at 4.
    wait(800);
    EXPECT_EQ(variable(1), "ended");
    wait(500);
    EXPECT_TRUE(shown<Video>().empty());

    const Selector broken = pick("videos", 2);
    // Here the listener is added after the video, and the failure must still reach it.
    run({block("createVideo", {broken, num(9), num(9), num(0), num(0)}), block("eventListenerVideo", {broken, first})})
        .frames(1);
    EXPECT_EQ(variable(1), "failed");
}

TEST_F(ViewBlocks, AFieldsVariableFollowsTheKeysAndNotTheBlocks) {
    run({block("showVariable", {first, num(0), num(0)}), field, field, block("valueTextField", {name, text("абвгде")}),
         block("setSelectionTextField", {name, num(2), num(4)}),
         block("getSelectionTextField", {name, pick("globalVariable", 2)}), block("wait", {num(1)}),
         block("removeKeyboardToTextField", {name}), block("wait", {num(1)}), block("deleteTextField", {name}),
         block("setKeyboardToTextField", {name})});
    // Setting the text by a block leaves the variable alone; typing is what updates it.
    EXPECT_EQ(variable(1), "0");
    // The selection from 2 to 4 counts characters from one and includes both ends. These letters
    // take two bytes each in UTF-8, so counting bytes would give something else.
    EXPECT_EQ(variable(2), "бвг");
    type("1");
    // The typed key replaces the three selected letters.
    EXPECT_EQ(variable(1), "а1де");
    EXPECT_EQ(only<TextInput>()->text(), "а1де");
    EXPECT_TRUE(shows("а1де"));
    wait(1100);
    EXPECT_FALSE(testHost.hasKeyboardFocus());
    wait(1100);
    EXPECT_TRUE(shown<TextInput>().empty());
}

TEST_F(ViewBlocks, AFieldTakesItsLookFromTheBlocks) {
    run({field, block("setFontSizeTextField", {name, num(40)}),
         block("setTypeInputTextField", {name, pick("inputType", "no-emoji")}),
         block("setAlignTextField", {name, pick("alignText", "right")}),
         block("isSecureTextField", {name, pick("onOrOff", "on")}), block("placeholderTextField", {name, num(7)}),
         block("setColorTextField", {name, text("#FF0000")})});
    // The number 7 has to arrive as the text "7", and a field created with "off" keeps its
    // background.
    const TextInputLook look = only<TextInput>()->look();
    EXPECT_EQ(std::tie(look.fontSize, look.inputType, look.align, look.isSecure, look.placeholder, look.color,
                       look.hasBackground),
              std::tuple(40, InputType::noEmoji, Align::right, true, "7", Color{1, 0, 0}, true));
}

TEST_F(ViewBlocks, AWebViewObeysItsBlocksAndLoadsOnlyWebAddresses) {
    run({page, block("setLinkWebView", {name, text("file:///etc/passwd")}),
         block("setLinkWebView", {name, text("http://b")}), block("backWebView", {name}),
         block("forwardWebView", {name}), block("stopWebView", {name}), block("reloadWebView", {name}),
         block("setWebViewWidth", {name, num(300)}), block("setWebViewHeight", {name, num(400)}),
         block("wait", {num(1)}), block("deleteWebView", {name}), block("deleteWebView", {name}), addTo(1)});
    // The file address leaves no trace in the log, so the page never received it.
    EXPECT_THAT(pages.at(0).log, ElementsAre("https://a", "http://b", "back", "forward", "stop", "reload"));
    placeNativeViews();
    // The centre stays at (360 + 10, 640 - 20) = (370, 620) when the size changes. Half of 300 and
    // of 400 on either side give 220 to 520 across and 420 to 820 down.
    EXPECT_EQ(pages[0].placement.value().box, (Box{220, 420, 520, 820}));
    wait(1100);
    EXPECT_FALSE(pages[0].isOpen);
    // The second deletion finds no view, yet the script goes on to the addition.
    EXPECT_EQ(variable(1), "1");
}

TEST_F(ViewBlocks, WebViewsInALoopAreBoundedAndEndWithTheGame) {
    run(Script(40, page));
    // Forty blocks with the same name open sixteen pages; the rest are refused.
    EXPECT_EQ(pages.size(), 16u);
    EXPECT_TRUE(displayObject("scene.WebViews.x")) << "a refused view leaves the id to the last one";
    leave();
    EXPECT_EQ(std::ranges::count(pages, true, &FakeWebPage::isOpen), 0);
}

TEST_F(ViewBlocks, ViewsLeaveTheScreenWithTheirSceneAndComeBackWithIt) {
    const auto other = project.scene("Other");
    other.background().script({block("start"), block("wait", {num(1)}),
                               block("continueScene", {pick("scenes", project.firstScene.entry.id)})});
    play({block("start"), video, field, page, block("touchScreen"),
          block("continueScene", {pick("scenes", other.entry.id)})})
        .frames(1);
    // Counts one for each view on the screen. The frame has to be drawn first, since a page's
    // placement changes only with drawing.
    const auto onScreen = [&] {
        placeNativeViews();
        return shown<Video>().size() + shown<TextInput>().size() + pages.at(0).placement.has_value();
    };
    EXPECT_EQ(onScreen(), 3u);
    tap(gamePoint(0, 400));
    EXPECT_EQ(onScreen(), 0u);
    // The other scene's script returns to the first one after a second, without creating the views
    // again.
    wait(1000);
    EXPECT_EQ(onScreen(), 3u);
}

TEST_F(ViewBlocks, AMiniSceneCarriesWhatItHoldsAndTakesItAlongWhenDeleted) {
    run({mini, video, page, block("setPositionX", {num(10)}), block("miniSceneInsert", {name}),
         block("insertVideoToMiniScene", {clip, name}), block("insertWebInMiniScene", {name, name}),
         block("setPositionMiniScene", {name, num(100), num(0)}), block("setSizeMiniScene", {name, num(200)}),
         block("editSizeMiniScene", {name, num(-50)}), block("setRotationMiniScene", {name, num(60)}),
         block("editRotationMiniScene", {name, num(30)}), block("setAlphaMiniScene", {name, num(25)}),
         block("editAlphaMiniScene", {name, num(25)}), block("miniSceneHide", {name}), block("wait", {num(1)}),
         block("miniSceneShow", {name}), block("wait", {num(1)}), block("deleteMiniScene", {name})});
    // Taken before the deletion, so that the object can still be asked afterwards whether it was
    // removed.
    const auto held = displayObject();
    // The hero sits 10 to the right inside the mini scene. The size of 200 - 50 = 150 percent
    // makes that 15, and 60 + 30 = 90 degrees clockwise turns it downwards, so from (100, 0) it
    // lands on (100, -15).
    const Point offset = held->boundsOnStage().centre() - gamePoint(100, -15);
    EXPECT_NEAR(std::hypot(offset.x, offset.y), 0, 0.001);
    // 25 + 25 percent gives 0.5, and the three children are the hero, the video and the web view.
    EXPECT_EQ(lua("hero.group.alpha .. ' ' .. hero.group.childCount"), "0.5 3");
    EXPECT_FALSE(held->isShown());
    wait(1100);
    EXPECT_TRUE(held->isShown());
    wait(1100);
    EXPECT_TRUE(held->isRemoved());
    EXPECT_FALSE(pages.at(0).isOpen);
}

TEST_F(ViewBlocks, AnyValueNamesAMiniSceneAndNoneCanHoldItself) {
    const auto nest = [](const Formula& outer, const Formula& inner) {
        return block("miniSceneInsertMiniScene", {outer, inner});
    };
    // The number 1 goes into "x" first. Putting "x" into 1 would then close a circle, and "x" into
    // itself would too, so both must be refused without ending the script.
    run({mini, block("createMiniScene", {num(1)}), nest(name, num(1)), nest(num(1), name), nest(name, name), addTo(1),
         block("miniSceneHide", {text("1")}), addTo(1)});
    EXPECT_EQ(lua("scene.miniScenes[1].parent == scene.miniScenes.x"), "true");
    // Still outside the camera group where it was created, so neither refused block moved it.
    EXPECT_EQ(lua("scene.miniScenes.x.parent == scene.notCameraGroup"), "true");
    // The number 1 and the text "1" are different names, so the hiding block finds nothing and the
    // second addition is not reached.
    EXPECT_EQ(variable(1), "1") << "hiding a mini scene that is not there ends the script";
}

}  // namespace
}  // namespace brimlake
