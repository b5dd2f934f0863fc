// Background pictures of the common sizes: a picture of any size within the
// decoding bound shows its top-left 640 x 252 in the keyboard area, and one
// beyond the bound is refused from its header, before its pixels are read.
#include "app/command_ids.h"
#include "dib_fixtures.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/user_list_in_place.h"
#include "doubles/work_directory.h"
#include "keyboard/background.h"
#include "keyboard/dib.h"
#include "keyboard/picture_file.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Every pixel its own colour, from its place: red and green the column, blue the row.
Colour placeCode(int x, int y) { return Colour{uint8_t(x % 256), uint8_t(x / 256 * 40), uint8_t(y % 256)}; }

Bytes codedPicture(int width, int height, int bits)
{
    DibFixture f;
    f.width = width, f.height = height, f.bits = bits;
    if (bits == 8) {  // a colour per column group, so that the palette tells columns apart
        for (int i = 0; i < 256; ++i)
            f.palette.push_back(Colour{uint8_t(i), uint8_t(255 - i), 99});
        f.pixel = [](int x, int) { return uint32_t(x / 4 % 256); };
    } else {
        f.pixel = [](int x, int y) {
            Colour c = placeCode(x, y);
            return uint32_t(c.red << 16 | c.green << 8 | c.blue);
        };
    }
    return MakeBmpFile(MakeDib(f), 40);
}

Colour expected(int bits, int x, int y)
{
    return bits == 8 ? Colour{uint8_t(x / 4 % 256), uint8_t(255 - x / 4 % 256), 99} : placeCode(x, y);
}

// Points of the picture's top 640 x 252 that nothing is drawn over: right of
// the button panel, between the SHIFT icons, above the status boxes.
std::vector<std::pair<int, int>> probes()
{
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < 200; y += 13)
        for (int x = y < 155 ? 90 : 120; x < (y < 155 ? 640 : 560); x += 37)
            out.emplace_back(x, y);
    out.emplace_back(639, 0), out.emplace_back(639, 150);
    return out;
}

class BackgroundPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.startUp();
        game.createWindow();
        game.onPaint({0, 0, 640, 450});
        fp.prompts.messages.clear();
    }
    void load(const std::string& path)
    {
        fp.prompts.files.push_back(path);
        game.onCommand(Cmd::LoadBackground);
    }

    ScopedWorkDirectory dir;
    UserListInPlace users;
    FakePlatform fp;
    Game game{fp.platform};
};

TEST_F(BackgroundPicturesTest, CommonSizesShowTheirTopLeftPart)
{
    struct Case {
        int width, height, bits;
    };
    const Case cases[] = {{640, 480, 24}, {800, 600, 8}, {1024, 768, 24}, {1024, 768, 8}, {640, 252, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.bits));
        const std::string name = "picture" + std::to_string(c.width) + "x" + std::to_string(c.bits) + ".bmp";
        ScopedWorkDirectory::write(name, codedPicture(c.width, c.height, c.bits));
        load(name);
        EXPECT_TRUE(fp.prompts.messages.empty());
        EXPECT_EQ(game.background().customBackgroundActive, 1);
        EXPECT_EQ(SlotString(game.settings.defaultBackgroundPath), name);
        for (const Canvas* field : {&game.playField, &fp.window.surface})
            for (auto [x, y] : probes())
                ASSERT_EQ(field->pixel(x, 198 + y), expected(c.bits, x, y)) << x << ", " << y;
        // Only the part shown is kept.
        EXPECT_EQ(DibWidth(game.background().customBackgroundDib), 640);
        EXPECT_EQ(DibHeight(game.background().customBackgroundDib), 252);
    }
}

