/*
 * Looks up, adds and loads sprites in the shared library and draws some of them to see that their
 * pictures are right. Lookups that fail give a null pointer, while a faulty file is reported as an
 * error and loading goes on. Sprites keep their address when their picture changes, so a sketch
 * that holds one shows the new picture.
 */
#include "tests/engine/render/stage.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

using SpriteLibraryTest = Stage;

TEST_F(SpriteLibraryTest, FindsByNameAndAtlas) {
    SpriteLibrary& library = SpriteLibrary::main();
    EXPECT_EQ(library.Find("test", "frame"), &Art("frame"));
    EXPECT_EQ(library.Find("icons", "frame"), nullptr);
    EXPECT_EQ(library.Find("nothing"), nullptr);
}

TEST_F(SpriteLibraryTest, FlagsComeFromTheirPackageAndOnlyFromThere) {
    const Sprite* japan = SpriteLibrary::main().FindFlag("JP");
    ASSERT_NE(japan, nullptr);
    EXPECT_EQ(japan->size, Vec2(320, 240));
    Show([&](const Painter& painter) { painter.DrawSprite(*japan, {{-40, -30}, {40, 30}}); });
    EXPECT_GT(RedOf(At(0, 0)), GreenOf(At(0, 0)) + 100);
    // A code is not a path: "./jp" is refused although "JP" names a flag that exists.
    for (const char* code : {"", "qq", "./jp", ".."})
        EXPECT_EQ(SpriteLibrary::main().FindFlag(code), nullptr) << code;
}

TEST_F(SpriteLibraryTest, ADownloadedPictureReplacesItsForerunnerAndRubbishIsRefused) {
    const auto download = [&](std::uint32_t color) {
        Pixmap(8, 4, color).SavePng(folder.path() / "news.png");
        return SpriteLibrary::main().AddPicture("news", *ReadFile(folder.path() / "news.png"));
    };
    const Sprite* news = download(kRed);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->size, Vec2(8, 4));
    Show([&](const Painter& painter) { painter.DrawSprite(*news, {{-20, -10}, {20, 10}}); });
    EXPECT_EQ(Count(kRed), 800);
    // The second download returns the same sprite, and the sketch already shown turns blue without
    // being made again.
    EXPECT_EQ(download(kBlue), news);
    EXPECT_EQ(Count(kBlue), 800);

    // Forty bytes hold a PNG's signature and its header with the size, but not the pixels, so
    // reading the header is not enough to accept it.
    const std::string cut_short = ReadFile(folder.path() / "news.png")->substr(0, 40);
    for (const std::string& bytes : {std::string(), std::string("<svg width='9' height='9'/>"), cut_short}) {
        EXPECT_EQ(SpriteLibrary::main().AddPicture("bad", bytes), nullptr);
    }
}

TEST_F(SpriteLibraryTest, CaptionsPutAPhraseOnADrawingInEachLanguage) {
    WriteFile(folder.path() / "captions/signs.xml", R"(<templates>
        <template name="sign_{language}">
          <caption drawing="frame" size="80 60" languages="English Korean">
            <text phrase="go" color="#00ff00" font-size="40"/>
          </caption>
        </template>
        <template name="broken"><caption drawing="nothing"/></template>
      </templates>)");
    {
        // The broken template must be reported under its file's name, yet the signs beside it
        // still load.
        const ExpectErrors errors("signs.xml");
        SpriteLibrary::main().Load(folder.path());
    }
    const Sprite* sign = &Art("sign_English");
    Show([&](const Painter& painter) { painter.DrawSprite(*sign, sign->Bounds()); });
    EXPECT_EQ(Count(kGreen), 0);

    // Set after loading, the source must still reach the signs, whose pictures are then made anew
    // with their words.
    SpriteLibrary::main().SetPhraseSource([](const std::string& key, const std::string& language) {
        return language == "Korean" ? "가" : key;
    });
    const long english = Count(kGreen);
    EXPECT_GT(english, 100);
    EXPECT_EQ(At(-38, 0), kRed);
    // The sketch captured the pointer by reference, so it now draws the other language's sign.
    sign = &Art("sign_Korean");
    EXPECT_GT(Count(kGreen), 50);
    EXPECT_NE(Count(kGreen), english);
}

}  // namespace
}  // namespace ember
