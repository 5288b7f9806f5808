#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Bytes.hpp"
#include "platform/log/Log.hpp"
#include "platform/share/DesktopShareService.hpp"
#include "platform/share/PicturesFolder.hpp"
#include "platform/share/Process.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "support/TempDir.hpp"

namespace madobe {
namespace {

namespace fs = std::filesystem;

class DesktopShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9, 15, 0));
        Clock::Install(clock);
        image = temp.path() / "data" / "image.png";
        fs::create_directories(image.parent_path());
        WriteBytes(image, "\x89PNG picture of the sill");
    }
    void TearDown() override {
        Clock::Install(nullptr);
        Log::SetEchoToStderr(true);
    }
    DesktopShareService Service(fs::path pictures) {
        return DesktopShareService(clipboard, [pictures] { return pictures; },
                                   [this](const std::vector<std::string>& argv) {
                                       launched.push_back(argv);
                                       return true;
                                   });
    }

    TempDir temp;
    fs::path image;
    std::shared_ptr<ManualUtcClock> clock;
    std::shared_ptr<RecordedClipboard> clipboard = std::make_shared<RecordedClipboard>();
    std::vector<std::vector<std::string>> launched;
};

TEST_F(DesktopShareTest, ThePictureLandsInTheMadobeFolderUnderADatedNameAndTheTextOnTheClipboard) {
    DesktopShareService service = Service(temp.path() / "Pictures");
    const ShareReceipt first = service.Share("サボテンの寄せ植え", "", image);
    ASSERT_TRUE(first.pictureSaved) << first.problem;
    EXPECT_EQ(first.folder, temp.path() / "Pictures" / "madobe");
    EXPECT_EQ(first.picture.parent_path(), first.folder);
    EXPECT_TRUE(std::regex_match(first.picture.filename().string(), std::regex(R"(madobe-\d{8}-\d{6}\.png)")))
        << first.picture;
    EXPECT_EQ(ReadBytes(first.picture), ReadBytes(image));
    EXPECT_TRUE(first.textCopied);
    EXPECT_EQ(clipboard->Text(), "サボテンの寄せ植え");
    EXPECT_TRUE(first.problem.empty());

    // a second share within the same second keeps the first picture
    WriteBytes(image, "\x89PNG a newer picture");
    const ShareReceipt second = service.Share("next", "https://example.org/x", image);
    ASSERT_TRUE(second.pictureSaved);
    EXPECT_NE(second.picture, first.picture);
    EXPECT_EQ(second.picture.stem().string(), first.picture.stem().string() + "-2");
    EXPECT_EQ(ReadBytes(first.picture), "\x89PNG picture of the sill");
    EXPECT_EQ(ReadBytes(second.picture), "\x89PNG a newer picture");
    EXPECT_EQ(clipboard->Text(), "next https://example.org/x") << "a link follows the text";
}

TEST_F(DesktopShareTest, WithoutAPicturesFolderThePictureStaysInTheDataFolderAndTheTextIsStillCopied) {
    WriteBytes(temp.path() / "occupied", "a file where the folder would go");
    for (const fs::path& pictures : {fs::path(), temp.path() / "occupied"}) {
        SCOPED_TRACE(pictures.string());
        DesktopShareService service = Service(pictures);
        const ShareReceipt r = service.Share("text", "", image);
        EXPECT_FALSE(r.pictureSaved);
        EXPECT_EQ(r.picture, image);
        EXPECT_EQ(r.folder, image.parent_path());
        EXPECT_FALSE(r.problem.empty());
        EXPECT_TRUE(r.textCopied);
    }
}

TEST_F(DesktopShareTest, OnlyAnExistingFolderNamedInFullIsOpenedAndThroughAnArgumentList) {
    DesktopShareService service = Service(temp.path() / "Pictures");
    const ShareReceipt r = service.Share("text", "", image);
    EXPECT_FALSE(service.OpenFolder("Pictures/madobe"));
    EXPECT_FALSE(service.OpenFolder(temp.path() / "missing"));
    EXPECT_FALSE(service.OpenFolder(r.picture)) << "a file, not a folder";
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(service.OpenFolder(r.folder));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", r.folder.string()}));
}

TEST(PicturesFolderTest, TheDesktopsAnswerIsTakenOnlyWhenItIsOnePlainAbsoluteFolder) {
    const fs::path home = "/home/hana";
    struct Case {
        std::optional<std::string> answer;
        fs::path expected;
    };
    const Case cases[] = {
        {"/home/hana/Bilder\n", "/home/hana/Bilder"},
        {"/data/写真", "/data/写真"},
        {"/home/hana\n", "/home/hana/Pictures"},   // no pictures folder set: it answers home
        {"/home/hana/\n", "/home/hana/Pictures"},
        {std::nullopt, "/home/hana/Pictures"},     // not installed, or it failed
        {"", "/home/hana/Pictures"},
        {"Pictures\n", "/home/hana/Pictures"},     // not absolute
        {"/tmp/a\n/tmp/b\n", "/home/hana/Pictures"},
        {"/tmp/a\tb", "/home/hana/Pictures"},
        {"/\n", "/home/hana/Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(no answer)"));
        EXPECT_EQ(PicturesFolder::Choose(c.answer, home), c.expected);
    }
    EXPECT_EQ(PicturesFolder::Choose(std::nullopt, fs::path()), fs::path()) << "no home, no guess";
}

TEST(ProcessTest, ArgumentsReachTheProgramAsTheyAreWithNoShellInBetween) {
    const std::string tricky = "a b; echo no $(id) `id` > /tmp/x | cat";
    EXPECT_EQ(Process::Capture({"printf", "%s", tricky}), tricky);
    EXPECT_EQ(Process::Capture({"no-such-program-of-madobe"}), std::nullopt);
    EXPECT_EQ(Process::Capture({"false"}), std::nullopt) << "a failed run gives no answer";
    EXPECT_EQ(Process::Capture({}), std::nullopt);
    EXPECT_TRUE(Process::Start({"true"}));
    EXPECT_FALSE(Process::Start({"no-such-program-of-madobe"}));
}

TEST(ProcessTest, AProgramThatDoesNotFinishIsStoppedAtItsTimeOut) {
    Log::SetEchoToStderr(false);
    EXPECT_EQ(Process::Capture({"sleep", "30"}, 200), std::nullopt);
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace madobe
