/*
 * Checks how size markup is cut into runs of text that each carry a font size. The first test
 * hands ParseRich a markup string and a default size of 40, and the second goes through a Text
 * label, which supplies its own default size and can turn the markup off. Both pass the resulting
 * runs through Show, so a whole list of runs is compared as one string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {
namespace {

// Brackets each run separately so that run boundaries are compared too: neighbours left unmerged
// would print [30:a][30:b], while the table expects [30:ab].
std::string Show(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) out += "[" + std::to_string(r.size) + ":" + r.text + "]";
    return out;
}

TEST(RichTextTest, ParsesSizeMarkupAndShowsEverythingElseLiterally) {
    struct Case {
        const char* markup;
        const char* expected;
    };
    // Sizes nest, and a closing tag brings back the size around it: in the a to e case, d is 30
    // again after c at 20, and e is back at 40.
    const Case cases[] = {
        {"", ""},
        {"12 コ", "[40:12 コ]"},
        {"1,234<size=30> 円</size>", "[40:1,234][30: 円]"},
        {"<size=50>円</size>", "[50:円]"},
        {"a<size=30>b<size=20>c</size>d</size>e", "[40:a][30:b][20:c][30:d][40:e]"},
        {"<size=30></size>x", "[40:x]"},
        {"<size=30>a</size><size=30>b</size>", "[30:ab]"},
        // unclosed, unopened and mismatched tags are text
        {"a<size=30>b", "[40:a<size=30>b]"},
        {"a</size>b", "[40:a</size>b]"},
        {"<size=30>a<size=50>b</size>", "[40:<size=30>a][50:b]"},
        // a size that is not a positive whole number leaves the tag as text
        {"<size=abc>x</size>", "[40:<size=abc>x</size>]"},
        {"<size=>x</size>", "[40:<size=>x</size>]"},
        {"<size=-5>x</size>", "[40:<size=-5>x</size>]"},
        {"<size=0>x</size>", "[40:<size=0>x</size>]"},
        {"<size=3.5>x</size>", "[40:<size=3.5>x</size>]"},
        {"<size= 30>x</size>", "[40:<size= 30>x</size>]"},
        {"<size=99999999999>x</size>", "[40:<size=99999999999>x</size>]"},
        {"<size=30", "[40:<size=30]"},
        // other tags and lone brackets
        {"<b>太字</b>", "[40:<b>太字</b>]"},
        {"a < b <3 >", "[40:a < b <3 >]"},
        {"<<size=30>x</size>", "[40:<][30:x]"},
        {"<SIZE=30>x</SIZE>", "[40:<SIZE=30>x</SIZE>]"},
        // newlines stay inside the runs
        {"a\n<size=30>b\nc</size>", "[40:a\n][30:b\nc]"},
        {"サボテンが枯れた…\n<size=30>『あげすぎ』</size>です",
         "[40:サボテンが枯れた…\n][30:『あげすぎ』][40:です]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(Show(ParseRich(c.markup, 40)), c.expected);
    }
}

TEST(RichTextTest, LabelRunsUseItsFontSizeAndHonourRichTextOff) {
    Text label;
    label.text = "7<size=30> コ</size>";
    label.fontSize = 60;
    EXPECT_EQ(Show(label.Runs()), "[60:7][30: コ]");
    label.richText = false;
    EXPECT_EQ(Show(label.Runs()), "[60:7<size=30> コ</size>]");
}

}  // namespace
}  // namespace madobe
