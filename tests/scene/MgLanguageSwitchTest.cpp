#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/MgGameContext.h"
#include "platform/MgCatalogue.h"
#include "scene/MgTableScene.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiTitle.h"

// The language chosen in the menu applies at once: the table switched mid-game draws, pixel for
// pixel, what a table built in that language draws, and switched back it is the Korean table
// again. Nothing is rebuilt and no engine call is made for it.
namespace {

using Languages = MgCatalogue::Languages;

struct Screen {
    const char* name;
    int width, height;
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.name;
}

struct Pictures {
    std::vector<std::uint8_t> menu;
    std::vector<std::uint8_t> table;
};

class LanguageSwitch : public ::testing::TestWithParam<Screen> {
protected:
    ~LanguageSwitch() override { MgCatalogue::Choose(Languages::Korean); }

    // The first turn of a seeded game, built in `built`; the menu opened, switched through
    // `switches` (each a click on its row), pictured open, closed, pictured again.
    static Pictures play(Languages built, const std::vector<Languages>& switches,
                         const std::string& shots) {
        EXPECT_TRUE(MgCatalogue::Choose(built));
        MgViewHarness::Options o;
        o.width = GetParam().width;
        o.height = GetParam().height;
        MgViewHarness h(o);
        const auto views = MgTableRig::Build(h);
        h.RunFor(0.5);
        views.title->OnClick();
        EXPECT_TRUE(
            h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
        h.RunFor(1.0);
        MgUiMenu& menu = *views.menu.menu;
        menu.Open();
        h.RunFor(0.5);
        for (const Languages language : switches) {
            if (language == Languages::English)
                menu.OnClickLanguage1();
            else
                menu.OnClickLanguage0();
            h.RunFor(0.2);
        }
        Pictures p;
        h.Frame();
        p.menu = h.backend.Paint();
        const char* dir = std::getenv("MATGO_SHOTS");
        if (dir != nullptr)
            h.backend.Screenshot(std::string(dir) + "/" + shots + "-menu-" + GetParam().name +
                                 ".png");
        menu.OnClickClose();
        h.RunFor(1.5);
        h.Frame();
        p.table = h.backend.Paint();
        if (dir != nullptr)
            h.backend.Screenshot(std::string(dir) + "/" + shots + "-table-" + GetParam().name +
                                 ".png");
        EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
        return p;
    }

    static int differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i];
        return n;
    }
};

TEST_P(LanguageSwitch, TheMenuRowSwitchesEveryTextAtOnceAndBack) {
    const Pictures english = play(Languages::English, {}, "built-en");
    const Pictures switched = play(Languages::Korean, {Languages::English}, "switched-en");
    EXPECT_EQ(MgCatalogue::Current(), Languages::English);
    EXPECT_EQ(differing(switched.menu, english.menu), 0);
    EXPECT_EQ(differing(switched.table, english.table), 0);

    const Pictures korean = play(Languages::Korean, {}, "built-ko");
    const Pictures back = play(Languages::Korean, {Languages::English, Languages::Korean}, "back");
    EXPECT_EQ(differing(back.menu, korean.menu), 0);
    EXPECT_EQ(differing(back.table, korean.table), 0);
    EXPECT_NE(differing(korean.table, english.table), 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LanguageSwitch,
                         ::testing::Values(Screen{"phone", 540, 960}, Screen{"tablet", 1200, 1600},
                                           Screen{"landscape", 1366, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
