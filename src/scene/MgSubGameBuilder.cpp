#include "scene/MgSubGameBuilder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgLayout.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/MgTexture.h"
#include "platform/MgTween.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgHudArt.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "stage/MgGameManager.h"
#include "stage/MgUiCardPosition.h"
#include "stage/SafeArea.h"
#include "subgame/ui/MgUiDialogSubGameInfo.h"
#include "subgame/ui/MgUiDialogSubGamePaytable.h"
#include "subgame/ui/MgUiDialogSubGameResult.h"
#include "subgame/ui/MgUiSubGameButtons.h"
#include "subgame/ui/MgUiSubGameOverCard.h"
#include "subgame/ui/MgUiSubGamePaytable.h"
#include "subgame/ui/MgUiSubGamePaytableItem.h"
#include "subgame/ui/MgUiSubGamePot.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiCredit.h"
#include "ui/MgUiJackpot.h"
#include "ui/MgUiLastWins.h"
#include "ui/MgUiLevelAmountScore.h"
#include "ui/MgUiMainSub.h"
#include "ui/MgUiNumberText.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

// The cover's picture and its hit rect share this size, so a tap counts exactly where the back is
// drawn. The host's scale, copied from the cards, applies on top.
constexpr float kCardWidth = 110.0f;
constexpr float kCardHeight = 166.0f;

// The hint sits right of the computer's cards.
constexpr float kInfoWidth = 560.0f;
constexpr float kInfoHeight = 190.0f;
constexpr float kInfoX = 230.0f;
// Distance of the hint's centre below its anchor, which is at half the canvas's width and at its
// top edge.
constexpr float kInfoDrop = 340.0f;
constexpr float kInfoSize = 42.0f;

// The hand names: a dark pill under the computer's cards and under the user's.
constexpr float kHandNameWidth = 360.0f;
constexpr float kHandNameHeight = 66.0f;
constexpr float kHandNameGap = 12.0f;
constexpr float kHandNamePopSeconds = 0.3f;

// The band between the computer's name and the floor: the stake and the table's button on the
// deck's left, the board of hands on its right.
constexpr float kBandMargin = 20.0f;
constexpr float kBandDeckGap = 30.0f;
constexpr float kBoardMaxRowPitch = 58.0f;
constexpr float kBoardCellGap = 6.0f;
constexpr float kMarkerPopSeconds = 0.25f;
constexpr float kMarkerInset = 14.0f;
constexpr float kBadgeWidth = 66.0f;
constexpr float kBadgeHeight = 38.0f;
constexpr float kPotLineStep = 58.0f;
constexpr float kPotAmountX = 120.0f;
constexpr float kPaytableButtonWidth = 220.0f;
constexpr float kPaytableButtonGap = 24.0f;
// On the landscape table the board of hands takes the height below the menu button.
constexpr float kLandscapeBoardTop = 160.0f;
constexpr float kLandscapeBoardBottom = 120.0f;

// The money lines of the duel: the computer's above its cards on the left, the user's below its
// hand's name on the right, clear of it.
constexpr float kMoneyMargin = 20.0f;
constexpr float kMoneyMaxWidth = 300.0f;

// The table of hands: a name column and a cards column, one row per kind.
// Short enough for a tablet's canvas to leave the menu button above it.
constexpr float kPaytableHeight = 1170.0f;
constexpr float kPaytableRise = -20.0f;
constexpr float kPaytableTop = 170.0f;
constexpr float kPaytableRowPitch = 52.0f;
constexpr float kPaytableNameWidth = 260.0f;
constexpr float kPaytableHeadingGap = 24.0f;

constexpr float kResultHeight = 640.0f;
constexpr float kResultHandY = 40.0f;
constexpr float kResultValueY = -70.0f;

