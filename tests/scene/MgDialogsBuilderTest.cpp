/*
 * Builds the game's dialogs on a headless backend and checks that they open when asked, keep their
 * words inside the panel and close again. Control runs from an emitted event or a failing recovery
 * to a dialog, with RunFor passing the time between the cause and the check. The first group runs
 * once per language on a shared fixture. The tests at the end build everything themselves, because
 * there the records must be loaded before the dialogs exist. Screenshots are written only when
 * MATGO_SHOTS_DIR is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "events/MgGameEvent.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogsBuilder.h"
#include "scene/MgSceneStyle.h"
#include "sim/MgEngines.h"
#include "ui/MgUiDialogBankruptcy.h"
#include "ui/MgUiDialogChoose2pee.h"
#include "ui/MgUiDialogChooseChongtong.h"
#include "ui/MgUiDialogChooseWave.h"
#include "ui/MgUiDialogGoStop.h"
#include "ui/MgUiDialogInfo.h"
#include "ui/MgUiDialogJackpot.h"
#include "ui/MgUiDialogSelect.h"
#include "ui/MgUiDialogToast.h"
#include "ui/MgUiDialogWave.h"

namespace {

// Every text shown under `node` lies within `halfWidth` of the panel's centre line.
void expectWithin(const MgNode& node, float halfWidth, const std::string& where) {
    // A hidden node ends the walk here, so nothing beneath it is measured either.
    if (!node.ActiveInHierarchy()) return;
    if (const auto* text = node.GetPart<MgText>(); text != nullptr && !text->Text().empty()) {
        const float w = text->PreferredWidth() * node.LocalScale().x;
        // The position is the text's anchor, so the left edge depends on the alignment. A centred
        // text at x = 10 with a width of 100 runs from -40 to 60; aligned right, it runs from -90
        // to 10.
        float left = node.LocalPosition().x;
        if (text->Alignment() == MgText::AlignTypes::Center) left -= w / 2;
        if (text->Alignment() == MgText::AlignTypes::Right) left -= w;
        const MgNode* parent = node.Parent();
        // A parent's own shift is added, except for the panel: the limits are measured from its
        // centre, so its place on the screen must not count.
        const float px =
            parent ? parent->LocalPosition().x * (parent->Name() == "panel" ? 0 : 1) : 0;
        EXPECT_GE(left + px, -halfWidth) << where << ": " << text->Text();
        EXPECT_LE(left + px + w, halfWidth) << where << ": " << text->Text();
    }
    for (std::size_t k = 0; k < node.ChildCount(); ++k)
        expectWithin(node.Child(k), halfWidth, where);
}

// Every dialog in each language: the English words are longer, and must fit all the same.
class DialogsScene : public ::testing::TestWithParam<MgCatalogue::Languages> {
protected:
    // The language is chosen before the dialogs are built, so that they are made with its words.
    DialogsScene() {
        MgCatalogue::Choose(GetParam());
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        runtime.Frame();
        views = MgDialogsBuilder::Build(runtime.Root(), cards, 1.0f);
        runtime.Frame();
    }
    // The choice is global and would carry over into later tests, some of which compare with
    // Korean texts directly.
    ~DialogsScene() override { MgCatalogue::Choose(MgCatalogue::Languages::Korean); }

    // Gives the dialog half a second to open before measuring it. A failed ASSERT in here leaves
    // this helper and not the calling test, which then goes on to answer the dialog.
    void look(const char* name, MgUiDialogBase& dialog, float panelWidth) {
        runtime.RunFor(0.5);
        EXPECT_TRUE(dialog.IsOpened()) << name;
        MgNode* panel = dialog.container->Find("panel");
        ASSERT_NE(panel, nullptr);
        // Buttons and texts sit inside the rim.
        expectWithin(*panel, panelWidth / 2 - MgSceneStyle::PanelRimInset, name);
        if (const char* dir = std::getenv("MATGO_SHOTS_DIR"))
            backend.Screenshot(std::string(dir) + "/" + name + suffix() + ".png");
    }
    // Keeps the pictures of the two language runs from overwriting each other.
    static std::string suffix() {
        return GetParam() == MgCatalogue::Languages::Korean
                   ? std::string()
                   : "-" + std::string(MgCatalogue::Code(GetParam()));
    }

    // The engines the answers go to, as the game builds them; they outlive the dialogs.
    MgMemoryKeyValueStore store;
    MgEngines engines{store};
    // The runtime works on the backend, so the backend is declared first and destroyed after it.
    MgHeadlessBackend backend{540, 960};
    MgRuntime runtime{backend};
    MgCardTextures cards{0.7f};
    MgDialogsBuilder::Views views;
};

TEST_P(DialogsScene, EveryDialogOpensOnItsEventWithItsWordsInsideThePanel) {
    // One dialog with the call that opens it, the call that answers it, and the panel width its
    // words must fit.
    struct Case {
        const char* name;
        std::function<void()> ask;
        MgUiDialogBase* dialog;
        std::function<void()> answer;
        float width;
    };
    // Lives outside the table because the chooseWave entry refers to it when its event is emitted,
    // later in the loop.
    const std::vector<int> shake = {4, 5, 6};
    // Most entries are opened by an event. The info window is started directly through Play and
    // has an empty answer, since it closes after a time on its own.
    const std::vector<Case> cases = {
        {"goStop", [] { MgGameEvent::SelectGoStop.Emit(nullptr, 2, 123456789, true); },
         views.goStop, [&] { views.goStop->OnClickNo(); }, MgSceneStyle::PanelWidth},
        {"chooseWave", [&] { MgGameEvent::ChooseWave.Emit(nullptr, 4, shake); }, views.chooseWave,
         [&] { views.chooseWave->OnClickNo(); }, MgSceneStyle::PanelWideWidth},
        {"chooseChongtong", [] { MgGameEvent::ChooseChongtong.Emit(nullptr, 16); },
         views.chooseChongtong, [&] { views.chooseChongtong->OnClickYes(); },
         MgSceneStyle::PanelWideWidth},
        {"choose2pee", [] { MgGameEvent::SelectMung2Pee.Emit(nullptr, 0); }, views.choose2pee,
         [&] { views.choose2pee->OnClickNo(); }, MgSceneStyle::PanelWidth},
        {"select", [] { MgGameEvent::SelectCard.Emit(nullptr, 8, 10); }, views.select,
         [&] { views.select->OnClickLeft(); }, MgSceneStyle::PanelWidth},
        {"jackpot", [] { MgGameEvent::DialogJackpot.Emit(nullptr); }, views.jackpot,
         [&] { views.jackpot->OnClickNo(); }, MgSceneStyle::PanelWidth},
        {"bankruptcy", [] { MgGameEvent::Bankruptcy.Emit(nullptr, 10000, 123450000); },
         views.bankruptcy, [&] { views.bankruptcy->OnClickNo(); }, MgSceneStyle::PanelWideWidth},
        {"info", [&] { views.info->Play(MgConst::WindowInfoTypes::_1ddadak, -1234567); },
         views.info, [] {}, 640.0f},
    };
    for (const Case& c : cases) {
        c.ask();
        look(c.name, *c.dialog, c.width);
        c.answer();
        runtime.RunFor(2.2);  // the payment window closes by itself
        // Each dialog must be gone before the next is asked for, or it would still be showing in
        // the next picture.
        EXPECT_FALSE(c.dialog->IsShown()) << c.name;
    }
}

// A disk with no room: every write is refused.
class FullStore : public MgMemoryKeyValueStore {
public:
    bool SetString(std::string_view, std::string_view) override { return false; }
    std::string WriteError() const override { return "database or disk is full"; }
};

TEST_P(DialogsScene, ASaveNotKeptIsToldInTheToastAndTheTableGoesOn) {
    // Hides the fixture's store of the same name; the recovery below must get the one that refuses
    // writes.
    FullStore store;
    MgMeter meter;
    MgOption option;
    MgRecovery recovery(nullptr, store);
    ASSERT_NE(views.toast, nullptr);
    // The test never calls the toast itself: the failed save alone has to bring it up.
    EXPECT_FALSE(recovery.Save(MgRecovery::Types::Meter));
    runtime.RunFor(0.5);
    EXPECT_TRUE(views.toast->IsOpened());
    // The Korean text is the key of the catalogue, and Lookup turns it into the words of the
    // language under test.
    EXPECT_EQ(views.toast->text->Text(), MgCatalogue::Lookup("진행 상황을 저장하지 못했습니다"));
    if (const char* dir = std::getenv("MATGO_SHOTS_DIR"))
        backend.Screenshot(std::string(dir) + "/saveFailed" + suffix() + ".png");
    // Long enough for the toast to close by itself, so the next failure has to open it afresh with
    // the words for the options.
    runtime.RunFor(3.0);
    EXPECT_FALSE(views.toast->IsShown());
    EXPECT_FALSE(recovery.Save(MgRecovery::Types::Option));
    runtime.RunFor(0.5);
    EXPECT_EQ(views.toast->text->Text(), MgCatalogue::Lookup("설정을 저장하지 못했습니다"));
}

// Another program held the file when the records were read: the game plays from the defaults.
class HeldStore : public MgMemoryKeyValueStore {
public:
    // An empty value together with a ReadError means that the read failed, not that the record is
    // missing.
    std::string GetString(std::string_view) override { return {}; }
    std::string ReadError() const override { return "database is locked"; }
};

INSTANTIATE_TEST_SUITE_P(Languages, DialogsScene,
                         ::testing::Values(MgCatalogue::Languages::Korean,
                                           MgCatalogue::Languages::English),
                         [](const auto& info) {
                             // Names the tests by language code where the default would be a bare
                             // index.
                             return std::string(MgCatalogue::Code(info.param));
                         });

TEST(DialogsSceneStart, RecordsThatCouldNotBeReadAreToldInTheToastAsTheTableOpens) {
    HeldStore store;
    MgMeter meter;
    MgOption option;
    MgRecovery recovery(nullptr, store);
    // No dialog exists yet to show the failure, so it has to be remembered until the table is
    // built.
    recovery.LoadAll();
    MgHeadlessBackend backend{540, 960};
    backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
    MgRuntime runtime{backend};
    MgCardTextures cards{0.7f};
    runtime.Frame();
    const auto views = MgDialogsBuilder::Build(runtime.Root(), cards, 1.0f);
    runtime.RunFor(0.5);
    ASSERT_NE(views.toast, nullptr);
    EXPECT_TRUE(views.toast->IsOpened());
    // Compared without Lookup, as the fixture above leaves the catalogue set to Korean.
    EXPECT_EQ(views.toast->text->Text(), "저장된 기록을 읽지 못했습니다");
    if (const char* dir = std::getenv("MATGO_SHOTS_DIR"))
        backend.Screenshot(std::string(dir) + "/recordsNotRead.png");
}

// A record that cannot be used is reset to the defaults and kept aside; the table says so as it
// opens, in either layout.
TEST(DialogsSceneStart, ARecordResetToTheDefaultsIsToldInTheToastAsTheTableOpens) {
    // The key to damage, the toast it must lead to, and the screen size, which is tall and narrow
    // or wider to cover both layouts.
    struct Case {
        const char* stored;
        const char* toast;
        int width, height;
    };
    for (const Case& c : {Case{"Meter", "기록을 읽지 못해 따로 보관했습니다", 540, 960},
                          Case{"Meter", "기록을 읽지 못해 따로 보관했습니다", 1200, 1600},
                          Case{"Option", "설정을 읽지 못해 따로 보관했습니다", 540, 960}}) {
        SCOPED_TRACE(std::string(c.stored) + " " + std::to_string(c.width));
        MgMemoryKeyValueStore store;
        // Only this key is filled. The other record is merely missing, which is no reset, so the
        // toast can speak of the damaged one alone.
        store.SetString(c.stored, "not a record");
        MgMeter meter;
        MgOption option;
        MgRecovery recovery(nullptr, store);
        recovery.LoadAll();
        MgHeadlessBackend backend{c.width, c.height};
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        MgRuntime runtime{backend};
        MgCardTextures cards{0.7f};
        runtime.Frame();
        const auto views = MgDialogsBuilder::Build(runtime.Root(), cards, 1.0f);
        runtime.RunFor(0.5);
        ASSERT_NE(views.toast, nullptr);
        EXPECT_TRUE(views.toast->IsOpened());
        EXPECT_EQ(views.toast->text->Text(), c.toast);
        // The key and the width are both in the name, so the three cases give three pictures.
        if (const char* dir = std::getenv("MATGO_SHOTS_DIR"))
            backend.Screenshot(std::string(dir) + "/recordReset-" + c.stored + "-" +
                               std::to_string(c.width) + ".png");
    }
}

}  // namespace