TEST_F(BackgroundPicturesTest, ASmallPictureLeavesTheRestOfTheKeyboardAreaToTheDefaultPicture)
{
    Canvas plain(640, 450);
    game.background().paintDefaultPicture(plain);
    ScopedWorkDirectory::write("small.bmp", codedPicture(320, 100, 24));
    load("small.bmp");
    EXPECT_TRUE(fp.prompts.messages.empty());
    EXPECT_EQ(game.playField.pixel(300, 198 + 99), placeCode(300, 99));
    EXPECT_EQ(game.playField.pixel(330, 198 + 50), plain.pixel(330, 198 + 50));
    EXPECT_EQ(game.playField.pixel(300, 198 + 150), plain.pixel(300, 198 + 150));
}

TEST_F(BackgroundPicturesTest, TheDefaultPictureOfCommonSizeComesBackAfterARestart)
{
    ScopedWorkDirectory::write("wide.bmp", codedPicture(1024, 768, 24));
    game.onCommand(Cmd::BackgroundAsDefault);
    load("wide.bmp");
    FakePlatform again;
    Game restarted(again.platform);
    restarted.startUp();
    restarted.createWindow();
    restarted.onPaint({0, 0, 640, 450});
    EXPECT_EQ(restarted.background().customBackgroundActive, 1);
    for (auto [x, y] : probes())
        ASSERT_EQ(restarted.playField.pixel(x, 198 + y), placeCode(x, y)) << x << ", " << y;
}

// 16384 x 8192 at 24 bits claims 384 MiB of pixels; the file holds them (as a
// hole), so only the header can refuse it. The file is opened once: for the header.
TEST_F(BackgroundPicturesTest, AHeaderBeyondTheBoundIsRefusedBeforeThePixelsAreRead)
{
    DibFixture f;
    f.width = 1, f.height = 1, f.bits = 24;
    PackedDib dib = MakeDib(f);
    ByteWriter header(std::move(dib.bytes));
    header.i32(4, 16384);
    header.i32(8, 8192);
    const Bytes head = MakeBmpFile(PackedDib{header.take()}, 40);
    ScopedWorkDirectory::write("huge.bmp", head);
    const uintmax_t claimed = 14 + 40 + uintmax_t(16384) * 3 * 8192;
    std::filesystem::resize_file("huge.bmp", claimed);
    int opens = 0;
    fp.files.beforeOpen = [&opens](const std::string& path) { opens += path.find("huge.bmp") != std::string::npos; };

    load("huge.bmp");
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{"Pimwick can not show \"huge.bmp\": the picture is too "
                                                            "large (more than 64 million pixels)."});
    EXPECT_EQ(game.background().customBackgroundActive, 0);
    EXPECT_EQ(SlotString(game.settings.defaultBackgroundPath), "");

    // The reader itself: the fault, no block, one open.
    opens = 0;
    Files& files = fp.files;
    PictureFile refused = ReadPictureFile(files, "huge.bmp", {640, 252});
    EXPECT_EQ(refused.fault, PictureFault::TooLarge);
    EXPECT_TRUE(refused.dib.empty());
    EXPECT_EQ(opens, 1);
}

TEST_F(BackgroundPicturesTest, AFileThatIsNoPictureIsStillCalledSo)
{
    const Bytes good = codedPicture(640, 480, 24);
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"not BM", Bytes(good.begin() + 2, good.end())},
        {"header cut", Bytes(good.begin(), good.begin() + 30)},
        {"pixels cut", Bytes(good.begin(), good.end() - 4000)},
        {"no width", [&] { Bytes b = good; b[18] = b[19] = 0; return b; }()},
    };
    for (const Case& c : cases) {
        ScopedWorkDirectory::write("broken.bmp", c.file);
        fp.prompts.messages.clear();
        load("broken.bmp");
        EXPECT_EQ(fp.prompts.messages, std::vector<std::string>{"Pimwick can not show \"broken.bmp\": it is not a "
                                                                "picture it can read."})
            << c.name;
        EXPECT_EQ(game.background().customBackgroundActive, 0) << c.name;
    }
}
}  // namespace