// Beside the cards' container, over it, in the same coordinates: the container holds nothing but
// the cards.
MgUiSubGameOverCard& overCard(MgNode& cards, MgCardTextures& textures) {
    // The cover is a sibling of the cards' node, so that node must already have a parent: Parent()
    // is dereferenced at the end. Position and scale are copied once, here; code that moves or
    // scales the cards' node later has to do the same to this host.
    auto host = std::make_unique<MgNode>("subGameOverCard");
    host->SetLocalPosition(cards.LocalPosition());
    host->SetLocalScale(cards.LocalScale());
    MgNode& container = host->CreateChild("container");
    MgNode& card = container.CreateChild("card");
    card.AddPart<MgImage>(textures.Back(), kCardWidth, kCardHeight);
    card.SetHitRect(MgRect::Centered(kCardWidth, kCardHeight));
    auto& view = host->AddPart<MgUiSubGameOverCard>();
    view.container = &container;
    view.card = &card;
    // The view was taken from the host before the move. Only the owning pointer changes hands, the
    // node stays where it is on the heap, so the reference returned below stays valid for as long
    // as the tree keeps the node.
    cards.Parent()->AddChild(std::move(host));
    return view;
}

MgUiDialogSubGameInfo& info(MgNode& canvas, B& b) {
    auto f = b.Dialog("subGameInfo", kInfoWidth, kInfoHeight, 0.0f, S::Backdrop);
    // Replaces the placement Dialog gave the host with a box just the hint's size, hung from the
    // top edge of the canvas and shifted right by kInfoX.
    f.host->SetLayout(
        MgLayout::At({0.5f, 1.0f}, {kInfoWidth, kInfoHeight}, {0.5f, 0.5f}, {kInfoX, -kInfoDrop}));
    auto& view = f.host->AddPart<MgUiDialogSubGameInfo>();
    // Wire comes before the settings below, so that modal and back keep the values given here
    // whatever Wire puts into the view.
    B::Wire(view, f);
    // A hint, not a question: the floor's cards stay open to taps.
    view.modal = false;
    // The backdrop stays in the tree but switched off. Clearing both pointers to it leaves neither
    // the view nor the frame a handle through which it could be switched on again.
    f.back->SetActive(false);
    f.back = nullptr;
    view.back = nullptr;
    MgNode& kind = f.panel->CreateChild("hand");
    MgText& hand = B::Text(kind, "text", T::SubGameInfoHand, 0, 30, kInfoSize, S::TitleText, true);
    hand.SetMaxWidth(kInfoWidth - 2 * S::PanelPadding);
    B::Text(kind, "hint", T::SubGameInfoHint, 0, -40, S::BodySize * 0.8f, S::BodyText)
        .SetMaxWidth(kInfoWidth - 2 * S::PanelPadding);
    // The hint has a single group with a single text, so both lists get one entry: the node and
    // the text inside it.
    view.types = {&kind};
    view.texts = {&hand};
    canvas.AddChild(std::move(f.host));
    return view;
}

