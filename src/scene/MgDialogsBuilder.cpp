/*
 * Builds the game's dialogs and the toast under one parent and returns pointers to their views.
 * Except for the toast, which assembles its own smaller tree, a dialog goes the same way:
 * MgDialogBuilder makes a detached frame, the view is added to its host and wired, the panel is
 * filled and the view's fields are set, and only then is the host moved into the parent. Button
 * handlers call back into the view on the same host. The parent's tree owns everything, so the
 * returned pointers last as long as the dialogs stay in it.
 */
#include "scene/MgDialogsBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgLayout.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/MgTween.h"
#include "platform/MgView.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogBankruptcy.h"
#include "ui/MgUiDialogChoose2pee.h"
#include "ui/MgUiDialogChooseChongtong.h"
#include "ui/MgUiDialogChooseWave.h"
#include "ui/MgUiDialogGoStop.h"
#include "ui/MgUiDialogInfo.h"
#include "ui/MgUiDialogJackpot.h"
#include "ui/MgUiDialogRequestReview0.h"
#include "ui/MgUiDialogRequestReview1.h"
#include "ui/MgUiDialogRequestReview2.h"
#include "ui/MgUiDialogResult.h"
#include "ui/MgUiDialogSelect.h"
#include "ui/MgUiDialogToast.h"
#include "ui/MgUiDialogWave.h"
#include "ui/MgUiNumberText.h"
#include "ui/MgUiResultToggle.h"
#include "ui/MgUiSaveNotice.h"

