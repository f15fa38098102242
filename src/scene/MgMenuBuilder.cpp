#include "scene/MgMenuBuilder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MgImage.h"
#include "platform/MgLayout.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "services/MgGpgs.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogDataLoadComplete.h"
#include "ui/MgUiDialogDataLoadConfirm.h"
#include "ui/MgUiDialogExit.h"
#include "ui/MgUiDialogToast.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiRating.h"
#include "ui/MgUiTop.h"

namespace {
namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

// The menu panel, in its own units (origin at its centre).
constexpr float kMenuHeight = 1710.0f;
// The language on top, between the title's rule and the sound.
constexpr float kRowLanguageY = 590.0f;
constexpr float kRowSfxY = 440.0f;
constexpr float kRowVoiceY = 290.0f;
constexpr float kRowSpeedY = 140.0f;
constexpr float kRowLevelY = -10.0f;
constexpr float kRowRulesY = -160.0f;
constexpr float kAccountRow0Y = -310.0f;
constexpr float kAccountRow1Y = -460.0f;
constexpr float kLabelX = -S::PanelWidth / 2 + S::PanelPadding;
constexpr float kChipsRight = S::PanelWidth / 2 - S::PanelPadding;
constexpr float kChipGap = 16.0f;
// Between the rules' button and the statistics' label on the row they share.
constexpr float kPairGap = 60.0f;
constexpr float kTwoChipWidth = 200.0f;
constexpr float kThreeChipWidth = 170.0f;
constexpr float kChipTextSize = 40.0f;
// Below the account, halfway to the panel's own buttons: the volumes and full screen, three
// wide chips across the panel (the rows above stay where they were, and a phone still shows
// the menu at full size).
constexpr float kDesktopChipWidth = (S::PanelWidth - 2 * S::PanelPadding - 2 * kChipGap) / 3;
constexpr float kAccountWidth = 370.0f;
constexpr float kAccountTextSize = 40.0f;
// A dialog never grows past the canvas: a squat screen shrinks it to fit with this margin.
constexpr float kFitMargin = 60.0f;

// The menu's colours: a chosen option at full strength, the others and unusable buttons dimmed.
constexpr MgColor kColorEnabled = MgColor::White();
constexpr MgColor kColorDisabled = MgColor::Rgb(0x5a5a5a);
constexpr MgColor kColorDefault = MgColor::White();

// Questions and pages.
constexpr float kQuestionHeight = 560.0f;
constexpr float kPageHeight = 760.0f;
constexpr float kBodyY = 30.0f;
constexpr float kLineGap = 64.0f;

// The top bar's menu button, from the canvas's top-right corner.
constexpr float kMenuButtonWidth = 170.0f;
constexpr float kMenuButtonMargin = 24.0f;
constexpr float kMenuButtonTextSize = 40.0f;

// The top bar's two buttons (the hint's and the menu's) take the canvas's top right corner,
// this wide and this deep with a margin under them.
constexpr float kTopBarWidth = kMenuButtonMargin + 2 * kMenuButtonWidth + 16.0f + 20.0f;
constexpr float kTopBarDepth = kMenuButtonMargin + S::ButtonHeight + kFitMargin / 2;

// The menu in the middle of the canvas, or, where its panel would reach under the top bar (a
// portrait canvas), in the room below the bar, smaller if it must be: the bar stays in view.
void fitMenu(MgNode& host) {
    const float w = MgScreen::CanvasWidth(), h = MgScreen::CanvasHeight();
    float fit = std::min(MgDialogBuilder::CanvasScale(), (h - 2 * kFitMargin) / kMenuHeight);
    if (w / 2 + S::PanelWidth / 2 * fit <= w - kTopBarWidth) {
        host.SetLocalScale({fit, fit, 1});
        return;
    }
    const float bottom = kFitMargin / 2;
    const float room = h - kTopBarDepth - bottom;
    fit = std::min(MgDialogBuilder::CanvasScale(), room / kMenuHeight);
    host.SetLocalScale({fit, fit, 1});
    MgLayout layout = host.Layout().value_or(MgLayout{});
    layout.offset.y = bottom + room / 2 - h / 2;
    host.SetLayout(layout);
}

void fitToCanvas(MgNode& host, float height) {
    const float room = MgScreen::CanvasHeight() - 2 * kFitMargin;
    const float fit = std::min(MgDialogBuilder::CanvasScale(), room / height);
    host.SetLocalScale({fit, fit, 1});
}

// A row's label, shrunk when a longer word (the English one) would reach its row's `n` chips of
// `width`.
MgText& rowLabel(MgNode& panel, const char* name, const MgLocalText& text, float y, int n,
                 float width) {
    MgText& label = B::Text(panel, name, text, kLabelX, y, S::BodySize, S::BodyText, true,
                            MgText::AlignTypes::Left);
    const float chipsLeft =
        kChipsRight - static_cast<float>(n) * width - static_cast<float>(n - 1) * kChipGap;
    label.SetMaxWidth(chipsLeft - kChipGap - kLabelX);
    return label;
}

// `n` chips of `width` ending at the panel's right padding; each tints its own picture.
template <std::size_t N>
std::array<MgImage*, N> chips(B& b, MgNode& panel, const char* name,
                              const std::array<MgLocalText, N>& texts, float y, float width,
                              const std::array<std::function<void()>, N>& clicks) {
    std::array<MgImage*, N> images{};
    const float step = width + kChipGap;
    const float x0 = kChipsRight - width / 2 - (N - 1) * step;
    for (std::size_t i = 0; i < N; ++i) {
        MgUiButtonScale& button =
            b.Button(panel, std::string(name) + std::to_string(i), texts[i], x0 + i * step, y, true,
                     clicks[i], nullptr, width, kChipTextSize);
        MgNode& node = button.Node();
        images[i] = node.GetPart<MgImage>();
    }
    return images;
}

MgUiMenu& menu(MgNode& parent, B& b) {
    auto f = b.Dialog("menu", S::PanelWidth, kMenuHeight, 0.0f, S::Backdrop);
    fitMenu(*f.host);
    auto& view = f.host->AddPart<MgUiMenu>();
    B::Wire(view, f);
    view.main = f.panel;
    view.colorEnabled = kColorEnabled;
    view.colorDisabled = kColorDisabled;
    view.colorDefault = kColorDefault;
    MgUiMenu* m = &view;
    MgNode& panel = *f.panel;
    b.Title(f, T::MenuTitle);

    rowLabel(panel, "languageLabel", T::MenuLanguage, kRowLanguageY, 2, kTwoChipWidth);
    view.languages = chips<2>(b, panel, "language", {T::MenuLanguageKorean, T::MenuLanguageEnglish},
                              kRowLanguageY, kTwoChipWidth,
                              {[m] { m->OnClickLanguage0(); }, [m] { m->OnClickLanguage1(); }});

    rowLabel(panel, "sfxLabel", T::MenuSfx, kRowSfxY, 2, kTwoChipWidth);
    view.sfxs = chips<2>(b, panel, "sfx", {T::MenuOn, T::MenuOff}, kRowSfxY, kTwoChipWidth,
                         {[m] { m->OnClickSfx0(); }, [m] { m->OnClickSfx1(); }});
    // Left of the voice's switches, while the game reads in English: whose voice says the lines.
    rowLabel(panel, "voiceLabel", T::MenuVoice, kRowVoiceY, 2,
             kTwoChipWidth + (kThreeChipWidth + kChipGap) / 2);
    {
        const float x = kChipsRight - 2 * kTwoChipWidth - 2 * kChipGap - kThreeChipWidth / 2;
        MgText* label = nullptr;
        MgUiButtonScale& chip = b.Button(
            panel, "voiceLanguage", T::MenuVoiceKorean, x, kRowVoiceY, true,
            [m] { m->OnClickVoiceLanguage(); }, &label, kThreeChipWidth, kChipTextSize);
        view.voiceLanguage = &chip.Node();
        view.voiceLanguageLabel = label;
        view.voiceKorean = T::MenuVoiceKorean;
        view.voiceEnglish = T::MenuVoiceEnglish;
        chip.Node().SetActive(false);
    }
    view.voices = chips<2>(b, panel, "voice", {T::MenuOn, T::MenuOff}, kRowVoiceY, kTwoChipWidth,
                           {[m] { m->OnClickVoice0(); }, [m] { m->OnClickVoice1(); }});
    rowLabel(panel, "speedLabel", T::MenuSpeed, kRowSpeedY, 3, kThreeChipWidth);
    const auto speeds = chips<3>(
        b, panel, "speed", {T::MenuSpeedSlow, T::MenuSpeedNormal, T::MenuSpeedFast}, kRowSpeedY,
        kThreeChipWidth,
        {[m] { m->OnClickSpeed0(); }, [m] { m->OnClickSpeed1(); }, [m] { m->OnClickSpeed2(); }});
    view.speeds.assign(speeds.begin(), speeds.end());
    rowLabel(panel, "levelLabel", T::MenuLevel, kRowLevelY, 3, kThreeChipWidth);
    view.levels = chips<3>(
        b, panel, "level", {T::MenuLevelNormal, T::MenuLevelStrong, T::MenuLevelMaster}, kRowLevelY,
        kThreeChipWidth,
        {[m] { m->OnClickLevel0(); }, [m] { m->OnClickLevel1(); }, [m] { m->OnClickLevel2(); }});

    // The guide and the statistics share a row: two pages to look at, each with its own button.
    // The rules' label has the room left of its button, as the statistics' label has.
    rowLabel(panel, "rulesLabel", T::MenuRules, kRowRulesY, 1,
             kChipsRight - (kPairGap / -2 - kTwoChipWidth));
    b.Button(
        panel, "rules0", T::MenuRulesOpen, kPairGap / -2 - kTwoChipWidth / 2, kRowRulesY, true,
        [m] { m->OnClickRules(); }, nullptr, kTwoChipWidth, kChipTextSize);
    B::Text(panel, "statsLabel", T::MenuStats, kPairGap / 2, kRowRulesY, S::BodySize, S::BodyText,
            true, MgText::AlignTypes::Left)
        .SetMaxWidth(kChipsRight - kTwoChipWidth - kChipGap - kPairGap / 2);
    chips<1>(b, panel, "stats", {T::MenuStatsOpen}, kRowRulesY, kTwoChipWidth,
             {[m] { m->OnClickStats(); }});

    const float ax = kAccountWidth / 2 + S::ButtonGap / 2;
    view.signedOutButtons.push_back(&b.Button(
        panel, "account", T::MenuAccount, -ax, kAccountRow0Y, false, [m] { m->OnClickAccount(); },
        nullptr, kAccountWidth, kAccountTextSize));
    view.signedInButtons.push_back(&b.Button(
        panel, "signOut", T::MenuSignOut, ax, kAccountRow0Y, false, [m] { m->OnClickSignOut(); },
        nullptr, kAccountWidth, kAccountTextSize));
    view.signedInButtons.push_back(&b.Button(
        panel, "save", T::MenuSave, -ax, kAccountRow1Y, false, [m] { m->OnClickSave(); }, nullptr,
        kAccountWidth, kAccountTextSize));
    view.loadButton = &b.Button(
        panel, "load", T::MenuLoad, ax, kAccountRow1Y, false, [m] { m->OnClickLoad(); }, nullptr,
        kAccountWidth, kAccountTextSize);
    view.signedInButtons.push_back(view.loadButton);

    const float desktopY = (kAccountRow1Y + B::ButtonsY(f)) * 0.5f;
    const auto desktop =
        chips<3>(b, panel, "desktop", {T::MenuFxVolume, T::MenuVoiceVolume, T::MenuFullScreen},
                 desktopY, kDesktopChipWidth,
                 {[m] { m->OnClickFxVolume(); }, [m] { m->OnClickVoiceVolume(); },
                  [m] { m->OnClickFullScreen(); }});
    view.fullScreen = desktop[2];
    for (int k = 0; k < 2; ++k) {
        MgText* label =
            desktop[static_cast<std::size_t>(k)]->Node().Find("label")->GetPart<MgText>();
        (k == 0 ? view.fxVolume : view.voiceVolume) = label;
        (k == 0 ? view.formatFxVolume : view.formatVoiceVolume) = label->Source();
    }

    b.Buttons(
        view, f, T::MenuRating, [m] { m->OnClickRating(); }, T::MenuClose,
        [m] { m->OnClickClose(); });
    // Enter closes the menu; its buttons are no answer to a yes or a no.
    view.keyYesNo = false;
    // The keyboard walks every button, row by row, with a ring of its own size; the menu's walk
    // takes the place of the two buttons' own ring.
    auto row = [&](std::initializer_list<const char*> names) {
        std::vector<MgUiButtonScale*> buttons;
        for (const char* name : names) {
            MgNode* node = panel.Find(name);
            if (node == nullptr || !node->HitRect()) continue;
            const MgRect hit = *node->HitRect();
            const float m = MgDialogArt::FocusMargin;
            MgNode& ring = node->CreateChild("keyRing");
            ring.AddPart<MgImage>(
                b.Picture(MgDialogArt::FocusRing(hit.width, hit.height, b.Scale())),
                hit.width + 2 * m, hit.height + 2 * m);
            ring.SetActive(false);
            buttons.push_back(node->GetPart<MgUiButtonScale>());
        }
        if (!buttons.empty()) view.keyRows.push_back(std::move(buttons));
    };
    row({"language0", "language1"});
    row({"sfx0", "sfx1"});
    row({"voiceLanguage", "voice0", "voice1"});
    row({"speed0", "speed1", "speed2"});
    row({"level0", "level1", "level2"});
    row({"rules0", "stats0"});
    row({"account", "signOut"});
    row({"save", "load"});
    row({"desktop0", "desktop1", "desktop2"});
    row({"no", "yes"});
    if (view.keyFocus != nullptr) view.keyFocus->SetActive(false);
    view.keyFocus = nullptr;
    view.keyLeft = view.keyRight = nullptr;
    parent.AddChild(std::move(f.host));
    return view;
}

// A page or question: a title and lines of body text centred on the panel.
B::Frame page(B& b, const char* name, float height, const MgLocalText& title,
              std::initializer_list<MgLocalText> lines) {
    auto f = b.Dialog(name, S::PanelWidth, height, 0.0f, S::Backdrop);
    fitToCanvas(*f.host, height);
    b.Title(f, title);
    float y = kBodyY + (static_cast<float>(lines.size()) - 1) * kLineGap / 2;
    int k = 0;
    for (const MgLocalText& line : lines) {
        B::Text(*f.panel, "line" + std::to_string(k++), line, 0, y, S::BodySize, S::BodyText);
        y -= kLineGap;
    }
    return f;
}

// The one button of a page, which Enter presses too.
void single(B& b, MgUiDialogBase& view, B::Frame& f, const char* name,
            std::function<void()> click) {
    b.KeyFocus(view, *f.panel, S::ButtonWidth, S::ButtonHeight);
    view.keyRight =
        &b.Button(*f.panel, name, T::ButtonOk, 0, B::ButtonsY(f), true, std::move(click));
    // With one button there is no choice between a yes and a no, so those keys are turned off for
    // this view.
    view.keyYesNo = false;
}

MgUiRating& rating(MgNode& parent, B& b) {
    auto f = page(b, "rating", kPageHeight, T::RatingTitle,
                  {T::RatingLine0, T::RatingLine1, T::RatingLine2, T::RatingLine3});
    auto& view = f.host->AddPart<MgUiRating>();
    B::Wire(view, f);
    MgUiRating* r = &view;
    single(b, view, f, "close", [r] { r->OnClickClose(); });
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogExit& exitQuestion(MgNode& parent, B& b) {
    auto f = page(b, "exit", kQuestionHeight, T::ExitTitle, {T::ExitDesc});
    auto& view = f.host->AddPart<MgUiDialogExit>();
    B::Wire(view, f);
    MgUiDialogExit* e = &view;
    // The first text and click make the left button and the second pair the right one, which keeps
    // the affirmative answer on the right as in the other question.
    b.Buttons(
        view, f, T::ButtonNo, [e] { e->OnClickNo(); }, T::ButtonYes, [e] { e->OnClickYes(); });
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogDataLoadConfirm& loadConfirm(MgNode& parent, B& b) {
    auto f = page(b, "dataLoadConfirm", kQuestionHeight, T::DataLoadConfirmTitle,
                  {T::DataLoadConfirmLine0, T::DataLoadConfirmLine1});
    auto& view = f.host->AddPart<MgUiDialogDataLoadConfirm>();
    B::Wire(view, f);
    view.desc = f.panel->Find("line0")->GetPart<MgText>();
    MgUiDialogDataLoadConfirm* c = &view;
    b.Buttons(
        view, f, T::ButtonNo, [c] { c->OnClickNo(); }, T::ButtonYes, [c] { c->OnClickYes(); });
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogDataLoadComplete& loadComplete(MgNode& parent, B& b) {
    auto f = page(b, "dataLoadComplete", kQuestionHeight, T::DataLoadCompleteTitle,
                  {T::DataLoadCompleteLine0, T::DataLoadCompleteLine1});
    auto& view = f.host->AddPart<MgUiDialogDataLoadComplete>();
    B::Wire(view, f);
    MgUiDialogDataLoadComplete* c = &view;
    single(b, view, f, "ok", [c] { c->OnClickOk(); });
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiTop& top(MgNode& parent, B& b) {
    MgNode& bar = parent.CreateChild("top");
    auto& view = bar.AddPart<MgUiTop>();
    MgUiTop* t = &view;
    const float x = MgScreen::CanvasWidth() - kMenuButtonMargin - kMenuButtonWidth / 2;
    const float y = MgScreen::CanvasHeight() - kMenuButtonMargin - S::ButtonHeight / 2;
    b.Button(
        bar, "menuButton", T::MenuButton, x, y, false, [t] { t->OnClickMenu(); }, nullptr,
        kMenuButtonWidth, kMenuButtonTextSize);
    return view;
}

}  // namespace

MgMenuBuilder::Views MgMenuBuilder::Build(MgNode& parent, const Options& options) {
    Views views;
    B b(options.scale);
    // The account's answers reach the player through this menu's dialogs and the toast.
    if (MgGpgs* gpgs = options.gpgs) {
        gpgs->SetToast([](const MgLocalText& text) {
            if (MgUiDialogToast::Instance != nullptr) MgUiDialogToast::Instance->Show(text);
        });
        gpgs->SetLoadCompleteOpener([] {
            if (MgUiDialogDataLoadComplete::Instance != nullptr)
                MgUiDialogDataLoadComplete::Instance->Open();
        });
        gpgs->SetLoadConfirmOpener([](const MgRecovery::CopySummary& copy) {
            if (MgUiDialogDataLoadConfirm::Instance != nullptr)
                MgUiDialogDataLoadConfirm::Instance->Open(copy.level, copy.credits,
                                                          copy.gamesPlayed);
        });
    }

    views.top = options.top != nullptr ? options.top : &top(parent, b);
    views.menu = &menu(parent, b);
    views.rating = &rating(parent, b);
    views.loadConfirm = &loadConfirm(parent, b);
    views.exit = &exitQuestion(parent, b);
    // Over everything, the exit question included: it ends the game.
    views.loadComplete = &loadComplete(parent, b);
    return views;
}

// Pass the result to Build in Options::top; otherwise Build makes a second bar.
MgUiTop& MgMenuBuilder::BuildTop(MgNode& parent, float scale) {
    B b(scale);
    return top(parent, b);
}
