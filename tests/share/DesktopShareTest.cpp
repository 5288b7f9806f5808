/*
 * Drives the desktop share on real files in a temporary directory: a picture goes in, and the
 * tests read back the receipt, the copied files and the recorded clipboard. The fixture builds
 * services whose folder lookup and program launcher are lambdas, so launched command lines end up
 * in a vector instead of being run. The plain tests at the end cover the pieces beneath:
 * ClipboardKeeper and Process run real programs, while PicturesFolder::Choose is judged as a
 * function of its two inputs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Bytes.hpp"
#include "platform/log/Log.hpp"
#include "platform/share/ClipboardKeeper.hpp"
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
    // No test in this fixture moves the clock, so two shares in one test fall in the same second.
    // The image sits in its own data folder, apart from the pictures folders, so a receipt's
    // folder tells which of the two was used.
    void SetUp() override {
        Log::SetEchoToStderr(false);
        clock = std::make_shared<ManualUtcClock>(DateTime::FromCivil(2025, 3, 1, 9, 15, 0));
        Clock::Install(clock);
        image = temp.path() / "data" / "image.png";
        fs::create_directories(image.parent_path());
        // The escape \x89 ends at P, which is no hex digit. What follows is plain text, not a
        // decodable image; the tests compare bytes.
        WriteBytes(image, "\x89PNG picture of the sill");
    }
    // The installed clock and the log's echo setting outlive the fixture object, so both are
    // undone for the tests that run after.
    void TearDown() override {
        Clock::Install(nullptr);
        Log::SetEchoToStderr(true);
    }
    // The launcher captures this, so a service must not outlive the fixture. It reports success
    // without starting anything. No keeper is passed, which is the headless form that writes no
    // text file.
    DesktopShareService Service(fs::path pictures) {
        return DesktopShareService("madobe", clipboard, [pictures] { return pictures; },
                                   [this](const std::vector<std::string>& argv) {
                                       launched.push_back(argv);
                                       return true;
                                   });
    }

    TempDir temp;
    fs::path image;
    std::shared_ptr<ManualUtcClock> clock;
    // Shared with each service a test builds, so a test can read the text after a share and change
    // it between calls.
    std::shared_ptr<RecordedClipboard> clipboard = std::make_shared<RecordedClipboard>();
    std::vector<std::vector<std::string>> launched;
};

// The same image path is shared twice with new bytes in between. The first copy must keep its old
// bytes, which a link to the image would not.
TEST_F(DesktopShareTest, ThePictureLandsInTheMadobeFolderUnderADatedNameAndTheTextOnTheClipboard) {
    DesktopShareService service = Service(temp.path() / "Pictures");
    const ShareReceipt first = service.Share("サボテンの寄せ植え", "", image);
    ASSERT_TRUE(first.pictureSaved) << first.problem;
    EXPECT_EQ(first.folder, temp.path() / "Pictures" / "madobe");
    EXPECT_EQ(first.picture.parent_path(), first.folder);
    // The pattern fixes the shape alone, eight digits, a dash and six digits; which date and time
    // they spell is not compared.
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
    // The suffix goes before the extension: madobe-D-T.png is followed by madobe-D-T-2.png.
    EXPECT_EQ(second.picture.stem().string(), first.picture.stem().string() + "-2");
    EXPECT_EQ(ReadBytes(first.picture), "\x89PNG picture of the sill");
    EXPECT_EQ(ReadBytes(second.picture), "\x89PNG a newer picture");
    EXPECT_EQ(clipboard->Text(), "next https://example.org/x") << "a link follows the text";
}

// A desktop that does not answer where the pictures go never holds up the share: the picture
// goes to ~/Pictures meanwhile, and to the desktop's folder once it has answered.
TEST_F(DesktopShareTest, AHangingPicturesLookupNeverHoldsUpTheShare) {
    const char* savedHome = std::getenv("HOME");
    // Copied at once, because setenv may invalidate the pointer getenv returned. Later the pointer
    // is just tested for null.
    const std::string home = savedHome ? savedHome : "";
    // Has to come before the first share, or the fallback picture would land in the real
    // ~/Pictures.
    setenv("HOME", (temp.path() / "home").c_str(), 1);
    auto release = std::make_shared<std::promise<void>>();
    // A shared_future can be copied, so the lookup lambda that holds it can be copied too.
    std::shared_future<void> released = release->get_future().share();
    const fs::path answer = temp.path() / "Desktop pictures";
    DesktopShareService service("madobe", clipboard, [released, answer] {
        // The bound lets the lookup end by itself even if the promise is never fulfilled.
        released.wait_for(std::chrono::seconds(3));  // as a hanging xdg-user-dir, for a while
        return answer;
    });
    const ShareReceipt early = service.Share("はやい", "", image);
    EXPECT_TRUE(early.pictureSaved) << early.problem;
    EXPECT_EQ(early.folder, temp.path() / "home" / "Pictures" / "madobe") << "the share waited for the desktop";
    release->set_value();
    ShareReceipt later = service.Share("あとで", "", image);
    // Releasing the lookup and the service having its answer are two different moments. The share
    // is repeated until the folder changes, at most 40 times.
    for (int i = 0; i < 40 && later.folder != answer / "madobe"; ++i) later = service.Share("あとで", "", image);
    EXPECT_EQ(later.folder, answer / "madobe");
    // HOME belongs to the whole process. A variable that was unset is removed again, not left as
    // an empty string. The checks above are EXPECTs, so a failed one still reaches this restore.
    if (savedHome) {
        setenv("HOME", home.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

// A pictures disk that fills up during the copy leaves no empty or cut-off picture behind.
TEST_F(DesktopShareTest, AFullPicturesDiskLeavesNoPartOfAPicture) {
    // 64 KB against the child's limit of 4 KB: a sixteenth of the picture fits, so the copy fails
    // part way.
    WriteBytes(image, std::string(64 * 1024, 'p'));
    const fs::path pictures = temp.path() / "Pictures";
    // Made before the fork, so the listing at the end has a folder to read and the child's failure
    // comes from the file size, not from a missing folder.
    fs::create_directories(pictures / "madobe");
    // The size limit holds for a whole process, so it is set in a child and the test runner's own
    // files stay unlimited.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // files in this process cannot grow past 4 KB: the disk is full for it
        signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process, so the share gets the chance to react.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        DesktopShareService service = Service(pictures);
        const ShareReceipt receipt = service.Share("いっぱい", "", image);
        // _exit skips destructors and exit handlers, so the child neither runs further tests nor
        // tears down the fixture the parent still uses. Code 0 means the share reported that
        // nothing was saved, which is the wanted result.
        _exit(receipt.pictureSaved ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read, so that case fails here first.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the share said the picture was saved";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(pictures / "madobe")) left.push_back(entry.path().filename().string());
    // The streamed part is evaluated on failure alone, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(left.empty()) << left.front();
}

TEST_F(DesktopShareTest, WithoutAPicturesFolderThePictureStaysInTheDataFolderAndTheTextIsStillCopied) {
    WriteBytes(temp.path() / "occupied", "a file where the folder would go");
    // Two ways to have no folder: an empty path, and a path taken by a regular file, below which
    // no madobe folder can be created.
    for (const fs::path& pictures : {fs::path(), temp.path() / "occupied"}) {
        SCOPED_TRACE(pictures.string());
        DesktopShareService service = Service(pictures);
        const ShareReceipt r = service.Share("text", "", image);
        EXPECT_FALSE(r.pictureSaved);
        // On failure the receipt names the original image and its folder, so the caller still has
        // a picture to show.
        EXPECT_EQ(r.picture, image);
        EXPECT_EQ(r.folder, image.parent_path());
        EXPECT_FALSE(r.problem.empty());
        EXPECT_TRUE(r.textCopied);
    }
}

TEST_F(DesktopShareTest, OnlyAnExistingFolderNamedInFullIsOpenedAndThroughAnArgumentList) {
    DesktopShareService service = Service(temp.path() / "Pictures");
    const ShareReceipt r = service.Share("text", "", image);
    // The share above created a folder ending in this very path; it is refused because the path is
    // relative.
    EXPECT_FALSE(service.OpenFolder("Pictures/madobe"));
    EXPECT_FALSE(service.OpenFolder(temp.path() / "missing"));
    EXPECT_FALSE(service.OpenFolder(r.picture)) << "a file, not a folder";
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(service.OpenFolder(r.folder));
    ASSERT_EQ(launched.size(), 1u);
    // Program and folder are separate arguments, so no shell has to split or quote the path.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", r.folder.string()}));
}

// The window serves the clipboard and goes at quit: a keeper takes the text over then, and
// where the desktop has none the text is also written beside the picture, as the sheet says.
TEST_F(DesktopShareTest, TheSharedTextOutlivesTheWindow) {
    struct Case {
        const char* desktop;
        std::string wayland, x11;
        std::vector<std::string> keeper;  // the command handed the text at quit, empty for none
    };
    // The first case sets both displays and expects wl-copy, so Wayland goes before X11.
    const std::vector<Case> cases = {
        {"wayland", "wayland-0", ":0", {"/usr/bin/wl-copy"}},
        {"x11", "", ":0", {"/usr/bin/xclip", "-selection", "clipboard"}},
        {"no display", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        std::vector<std::pair<std::vector<std::string>, std::string>> kept;
        // The runner records what it is handed, the second lambda stands for the environment, and
        // the third finds each program under /usr/bin. They refer to kept and c, so the keeper may
        // not outlive this round.
        auto keeper = std::make_shared<ClipboardKeeper>(
            [&](const std::vector<std::string>& argv, const std::string& input) {
                kept.emplace_back(argv, input);
                return true;
            },
            [&](const std::string& name) { return name == "WAYLAND_DISPLAY" ? c.wayland : name == "DISPLAY" ? c.x11 : ""; },
            [](const std::string& program) { return "/usr/bin/" + program; });
        const fs::path pictures = temp.path() / c.desktop;
        DesktopShareService service("madobe", clipboard, [pictures] { return pictures; }, {}, keeper);
        const ShareReceipt receipt = service.Share("サボテンの寄せ植え", "", image);
        ASSERT_TRUE(receipt.pictureSaved && receipt.textCopied) << receipt.problem;
        // A text file is written exactly when no keeper command exists: with Wayland both sides
        // are true, with no display both are false.
        EXPECT_EQ(receipt.textFile.empty(), !c.keeper.empty());
        if (!receipt.textFile.empty()) {
            EXPECT_EQ(receipt.textFile.parent_path(), receipt.picture.parent_path());
            EXPECT_EQ(receipt.textFile.stem(), receipt.picture.stem());
            // The file ends with a newline that the clipboard text does not have.
            EXPECT_EQ(ReadBytes(receipt.textFile), "サボテンの寄せ植え\n");
        }
        EXPECT_TRUE(kept.empty()) << "nothing is handed over before the quit";
        service.Leaving();
        if (c.keeper.empty()) {
            EXPECT_TRUE(kept.empty());
        } else {
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(kept[0].first, c.keeper);
            EXPECT_EQ(kept[0].second, "サボテンの寄せ植え");
        }

        // something the player copied since is theirs: it is not replaced by the share text
        kept.clear();
        clipboard->SetText("the player's own");
        service.Leaving();
        EXPECT_TRUE(kept.empty());
        // The clipboard belongs to the fixture and is carried into the next case, so it is emptied
        // here.
        clipboard->SetText("");
    }
    // headless: no keeper at all, so no text file either
    DesktopShareService headless = Service(temp.path() / "headless");
    EXPECT_TRUE(headless.Share("x", "", image).textFile.empty());
}

TEST(ClipboardKeeperTest, TheTextReachesTheKeepersInputAsItIs) {
    const TempDir dir;
    const fs::path out = dir.path() / "kept";
    const std::string text = "サボテン $(id) `id` ; | \n二行目";
    // sh takes the argument after the script as $0, so the path is not parsed as shell code. The
    // file is read straight after the call, so true has to mean that the input was written out,
    // not just that the program started.
    ASSERT_TRUE(ClipboardKeeper::SpawnWithInput({"/bin/sh", "-c", "cat > \"$0\"", out.string()}, text));
    EXPECT_EQ(ReadBytes(out), text);
    EXPECT_FALSE(ClipboardKeeper::SpawnWithInput({"/no/such/keeper"}, text));
    // a keeper that ends without reading is a failure, not a SIGPIPE that stops the game
    EXPECT_FALSE(ClipboardKeeper::SpawnWithInput({"/bin/true"}, std::string(1 << 20, 'x')));
    EXPECT_FALSE(ClipboardKeeper::FindOnPath("sh").empty());
    EXPECT_EQ(ClipboardKeeper::FindOnPath("no-such-program-of-madobe"), "");
}

TEST(PicturesFolderTest, TheDesktopsAnswerIsTakenOnlyWhenItIsOnePlainAbsoluteFolder) {
    const fs::path home = "/home/hana";
    struct Case {
        // nullopt means there was no answer at all; an empty string means the answer was empty.
        std::optional<std::string> answer;
        fs::path expected;
    };
    // One trailing newline is dropped, so "/home/hana/Bilder\n" gives Bilder. An answer of two
    // lines or with a tab is refused whole, not cut at /tmp/a. Home counts as home with or without
    // a final slash.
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
    // The share test above passes this same empty path as having no pictures folder.
    EXPECT_EQ(PicturesFolder::Choose(std::nullopt, fs::path()), fs::path()) << "no home, no guess";
}

TEST(ProcessTest, ArgumentsReachTheProgramAsTheyAreWithNoShellInBetween) {
    const std::string tricky = "a b; echo no $(id) `id` > /tmp/x | cat";
    // printf with %s adds no newline, so the output can be compared byte for byte.
    EXPECT_EQ(Process::Capture({"printf", "%s", tricky}), tricky);
    EXPECT_EQ(Process::Capture({"no-such-program-of-madobe"}), std::nullopt);
    EXPECT_EQ(Process::Capture({"false"}), std::nullopt) << "a failed run gives no answer";
    EXPECT_EQ(Process::Capture({}), std::nullopt);
    EXPECT_TRUE(Process::Start({"true"}));
    // To return false here Start has to learn that the program could not be run, not just that a
    // process was created.
    EXPECT_FALSE(Process::Start({"no-such-program-of-madobe"}));
}

TEST(ProcessTest, AProgramThatDoesNotFinishIsStoppedAtItsTimeOut) {
    // There is no fixture here, so the log's echo is switched off and on by hand.
    Log::SetEchoToStderr(false);
    // Left alone, sleep would end with success after 30 seconds, so the missing answer comes from
    // the limit given as second argument.
    EXPECT_EQ(Process::Capture({"sleep", "30"}, 200), std::nullopt);
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace madobe