namespace {
namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

// Layout of the dialogs, in panel units (origin at the panel's centre).
constexpr float kQuestionHeight = 560.0f;
constexpr float kTitleQuestionHeight = 400.0f;
// Height of the dialogs with a row of cards and a pair of buttons; kCardsRowY and kCardsDescY
// place the row and the line under it within this height.
constexpr float kCardsHeight = 820.0f;
constexpr float kSelectHeight = 760.0f;
// Factors on the table's card size: 1.2 makes a card 132 units wide in the rows, 1.7 makes it 187
// in the select dialog.
constexpr float kDialogCardScale = 1.2f;
constexpr float kSelectCardScale = 1.7f;
constexpr float kCardGap = 24.0f;
constexpr float kBodyY = 30.0f;
constexpr float kCardsRowY = 60.0f;
constexpr float kCardsDescY = -130.0f;
constexpr float kBadgeWidth = 420.0f;
constexpr float kBadgeHeight = 64.0f;
constexpr float kBadgeY = -50.0f;
constexpr float kInfoWidth = 640.0f;
constexpr float kInfoHeight = 300.0f;
// Raises the payment window above the middle of its parent.
constexpr float kInfoRise = 260.0f;
constexpr float kToastWidth = 760.0f;
constexpr float kToastDrop = 220.0f;
// The index of the card whose face choose2pee shows, cast to int where it is used.
constexpr float kMung2PeeCard = 32.0f;
constexpr float kWideButtonWidth = 370.0f;
constexpr float kWideButtonText = 34.0f;
constexpr float kResultWidth = 900.0f;
constexpr float kResultHeight = 880.0f;
constexpr float kResultTitleDrop = 110.0f;
constexpr float kResultTitleSize = 120.0f;
constexpr float kResultAmountsY = 40.0f;
constexpr float kResultAmountsHeight = 380.0f;
// The least width of the review button; MgButtonGrows widens it for longer words.
constexpr float kResultReviewWidth = 150.0f;
constexpr float kResultReviewTextSize = 40.0f;

// A row of `n` card pictures centred on x = 0 at height y.
std::vector<MgImage*> cardRow(MgNode& panel, int n, float y, float scale) {
    std::vector<MgImage*> images;
    // The 110 stands for the card's width, while B::Card sizes the picture by MgCardArt::Width;
    // the gaps come out as kCardGap as long as the two agree.
    const float w = 110.0f * scale;
    // The centre of the first card. Three cards at scale 1.2 are 132 wide and the row 3 * 132 + 2
    // * 24 = 444, so x0 = -222 + 66 = -156 and the centres are -156, 0 and 156. Four cards make
    // 600 and start at -234.
    const float x0 = -(n * w + (n - 1) * kCardGap) / 2 + w / 2;
    for (int k = 0; k < n; ++k)
        images.push_back(
            &B::Card(panel, "card" + std::to_string(k), x0 + k * (w + kCardGap), y, scale));
    return images;
}

MgUiSprites faces(MgCardTextures& cards) {
    // The function refers to the caller's MgCardTextures itself, not to the parameter, so it works
    // after the return, but the textures must outlive every view that holds it.
    return [&cards](int index) { return cards.Face(index); };
}

MgUiDialogGoStop& goStop(MgNode& parent, B& b) {
    auto f = b.Dialog("goStop", S::PanelWidth, kQuestionHeight, 0.0f, S::Backdrop);
    // The view goes on the host, not on the container: the container is inactive until the dialog
    // opens, and the view has to run before that.
    auto& view = f.host->AddPart<MgUiDialogGoStop>();
    B::Wire(view, f);
    b.Title(f, T::GoStopTitle);
    // Kept in the view, which can then rewrite the line.
    view.desc =
        &B::Text(*f.panel, "desc", T::GoStopDesc, 0, kBodyY + 40, S::BodySize, S::AmountText, true);
    view.desc->SetMaxWidth(f.width - 2 * S::PanelPadding);
    // The warning: a red pill that springs in from nothing.
    MgNode& badge = f.panel->CreateChild("bankruptcy");
    badge.SetLocalPosition({0, kBadgeY, 0});
    // At scale 0 the pill is there but not to be seen until its clip is played.
    badge.SetLocalScale({0, 0, 0});
    badge.AddPart<MgImage>(
        b.Picture(MgDialogArt::Button(kBadgeWidth, kBadgeHeight, true, b.Scale())), kBadgeWidth,
        kBadgeHeight);
    B::Text(badge, "text", T::GoStopBankruptcy, 0, 2, S::SmallSize, S::ButtonText, true);
    badge.AddPart<MgAnimation>().AddClip(
        {"show", 0.3f, [](MgNode& n, const void* tag) {
             // The clip starts from 0.2 each time it is played, so showing the warning again
             // springs in the same way.
             n.SetLocalScale({0.2f, 0.2f, 1});
             MgTween::Scale(n, MgVec3::One(), 0.3f).SetEase(MgEase::OutBack).SetTag(tag);
         }});
    view.bankruptcy = &badge;
    // The handlers capture the view by reference. It is a part of the same host as the buttons, so
    // it does not move when the host changes owner. The label of the right button is handed to the
    // view through textGoButton.
    b.Buttons(
        view, f, T::GoStopStop, [&view] { view.OnClickNo(); }, T::GoStopGo,
        [&view] { view.OnClickYes(); }, nullptr, &view.textGoButton);
    // Attaching comes last, so that the view wakes up with its fields set. It empties f.host, but
    // view and the other nodes stay where they are.
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogChooseWave& chooseWave(MgNode& parent, B& b, MgCardTextures& cards) {
    auto f = b.Dialog("chooseWave", S::PanelWideWidth, kCardsHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogChooseWave>();
    B::Wire(view, f);
    b.Title(f, T::ChooseWaveTitle);
    // The three card pictures have no face yet; the view holds both them and the function that
    // gives a face for an index.
    view.cards = cardRow(*f.panel, 3, kCardsRowY, kDialogCardScale);
    view.sprites = faces(cards);
    B::Text(*f.panel, "desc", T::ChooseWaveDesc, 0, kCardsDescY, S::BodySize, S::BodyText);
    b.Buttons(
        view, f, T::ChooseWaveNo, [&view] { view.OnClickNo(); }, T::ChooseWaveYes,
        [&view] { view.OnClickYes(); });
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogChooseChongtong& chooseChongtong(MgNode& parent, B& b, MgCardTextures& cards) {
    auto f = b.Dialog("chooseChongtong", S::PanelWideWidth, kCardsHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogChooseChongtong>();
    B::Wire(view, f);
    b.Title(f, T::ChongtongTitle);
    // Four cards here, against three in chooseWave; the 600 units of the row are why the wide
    // panel is used.
    view.cards = cardRow(*f.panel, 4, kCardsRowY, kDialogCardScale);
    view.sprites = faces(cards);
    B::Text(*f.panel, "desc", T::ChongtongDesc, 0, kCardsDescY, S::BodySize, S::BodyText);
    // The left button, which calls OnClickNo, finishes the game, and the right one, which calls
    // OnClickYes, goes on.
    b.Buttons(
        view, f, T::ChongtongFinish, [&view] { view.OnClickNo(); }, T::ChongtongGoOn,
        [&view] { view.OnClickYes(); });
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogChoose2pee& choose2pee(MgNode& parent, B& b, MgCardTextures& cards) {
    auto f = b.Dialog("choose2pee", S::PanelWidth, kCardsHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogChoose2pee>();
    B::Wire(view, f);
    b.Title(f, T::Choose2peeTitle);
    // The card is the same each time, so its face is set once here and the view gets neither cards
    // nor sprites.
    B::Card(*f.panel, "card", 0, kCardsRowY, kDialogCardScale)
        .SetTexture(cards.Face(static_cast<int>(kMung2PeeCard)));
    B::Text(*f.panel, "desc", T::Choose2peeDesc, 0, kCardsDescY, S::BodySize, S::BodyText);
    b.Buttons(
        view, f, T::Choose2peeNo, [&view] { view.OnClickNo(); }, T::Choose2peeYes,
        [&view] { view.OnClickYes(); });
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogSelect& select(MgNode& parent, B& b, MgCardTextures& cards) {
    auto f = b.Dialog("select", S::PanelWidth, kSelectHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogSelect>();
    B::Wire(view, f);
    b.Title(f, T::SelectTitle);
    view.sprites = faces(cards);
    // Each card is its own button.
    const float w = 110.0f * kSelectCardScale, h = 166.0f * kSelectCardScale;
    // Two gaps from the middle to each card's inner edge: with w = 187 the centres are at 141.5 on
    // either side and 96 units lie between the cards.
    const float x = w / 2 + kCardGap * 2;
    const float y = -60.0f;
    // Makes an ordinary button for its press and click behaviour, then turns its picture into a
    // card: larger hit rect, no texture until the view sets a face, card size and a white tint.
    // The label stays empty. The hit rect must be replaced along with the size, or only a strip as
    // high as a usual button would take the tap.
    auto card = [&](const char* name, float cx, std::function<void()> onClick) -> MgImage& {
        MgUiButtonScale& button =
            b.Button(*f.panel, name, "", cx, y, true, std::move(onClick), nullptr, w);
        MgNode& node = button.Node();
        node.SetHitRect(MgRect::Centered(w, h));
        MgImage& image = *node.GetPart<MgImage>();
        image.SetTexture(nullptr);
        image.SetSize(w, h);
        image.SetColor(MgColor::White());
        return image;
    };
    // The ring takes the size of a card and is made before the cards, to lie under them.
    b.KeyFocus(view, *f.panel, w, h);
    view.left = &card("left", -x, [&view] { view.OnClickLeft(); });
    view.right = &card("right", x, [&view] { view.OnClickRight(); });
    // Found again by the names given just above, because the helper returns the image and not the
    // button; a renamed card has to be renamed here too.
    view.keyLeft = f.panel->Find("left")->GetPart<MgUiButtonScale>();
    view.keyRight = f.panel->Find("right")->GetPart<MgUiButtonScale>();
    // The two cards are equal choices, left and right, not a no and a yes.
    view.keyYesNo = false;
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogWave& wave(MgNode& parent, B& b, MgCardTextures& cards) {
    auto f = b.Dialog("wave", S::PanelWideWidth, 620.0f, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogWave>();
    B::Wire(view, f);
    b.Title(f, T::WaveTitle);
    // This dialog has no buttons and no line of text, so the row sits lower than in the dialogs
    // that ask something.
    view.cards = cardRow(*f.panel, 3, -70.0f, kDialogCardScale);
    view.sprites = faces(cards);
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogJackpot& jackpot(MgNode& parent, B& b) {
    auto f = b.Dialog("jackpot", S::PanelWidth, kQuestionHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogJackpot>();
    B::Wire(view, f);
    b.Title(f, T::JackpotTitle);
    B::Text(*f.panel, "desc", T::JackpotDesc, 0, kBodyY + 20, S::BodySize, S::AmountText, true);
    b.Buttons(
        view, f, T::JackpotNo, [&view] { view.OnClickNo(); }, T::JackpotYes,
        [&view] { view.OnClickYes(); });
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogBankruptcy& bankruptcy(MgNode& parent, B& b) {
    auto f = b.Dialog("bankruptcy", S::PanelWideWidth, kQuestionHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogBankruptcy>();
    B::Wire(view, f);
    b.Title(f, T::BankruptcyTitle);
    view.desc =
        &B::Text(*f.panel, "desc", T::BankruptcyDesc, 0, kBodyY + 20, S::BodySize, S::BodyText);
    view.desc->SetMaxWidth(f.width - 2 * S::PanelPadding);
    // A second text for the same line, handed to the view as a value; desc starts with the other
    // one.
    view.descBasic = T::BankruptcyDescBasic;
    // Both labels go to the view, and both buttons take the wider size with smaller letters for
    // their longer words.
    b.Buttons(
        view, f, T::BankruptcyBasic, [&view] { view.OnClickNo(); }, T::BankruptcyRecover,
        [&view] { view.OnClickYes(); }, &view.basic, &view.recover, kWideButtonWidth,
        kWideButtonText);
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogInfo& info(MgNode& parent, B& b) {
    // The table keeps moving under the payment window, so it dims nothing; it still takes the
    // taps beneath while it shows.
    auto f = b.Dialog("info", kInfoWidth, kInfoHeight, kInfoRise, MgColor::Black().WithAlpha(0.0f));
    auto& view = f.host->AddPart<MgUiDialogInfo>();
    B::Wire(view, f);
    // The titles share one place above the amount and all start hidden, so the view has to show
    // one and hide the one before it; two active at once would be drawn over each other.
    auto title = [&](const char* name, const MgLocalText& text, const MgColor& color) {
        MgText& t = B::Text(*f.panel, name, text, 0, 55, S::TitleSize * 1.1f, color, true);
        t.Node().SetActive(false);
        return &t.Node();
    };
    view.go1bbuck = title("go1bbuck", T::Info1Bbuck, S::BannerBbuck);
    view.go2bbuck = title("go2bbuck", T::Info2Bbuck, S::BannerBbuck);
    view.go1jjock = title("go1jjock", T::Info1Jjock, S::BannerJjock);
    view.go1ddadak = title("go1ddadak", T::Info1Ddadak, S::BannerDdadak);
    // As far below the middle as the titles are above it.
    view.desc = &B::Amount(*f.panel, "desc", 0, -55, kInfoWidth - 2 * S::PanelPadding,
                           S::AmountNumberSize, S::AmountWordSize);
    view.desc->SetText(T::InfoDesc);
    parent.AddChild(std::move(f.host));
    return view;
}

MgUiDialogToast& toast(MgNode& parent, B& b) {
    auto host = std::make_unique<MgNode>("toast");
    // Hangs from the middle of the parent's top edge, its centre 220 units down, so it keeps that
    // distance whatever the canvas height. Dialogs are placed from the middle instead.
    host->SetLayout(MgLayout::At({0.5f, 1.0f}, {kToastWidth, S::ToastHeight}, {0.5f, 0.5f},
                                 {0.0f, -kToastDrop}));
    MgNode& container = host->CreateChild("container");
    container.SetActive(false);
    auto& anim = container.AddPart<MgAnimation>();
    // The toast only fades. It has no child called panel for the common clips to scale, and it
    // needs its own times.
    anim.AddClip({"open", 0.2f, [](MgNode& n, const void* tag) {
                      n.SetOpacity(0.0f);
                      MgTween::Fade(n, 1.0f, 0.2f).SetTag(tag);
                  }});
    anim.AddClip({"close", 0.3f,
                  [](MgNode& n, const void* tag) { MgTween::Fade(n, 0.0f, 0.3f).SetTag(tag); }});
    container.AddPart<MgImage>(b.Picture(MgDialogArt::Pill(kToastWidth, S::ToastHeight, b.Scale())),
                               kToastWidth, S::ToastHeight);
    auto& view = host->AddPart<MgUiDialogToast>();
    // There is no back to catch taps, and the view is told that it does not block what lies
    // beneath.
    view.modal = false;
    view.container = &container;
    view.text = &B::Text(container, "text", "", 0, 0, S::ToastSize, S::BodyText);
    // The notice sits on the toast's host beside the view and carries the messages for records
    // that could not be saved or read, or were reset.
    auto& notice = host->AddPart<MgUiSaveNotice>();
    notice.progressText = T::SaveFailedProgress;
    notice.optionText = T::SaveFailedOption;
    notice.notReadText = T::RecordsNotRead;
    notice.resetProgressText = T::RecordResetProgress;
    notice.resetOptionText = T::RecordResetOption;
    parent.AddChild(std::move(host));
    return view;
}

// Serves any view that has the base fields and the two handlers OnClickNo and OnClickYes. An empty
// desc leaves the text out and lowers the panel from 560 to 400 units, as for the first review
// step; otherwise the text is wrapped to the panel's width less its padding.
template <typename View>
View& reviewStep(MgNode& parent, B& b, const char* name, const MgLocalText& title,
                 const MgLocalText& desc, const MgLocalText& no, const MgLocalText& yes) {
    // A question with no text under its title is no taller than its title and buttons.
    auto f = b.Dialog(name, S::PanelWidth, desc.empty() ? kTitleQuestionHeight : kQuestionHeight,
                      0.0f, S::Backdrop);
    auto& view = f.host->AddPart<View>();
    B::Wire(view, f);
    b.Title(f, title);
    if (!desc.empty())
        B::Text(*f.panel, "desc", desc, 0, kBodyY + 20, S::BodySize, S::BodyText)
            .SetMaxWidth(f.width - 2 * S::PanelPadding, MgText::FitTypes::Wrap);
    b.Buttons(
        view, f, no, [&view] { view.OnClickNo(); }, yes, [&view] { view.OnClickYes(); });
    parent.AddChild(std::move(f.host));
    return view;
}

// A small button that widens leftwards, its right edge kept, when its word (a longer English
// one) would shrink below its size: when it shows and after every change of language. The
// centred titles beside it then keep clear of it.
class MgButtonGrows : public MgView {
public:
    // label and image must be set before Fit runs, which happens at the latest when the node is
    // enabled in the scene.
    MgText* label = nullptr;
    MgImage* image = nullptr;
    float width = 0.0f;
    // The edge that stays put, in the parent's units; y is the button's centre, in the same units.
    float right = 0.0f;
    float y = 0.0f;
    // Titles centred on x = 0 of the same parent. titleGap is the space kept between them and the
    // button.
    std::vector<MgText*> titles;
    float titleGap = 0.0f;

    void Fit() {
        // Zero lifts the limit left by the last fit, so that the word is measured at its own size
        // and the button can shrink back when a shorter word follows.
        label->SetMaxWidth(0.0f);
        // A word of 170 with radii of 20 needs 210 units, more than a width of 150, so the button
        // grows to 210; a word of 80 needs 120 and leaves it at 150.
        const float grown = std::max(width, label->PreferredWidth() + 2 * S::ButtonRadius);
        label->SetMaxWidth(grown - 2 * S::ButtonRadius);
        image->SetSize(grown, S::ButtonHeight);
        MgNode& node = image->Node();
        node.SetHitRect(MgRect::Centered(grown, S::ButtonHeight));
        // The node is placed by its centre, so it moves left by half of what the button gained and
        // the right edge stays where it was.
        node.SetLocalPosition({right - grown / 2, y, 0});
        // A centred title reaches equally far to both sides, so its limit is twice the distance
        // from the middle to the button's left edge less the gap. With right = 400, grown = 210
        // and titleGap = 20 that is 2 * 170 = 340. At the usual width the limit is lifted again.
        for (MgText* title : titles)
            title->SetMaxWidth(grown > width ? 2 * (right - grown - titleGap) : 0.0f);
    }

protected:
    void OnEnable() override { Fit(); }
    void OnLanguageChanged() override { Fit(); }
};

MgUiDialogResult& result(MgNode& parent, B& b) {
    auto f = b.Dialog("result", kResultWidth, kResultHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogResult>();
    B::Wire(view, f);
    // The view gets both colours, one for amounts won and one for amounts lost.
    view.colorPositive = S::AmountText;
    view.colorNegative = S::WarningText;
    MgNode& panel = *f.panel;
    // How the game ended, in big letters.
    auto title = [&](const char* name, const MgLocalText& text, const MgColor& color) {
        MgText& t = B::Text(panel, name, text, 0, f.Top() - kResultTitleDrop, kResultTitleSize,
                            color, true);
        t.Node().SetActive(false);
        return &t.Node();
    };
    MgNode* win = title("win", T::ResultWin, S::BannerGo);
    MgNode* lose = title("lose", T::ResultLose, S::BannerStop);
    MgNode* bbuck = title("bbuck", T::Result3Bbuck, S::BannerBbuck);
    MgNode* chongtong = title("chongtong", T::ResultChongtong, S::BannerBrights);
    MgNode* nagari = title("nagari", T::ResultNagari, S::MutedText);

    // The amounts: the summary and the total, or, held down, the details.
    MgNode& amounts = panel.CreateChild("amounts");
    amounts.SetLocalPosition({0, kResultAmountsY, 0});
    // A node without a picture needs a hit rect of its own to feel the press that swaps the
    // summary for the details.
    amounts.SetHitRect(MgRect::Centered(kResultWidth - 2 * S::PanelPadding, kResultAmountsHeight));
    amounts.SetActive(false);
    MgNode& desc = amounts.CreateChild("desc");
    view.amountSummary = &B::Text(desc, "summary", "", 0, 90, S::BodySize, S::BodyText);
    view.amountSummary->SetMaxWidth(kResultWidth - 2 * S::PanelPadding);
    view.amountTotal = &B::Amount(desc, "total", 0, -10, kResultWidth - 2 * S::PanelPadding,
                                  S::AmountNumberSize * 1.4f, S::AmountWordSize * 1.3f);
    B::Text(desc, "hint", T::ResultHoldForDetails, 0, -120, S::SmallSize, S::MutedText);
    MgNode& details = amounts.CreateChild("details");
    details.SetActive(false);
    view.amountDetails = &B::Text(details, "text", "", 0, 0, S::BodySize, S::BodyText);
    view.amountDetails->SetMaxWidth(kResultWidth - 2 * S::PanelPadding, MgText::FitTypes::Wrap);
    // The toggle is told of both children; the summary starts active and the details hidden, and
    // that is the state when nothing is held.
    auto& toggle = amounts.AddPart<MgUiResultToggle>();
    toggle.desc = &desc;
    toggle.details = &details;

    view.descNagari = &B::Text(panel, "descNagari", T::ResultNagariDesc, 0, kResultAmountsY,
                               S::BodySize, S::BodyText);
    view.descNagari->Node().SetActive(false);
    MgNode* nagariDesc = &view.descNagari->Node();

    // For each ending, the nodes that belong to it. A node may be in several lists: amounts serves
    // a win, a loss and a bbuck, while the nagari text serves chongtong and nagari. Code that
    // hides one list after showing another would therefore hide a shared node as well.
    view.wins = {win, &amounts};
    view.loses = {lose, &amounts};
    view.bbucks = {bbuck, &amounts};
    view.chongtongs = {chongtong, nagariDesc};
    view.nagaries = {nagari, nagariDesc};

    b.Buttons(
        view, f, T::ResultDoubleUp, [&view] { view.OnClickDoubleUp(); }, T::ResultConfirm,
        [&view] { view.OnClickOk(); });
    // Buttons names its pair "yes" and "no", and these lookups depend on those names. The view
    // gets the nodes, not the buttons, so that it can show and hide them.
    view.confirm = panel.Find("yes");
    view.doubleUp = panel.Find("no");
    // Hidden from the start; the view holds the node to bring it up.
    view.doubleUp->SetActive(false);
    // The review of the game, a small button in the panel's top corner clear of the title.
    MgText* reviewLabel = nullptr;
    // The panel's right edge less the padding. Title positions and the button are both in panel
    // units, which MgButtonGrows relies on.
    const float reviewRight = f.width / 2 - S::PanelPadding;
    const float reviewY = f.Top() - S::PanelPadding - S::ButtonHeight / 2;
    // Placed by its centre, 75 units left of the right edge for a width of 150. It is made after
    // the pair, and its narrower picture takes the place of the kept one for muted buttons.
    MgUiButtonScale& review = b.Button(
        panel, "review", T::ResultReview, reviewRight - kResultReviewWidth / 2, reviewY, false,
        [&view] { view.OnClickReview(); }, &reviewLabel, kResultReviewWidth, kResultReviewTextSize);
    auto& grows = review.Node().AddPart<MgButtonGrows>();
    // All the titles are limited, also the hidden ones, since any of them may be the one shown
    // beside the button.
    for (MgNode* node : {win, lose, bbuck, chongtong, nagari})
        grows.titles.push_back(node->GetPart<MgText>());
    grows.titleGap = S::ButtonGap;
    grows.label = reviewLabel;
    grows.image = review.Node().GetPart<MgImage>();
    grows.width = kResultReviewWidth;
    grows.right = reviewRight;
    grows.y = reviewY;
    // Fits once while still detached, now that every field is set, so the sizes are right before
    // the dialog is first shown.
    grows.Fit();
    parent.AddChild(std::move(f.host));
    return view;
}

}  // namespace

// The parent takes ownership of the dialogs, while the views that show cards keep referring to the
// card textures, which must therefore outlive them. scale is in pixels per canvas unit and is
// fixed into the pictures here, so another scale needs the dialogs built again.
MgDialogsBuilder::Views MgDialogsBuilder::Build(MgNode& parent, MgCardTextures& cards,
                                                float scale) {
    // One builder for all, so that dialogs with buttons of the same width share a picture. It can
    // go at the end of the function: nothing built here refers back to it, and the textures are
    // held by shared pointers.
    B b(scale);
    Views v;
    // The order of the calls is the order of the children, and later ones lie over earlier ones:
    // the payment window is at the bottom and the toast, made last, is above every dialog.
    v.info = &info(parent, b);
    v.wave = &wave(parent, b, cards);
    v.goStop = &goStop(parent, b);
    v.chooseWave = &chooseWave(parent, b, cards);
    v.chooseChongtong = &chooseChongtong(parent, b, cards);
    v.choose2pee = &choose2pee(parent, b, cards);
    v.select = &select(parent, b, cards);
    v.jackpot = &jackpot(parent, b);
    v.bankruptcy = &bankruptcy(parent, b);
    v.result = &result(parent, b);
    // The empty braces are the missing description, which picks the lower panel.
    v.review0 = &reviewStep<MgUiDialogRequestReview0>(parent, b, "review0", T::Review0Title, {},
                                                      T::Review0No, T::Review0Yes);
    v.review1 = &reviewStep<MgUiDialogRequestReview1>(parent, b, "review1", T::Review1Title,
                                                      T::Review1Desc, T::Review1No, T::Review1Yes);
    v.review2 = &reviewStep<MgUiDialogRequestReview2>(parent, b, "review2", T::Review2Title,
                                                      T::Review2Desc, T::Review2No, T::Review2Yes);
    v.toast = &toast(parent, b);
    return v;
}