MgUiDialogSubGameResult& result(MgNode& canvas, B& b) {
    auto f = b.Dialog("subGameResult", S::PanelWidth, kResultHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogSubGameResult>();
    B::Wire(view, f);
    MgNode& panel = *f.panel;
    const MgLocalText titles[] = {T::SubGameWin, T::SubGameLose, T::SubGameDraw,
                                  T::SubGameRematchM94, T::SubGameRematch94};
    for (std::size_t i = 0; i < view.titles.size(); ++i) {
        MgText& title = b.Title(f, titles[i]);
        title.Node().SetName("title" + std::to_string(i));
        view.titles[i] = &title.Node();
    }
    view.winPaytable =
        &B::Text(panel, "winPaytable", "", 0, kResultHandY, S::BodySize * 1.2f, S::BodyText, true);
    view.winPaytable->SetMaxWidth(S::PanelWidth - 2 * S::PanelPadding);
    view.winValue =
        &B::Amount(panel, "winValue", 0, kResultValueY, S::PanelWidth - 2 * S::PanelPadding,
                   S::AmountNumberSize, S::AmountWordSize);
    view.postfix = T::SubGamePostfix;
    view.againText = T::SubGameAgain;
    view.againStake = T::SubGameAgainStake;
    MgUiButtonScale& ok =
        b.Button(panel, "ok", T::SubGameOk, 0, B::ButtonsY(f), true, [&view] { view.OnClickOk(); });
    view.keyRight = &ok;
    b.KeyFocus(view, panel, S::ButtonWidth, S::ButtonHeight);
    canvas.AddChild(std::move(f.host));
    return view;
}

// Takes the picture by value, so that a temporary's pixels can be moved on into the texture
// instead of copied. The result is shared: several images can draw the same texture at different
// sizes and colours.
std::shared_ptr<MgTexture> textureOf(MgPicture picture) {
    return MgTexture::FromRgba(picture.width, picture.height, std::move(picture.rgba));
}

// The same duration goes into the clip and its tween, so the clip lasts exactly as long as the
// motion. It is captured by value, since the clip is played long after this function has returned.
// OutBack overshoots full size a little before it settles. The tween gets the player's tag, which
// ties it to whoever started the clip.
MgAnimation::Clip popClip(float seconds) {
    return {"entrance", seconds, [seconds](MgNode& node, const void* tag) {
                node.SetLocalScale({0.0f, 0.0f, 1.0f});
                MgTween::Scale(node, MgVec3::One(), seconds).SetEase(MgEase::OutBack).SetTag(tag);
            }};
}

// Where the duel's pieces go, from the card slots the table lays out.
struct Places {
    explicit Places(MgNode& cardSpace) {
        float width = MgScreen::CanvasWidth(), height = MgScreen::CanvasHeight();
        if (auto* safe = cardSpace.GetPart<SafeArea>()) {
            const MgRect rect = safe->Apply();
            width = rect.width;
            height = rect.height;
        }
        slots.LayoutForScreen(width, height);
        const MgUiPosition& com0 = slots.SuddaComHands()[0];
        const MgUiPosition& com2 = slots.SuddaComHands()[2];
        const MgUiPosition& my = slots.SuddaMyHands()[0];
        const MgUiPosition& floor = slots.SuddaBadaks()[0];
        const MgUiPosition& deck = slots.Deck();
        comName = {(com0.Position.x + com2.Position.x) * 0.5f,
                   com0.Position.y - slots.cardHeight * com0.Scale.y * 0.5f - kHandNameGap -
                       kHandNameHeight * 0.5f,
                   0.0f};
        myName = {0.0f,
                  my.Position.y - slots.cardHeight * my.Scale.y * 0.5f - kHandNameGap -
                      kHandNameHeight * 0.5f,
                  0.0f};
        const float comTop = com0.Position.y + slots.cardHeight * com0.Scale.y * 0.5f;
        comMoney = {-width * 0.5f + kMoneyMargin, (comTop + height * 0.5f) * 0.5f, 0.0f};
        const float myNameBottom = myName.y - kHandNameHeight * 0.5f;
        myMoney = {width * 0.5f - kMoneyMargin, (myNameBottom - height * 0.5f) * 0.5f, 0.0f};
        bandTop = comName.y - kHandNameHeight * 0.5f - kBandMargin;
        bandBottom = floor.Position.y + slots.cardHeight * floor.Scale.y * 0.5f + kBandMargin;
        const float deckHalf = slots.cardWidth * deck.Scale.x * 0.5f;
        rightLeft = deck.Position.x + deckHalf + kBandDeckGap;
        rightRight = width * 0.5f - kBandMargin;
        leftLeft = -width * 0.5f + kBandMargin;
        leftRight = deck.Position.x - deckHalf - kBandDeckGap;
        if (slots.IsLandscape()) {
            // The landscape table has room beside the duel: each side's credits left of its
            // cards, the stake on the left too, and the board of hands right of the floor, down
            // the window's height below the menu.
            const float myLeft = my.Position.x - slots.cardWidth * my.Scale.x * 0.5f;
            comMoney = {leftLeft, com0.Position.y, 0.0f};
            myName.x =
                (slots.SuddaMyHands()[0].Position.x + slots.SuddaMyHands()[1].Position.x) * 0.5f;
            myMoney = {myLeft - kMoneyMargin, my.Position.y, 0.0f};
            const MgUiPosition& lastFloor = slots.SuddaBadaks()[3];
            rightLeft =
                lastFloor.Position.x + slots.cardWidth * lastFloor.Scale.x * 0.5f + kBandDeckGap;
            bandTop = height * 0.5f - kLandscapeBoardTop;
            bandBottom = -height * 0.5f + kLandscapeBoardBottom;
            leftRight = myLeft - kBandDeckGap;
        }
    }
    float BandMiddle() const { return (bandTop + bandBottom) * 0.5f; }

    MgUiCardPosition slots;
    MgVec3 comName{}, myName{}, comMoney{}, myMoney{};
    // In these names the first word is the side of the deck and the second the edge of that part:
    // rightLeft is the left edge of the part right of the deck.
    float bandTop = 0, bandBottom = 0;
    float leftLeft = 0, leftRight = 0, rightLeft = 0, rightRight = 0;
};

// A dark pill with a bold name, hidden until its side's hand is known.
MgUiSubGamePaytable& handName(MgNode& group, int index, const MgVec3& at,
                              const std::shared_ptr<MgTexture>& pill) {
    MgNode& node = group.CreateChild(index == 0 ? "myHandName" : "comHandName");
    auto& view = node.AddPart<MgUiSubGamePaytable>();
    view.index = index;
    // The view sits on the outer node and everything visible on its container, so the pill can be
    // hidden or scaled without touching the node that carries the view.
    view.container = &node.CreateChild("container");
    view.container->SetLocalPosition(at);
    view.container->AddPart<MgImage>(pill, kHandNameWidth, kHandNameHeight)
        .SetColor(S::HandNameBack);
    view.container->AddPart<MgAnimation>().AddClip(popClip(kHandNamePopSeconds));
    view.text = &B::Text(*view.container, "text", "", 0, 2, S::HandNameSize, S::TitleText, true);
    // Leaves 12 units free at either end of the pill for its round caps.
    view.text->SetMaxWidth(kHandNameWidth - 24);
    return view;
}

// The board of hands: a cell per kind, three columns of five, and each side's marker.
std::array<MgUiSubGamePaytableItem*, 2> board(MgNode& group, const Places& at, float scale) {
    const float columnPitch = (at.rightRight - at.rightLeft) / 3.0f;
    const float rowPitch = std::min(kBoardMaxRowPitch, (at.bandTop - at.bandBottom) / 5.0f);
    const float cellWidth = columnPitch - kBoardCellGap;
    const float cellHeight = rowPitch - kBoardCellGap;
    MgNode& node = group.CreateChild("board");
    // The first cell's centre; the markers' origin.
    node.SetLocalPosition(
        {at.rightLeft + columnPitch * 0.5f, at.BandMiddle() + rowPitch * 2.0f, 0.0f});
    const auto cell = textureOf(MgHudArt::Tag(cellWidth, cellHeight, scale));
    MgNode& cells = node.CreateChild("cells");
    for (int slot = 0; slot < MgUiSubGamePaytableItem::NumSlots; ++slot) {
        MgNode& c = cells.CreateChild("cell" + std::to_string(slot));
        c.SetLocalPosition({columnPitch * static_cast<float>(slot / 5),
                            -rowPitch * static_cast<float>(slot % 5), 0.0f});
        c.AddPart<MgImage>(cell, cellWidth, cellHeight).SetColor(S::BoardCellBack);
        B::Text(c, "text", T::SubGameBoard[static_cast<std::size_t>(slot)], 0, 1, S::BoardCellSize,
                S::BoardCellText)
            .SetMaxWidth(cellWidth - 12);
    }
    const auto badge = textureOf(MgHudArt::Tag(kBadgeWidth, kBadgeHeight, scale));
    // A marker of one side: its fill with the kind's name, or its badge naming the side. Both
    // badges follow both fills, so that neither fill hides a badge when both sides hold the
    // same kind; the computer's fill comes first and the user's, a little smaller, lies on it,
    // leaving the computer's as a rim round it.
    auto marker = [&](int index, bool isBadge) -> MgUiSubGamePaytableItem& {
        const bool me = index == 0;
        std::string name = me ? "my" : "com";
        MgNode& host = node.CreateChild(name + (isBadge ? "Badge" : "Marker"));
        auto& item = host.AddPart<MgUiSubGamePaytableItem>();
        item.index = index;
        item.relativePosition = {columnPitch, -rowPitch, 0.0f};
        item.container = &host.CreateChild("container");
        const MgColor& back = me ? S::BoardMarkerMe : S::BoardMarkerCom;
        const MgColor& words = me ? S::BoardMarkerMeText : S::BoardMarkerComText;
        MgNode* face = item.container;
        if (isBadge) {
            // On its own corner: the user's lower right, the computer's upper left.
            face = &item.container->CreateChild("badge");
            face->SetLocalPosition({(me ? 1.0f : -1.0f) * (cellWidth - kBadgeWidth) * 0.5f,
                                    (me ? -1.0f : 1.0f) * (cellHeight - kBadgeHeight * 0.5f) * 0.5f,
                                    0.0f});
            face->AddPart<MgImage>(badge, kBadgeWidth, kBadgeHeight).SetColor(back);
            item.texts.fill(me ? T::SubGameBoardMe : T::SubGameBoardCom);
            item.text = &B::Text(*face, "text", "", 0, 1, S::BoardBadgeSize, words, true);
        } else {
            const float inset = me ? kMarkerInset : 0.0f;
            face->AddPart<MgImage>(cell, cellWidth - inset, cellHeight - inset).SetColor(back);
            for (int slot = 0; slot < MgUiSubGamePaytableItem::NumSlots; ++slot)
                item.texts[static_cast<std::size_t>(slot)] =
                    T::SubGameBoard[static_cast<std::size_t>(slot)];
            item.text = &B::Text(*face, "text", "", 0, 1, S::BoardCellSize, words, true);
            item.text->SetMaxWidth(cellWidth - 12);
        }
        item.container->AddPart<MgAnimation>().AddClip(popClip(kMarkerPopSeconds));
        return item;
    };
    std::array<MgUiSubGamePaytableItem*, 2> items{};
    items[1] = &marker(1, false);
    items[0] = &marker(0, false);
    marker(1, true);
    marker(0, true);
    return items;
}

// The stake and what a win pays, with the button of the table of hands under them.
std::pair<MgUiSubGamePot*, MgUiSubGameButtons*> stake(MgNode& group, const Places& at, B& b) {
    MgNode& node = group.CreateChild("pot");
    const float x = at.leftLeft;
    // The two lines and the button under them, centred in the band as one column.
    const float column = kPotLineStep * 2 + kPaytableButtonGap + S::ButtonHeight;
    const float top = at.BandMiddle() + column * 0.5f;
    node.SetLocalPosition({x, top - kPotLineStep * 0.5f, 0.0f});
    auto& pot = node.AddPart<MgUiSubGamePot>();
    pot.postfix = T::SubGamePostfix;
    const float amountWidth = at.leftRight - at.leftLeft - kPotAmountX;
    const MgLocalText labels[] = {T::SubGamePot, T::SubGamePotWin};
    MgText** amounts[] = {&pot.pot, &pot.potWin};
    for (int line = 0; line < 2; ++line) {
        const float y = -kPotLineStep * static_cast<float>(line);
        B::Text(node, line == 0 ? "potLabel" : "potWinLabel", labels[line], 0, y, S::PotLabelSize,
                S::MutedText, false, MgText::AlignTypes::Left);
        MgText& amount = B::Text(node, line == 0 ? "potAmount" : "potWinAmount", "", kPotAmountX, y,
                                 S::PotAmountSize, S::AmountText, true, MgText::AlignTypes::Left);
        amount.SetMaxWidth(amountWidth);
        *amounts[line] = &amount;
    }
    MgNode& buttons = group.CreateChild("buttons");
    auto& view = buttons.AddPart<MgUiSubGameButtons>();
    const float buttonY = top - column + S::ButtonHeight * 0.5f;
    b.Button(
        buttons, "paytable", T::SubGamePaytableButton, x + kPaytableButtonWidth * 0.5f, buttonY,
        false, [&view] { view.OnClickPaytable(); }, nullptr, kPaytableButtonWidth);
    return {&pot, &view};
}

// Each side's credits where the duel leaves room for them.
void money(MgNode& top, MgNode& bottom, const Places& at, std::array<MgUiCredit*, 2>& out) {
    for (int index = 0; index < 2; ++index) {
        const bool me = index == 0;
        MgNode& node = (me ? bottom : top).CreateChild(me ? "myCredits" : "comCredits");
        auto& credit = node.AddPart<MgUiCredit>();
        credit.index = index;
        credit.postfix = T::HudMoneyUnit;
        const MgVec3& p = me ? at.myMoney : at.comMoney;
        credit.text = &B::Amount(node, "credits", p.x, p.y, kMoneyMaxWidth, S::HudCreditNumberSize,
                                 S::HudCreditWordSize);
        credit.text->alignment = me ? MgText::AlignTypes::Right : MgText::AlignTypes::Left;
        out[static_cast<std::size_t>(index)] = &credit;
    }
}

MgUiDialogSubGamePaytable& paytable(MgNode& canvas, B& b) {
    auto f =
        b.Dialog("subGamePaytable", S::PanelWideWidth, kPaytableHeight, kPaytableRise, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogSubGamePaytable>();
    B::Wire(view, f);
    b.Title(f, T::SubGamePaytableTitle);
    MgNode& rows = f.panel->CreateChild("rows");
    const float left = -f.width * 0.5f + S::PanelPadding;
    const float cardsWidth = f.width - 2 * S::PanelPadding - kPaytableNameWidth;
    // The running height of the next row. row() captures it by reference and lowers it after each
    // row, so the rows appear in the order of the calls.
    float y = f.Top() - kPaytableTop;
    auto row = [&](const T::SubGameHand& hand, const MgColor& nameColor) {
        MgNode& r = rows.CreateChild(std::string(hand.name));
        r.SetLocalPosition({left, y, 0.0f});
        // The name stops 16 units before the cards' column, which starts at kPaytableNameWidth.
        B::Text(r, "name", hand.name, 0, 0, S::PaytableNameSize, nameColor, true,
                MgText::AlignTypes::Left)
            .SetMaxWidth(kPaytableNameWidth - 16);
        B::Text(r, "cards", hand.cards, kPaytableNameWidth, 0, S::PaytableCardsSize, S::BodyText,
                false, MgText::AlignTypes::Left)
            .SetMaxWidth(cardsWidth);
        y -= kPaytableRowPitch;
    };
    for (const auto& hand : T::SubGameHands)
        row(hand, S::TitleText);
    // Together with the step of the last row this puts the heading 52 + 24 = 76 units below that
    // row; one plain step then leads to the special hands.
    y -= kPaytableHeadingGap;
    B::Text(rows, "specials", T::SubGameSpecials, left, y, S::PaytableCardsSize, S::MutedText,
            false, MgText::AlignTypes::Left)
        .SetMaxWidth(f.width - 2 * S::PanelPadding);
    y -= kPaytableRowPitch;
    for (const auto& hand : T::SubGameSpecialHands)
        row(hand, S::AmountText);
    MgUiButtonScale& close = b.Button(*f.panel, "close", T::SubGamePaytableClose, 0, B::ButtonsY(f),
                                      true, [&view] { view.OnClickClose(); });
    view.keyRight = &close;
    b.KeyFocus(view, *f.panel, S::ButtonWidth, S::ButtonHeight);
    canvas.AddChild(std::move(f.host));
    return view;
}

// What the main game's HUD gives up during the duel: the money lines, the countdown, the level
// and the stake, all of which lie where the duel's cards, hint and board go; and what the duel
// shows instead.
void switchHud(MgHudBuilder::Views& hud, MgNode& top, MgNode& bottom) {
    MgUiMainSub& mainSub = *hud.mainSub;
    auto hide = [](std::vector<MgNode*>& group, MgNode* node) {
        if (node != nullptr) group.push_back(node);
    };
    for (std::size_t seat = 0; seat < 2; ++seat) {
        auto& group = seat == 0 ? mainSub.mainBottoms : mainSub.mainTops;
        if (hud.credits[seat] != nullptr && hud.credits[seat]->text != nullptr)
            hide(group, &hud.credits[seat]->text->Node());
        if (hud.lastWins[seat] != nullptr) hide(group, &hud.lastWins[seat]->Node());
        if (hud.moneyNames[seat] != nullptr) hide(group, hud.moneyNames[seat]);
    }
    if (hud.jackpot != nullptr && hud.jackpot->text != nullptr)
        hide(mainSub.mainTops, &hud.jackpot->text->Node());
    if (hud.level != nullptr) {
        if (hud.level->level != nullptr) hide(mainSub.mainBottoms, &hud.level->level->Node());
        if (hud.level->amount != nullptr) hide(mainSub.mainBottoms, &hud.level->amount->Node());
    }
    mainSub.subTops.push_back(&top);
    mainSub.subBottoms.push_back(&bottom);
}

}  // namespace

MgSubGameBuilder::Views MgSubGameBuilder::Build(MgNode& cards, MgNode& canvas,
                                                MgCardTextures& textures, float scale,
                                                MgHudBuilder::Views& hud) {
    // The painting scale given here goes into the dialogs' art as well; the HUD's pictures get it
    // passed separately.
    B b(scale);
    Views v;
    v.overCard = &overCard(cards, textures);
    // Without this view the hand names, markers, pot, buttons and credits in the result stay null,
    // so callers must check them before use.
    if (hud.mainSub != nullptr) {
        MgNode& hudNode = hud.mainSub->Node();
        // Measured on the parent of the HUD's node, which therefore has to exist and is the node
        // searched for a SafeArea.
        const Places at(*hudNode.Parent());
        MgNode& top = hudNode.CreateChild("subTop");
        MgNode& bottom = hudNode.CreateChild("subBottom");
        const auto pill = textureOf(MgHudArt::Tag(kHandNameWidth, kHandNameHeight, scale));
        v.handNames[1] = &handName(top, 1, at.comName, pill);
        v.handNames[0] = &handName(bottom, 0, at.myName, pill);
        v.markers = board(top, at, scale);
        const auto [pot, buttons] = stake(top, at, b);
        v.pot = pot;
        v.buttons = buttons;
        money(top, bottom, at, v.credits);
        // Needs both groups to exist, and leaves the main game's pieces in place in the tree: they
        // are listed for switching, not removed.
        switchHud(hud, top, bottom);
    }
    // The dialogs are added to the canvas in this order, and later siblings lie over earlier ones,
    // so the table of hands can open over the hint and the result.
    v.info = &info(canvas, b);
    v.result = &result(canvas, b);
    v.paytable = &paytable(canvas, b);
    return v;
}
