#include "scene/MgHudBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/MgTexture.h"
#include "platform/MgTween.h"
#include "platform/MgView.h"
#include "scene/MgCardArt.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgHudArt.h"
#include "scene/MgSceneFonts.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "scene/MgTableArt.h"
#include "stage/MgGameManager.h"
#include "stage/MgUiCardPosition.h"
#include "stage/SafeArea.h"
#include "ui/MgUiBaks.h"
#include "ui/MgUiBisang.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiCredit.h"
#include "ui/MgUiDialogGetDetails.h"
#include "ui/MgUiFirstMark.h"
#include "ui/MgUiIcons.h"
#include "ui/MgUiJackpot.h"
#include "ui/MgUiLastWins.h"
#include "ui/MgUiLevelAmountScore.h"
#include "ui/MgUiMainSub.h"
#include "ui/MgUiNumberText.h"
#include "ui/MgUiScoreText.h"
#include "ui/MgUiScores.h"
#include "ui/MgUiTimes.h"
#include "ui/MgUiTurnMarker.h"

namespace {
namespace S = MgSceneStyle;
namespace T = MgSceneTexts;

// --- Layout, in card-space units (a 1080-wide safe area; y up) ------------------------------
// Pile badges: larger than their art so that the digits read at the phone size, over the
// upper right corner of the pile's last card.
constexpr float kBadgeScale = 1.5f;
constexpr float kBadgeCornerX = 0.36f;  // of the pile card's width, from its centre
constexpr float kBadgeCornerY = 0.38f;  // of its height
// The row of warnings, alarms and counters: this far from the piles' row, towards the floor.
constexpr float kTagRowGap = 110.0f;
constexpr float kTagHeight = 40.0f;
constexpr float kTagWidth = 84.0f;        // two syllables
constexpr float kTagWideWidth = 108.0f;   // three
constexpr float kRibbonTagWidth = 66.0f;  // within the ribbon alarms' step
constexpr float kTagPadding = 6.0f;       // between a tag's word and its ends
constexpr float kIconScale = MgTableArt::IconShownScale;
constexpr float kIconDigitY = -13.0f;
// The score chip at the end of the pee pile's row, and the first-mover mark on its corner.
constexpr float kChipWidth = 112.0f;
constexpr float kChipHeight = 62.0f;
constexpr float kChipGap = 6.0f;
// The chip keeps this far inside the canvas's right edge, its number and unit inside it.
constexpr float kChipEdgeMargin = 10.0f;
constexpr float kChipNumberRight = 8.0f;
constexpr float kChipUnitLeft = 12.0f;
// The first mover's mark hangs under the chip's right end, over its rim only: clear of the pee
// badge, of the counters' row and of the menu button above the computer's chip.
constexpr float kFirstMarkSize = 42.0f;
// Around the mark's word when the word is wider than the mark (the English "1st").
constexpr float kFirstMarkPadding = 6.0f;
constexpr float kFirstMarkOverlap = 8.0f;
// The money lines: the user's beside the second row of the hand, the computer's between its
// tag row and the floor.
constexpr float kMoneyMargin = 20.0f;
constexpr float kUserLeftX = -40.0f;
constexpr float kLineStep = 54.0f;
constexpr float kTurnMarkerWidth = 170.0f;
constexpr float kTurnMarkerHeight = 48.0f;
// How far under a seat's last money line its turn marker lies in the landscape column.
constexpr float kTurnMarkerSteps = 1.6f;
constexpr float kCreditMaxWidth = 300.0f;
constexpr float kLevelMaxWidth = 280.0f;
// The capture areas stop short of the hand's second row, whose cards take taps.
constexpr float kCaptureHandMargin = 30.0f;
// Clips.
constexpr float kPopSeconds = 0.25f;
constexpr float kChangeSeconds = 0.2f;
constexpr float kChangeScale = 1.35f;

// --- The details dialog ----------------------------------------------------------------------
constexpr float kDetailsWidth = 1000.0f;
// Each seat's panel reaches this far above and below the point the dialog places it at.
constexpr float kDetailsAbove = 500.0f;
constexpr float kDetailsBelow = 290.0f;
constexpr float kDetailsCardScale = 0.62f;
// Eleven pees reach from x = -330 to -330 + 10 * 72 = 390, which stays inside the panel's half
// width of 500. A wider pitch or a longer row has to respect that edge.
constexpr float kDetailsPitch = 72.0f;
constexpr float kDetailsLabelX = -440.0f;
constexpr float kDetailsCardsX = -330.0f;
constexpr float kDetailsTitleY = 452.0f;
constexpr float kDetailsRowY[4] = {360.0f, 245.0f, 130.0f, 15.0f};
constexpr int kDetailsSlots[3] = {5, 10, 10};
constexpr int kDetailsPeesPerRow = 11;

// The picture is taken by value so that its pixel buffer can be handed on with std::move. Width
// and height are separate members, so the order in which the arguments are evaluated does not
// matter.
std::shared_ptr<MgTexture> textureOf(MgPicture picture) {
    return MgTexture::FromRgba(picture.width, picture.height, std::move(picture.rgba));
}

// The pictures every seat shares, painted once.
struct Pictures {
    // Badge and digits are painted kBadgeScale times finer, because the badge node is enlarged by
    // the same factor: at 2 pixels per unit they are painted at 3, and the enlargement does not
    // blur them.
    explicit Pictures(float scale)
        : scale(scale),
          badge(textureOf(MgTableArt::BadgeBack(scale * kBadgeScale))),
          tag(textureOf(MgHudArt::Tag(kTagWidth, kTagHeight, scale))),
          tagWide(textureOf(MgHudArt::Tag(kTagWideWidth, kTagHeight, scale))),
          ribbonTag(textureOf(MgHudArt::Tag(kRibbonTagWidth, kTagHeight, scale))),
          mark(textureOf(MgHudArt::Tag(kFirstMarkSize, kFirstMarkSize, scale))),
          chip(textureOf(MgDialogArt::Pill(kChipWidth, kChipHeight, scale))) {
        // The position in the vector is the digit's value, so digits[0] is the zero that the views
        // start with.
        for (int d = 0; d < 10; ++d)
            digits.push_back(textureOf(MgTableArt::Digit(d, scale * kBadgeScale)));
        // This order must match the names in SeatBuilder::Icons, which pairs icon and counter by
        // index.
        for (auto type : {MgTableArt::IconTypes::Goes, MgTableArt::IconTypes::Bbucks,
                          MgTableArt::IconTypes::Shakes})
            icons.push_back(textureOf(MgTableArt::Icon(type, scale)));
    }
    float scale;
    // Shared ownership, because this struct is a local of Build while the textures have to live on
    // in the nodes that show them.
    std::shared_ptr<MgTexture> badge, tag, tagWide, ribbonTag, mark, chip;
    std::vector<std::shared_ptr<MgTexture>> digits, icons;
};

// Grows a node from nothing to full size with a slight overshoot. The start scale is set
// explicitly, so the clip also works on a node that exitClip has left at zero. Clip length and
// tween length use the same constant and should stay equal.
MgAnimation::Clip popClip() {
    return {
        "entrance", kPopSeconds, [](MgNode& node, const void* tag) {
            node.SetLocalScale({0.0f, 0.0f, 1.0f});
            MgTween::Scale(node, MgVec3::One(), kPopSeconds).SetEase(MgEase::OutBack).SetTag(tag);
        }};
}

// Shrinks from whatever scale the node has at that moment, so an entrance cut short does not jump.
// Its length is taken from MgUiBaks for the alarms and counters as well, so a change there alters
// all three kinds.
MgAnimation::Clip exitClip() {
    return {"exit", MgUiBaks::ExitSeconds, [](MgNode& node, const void* tag) {
                MgTween::Scale(node, {0.0f, 0.0f, 1.0f}, MgUiBaks::ExitSeconds)
                    .SetEase(MgEase::InCubic)
                    .SetTag(tag);
            }};
}

// Marks a new value with a bump: the node jumps to 1.35 times its size and settles back to 1. It
// always ends at scale 1, so a node that uses it cannot carry a lasting scale of its own.
MgAnimation::Clip changeClip() {
    return {"change", kChangeSeconds, [](MgNode& node, const void* tag) {
                node.SetLocalScale({kChangeScale, kChangeScale, 1.0f});
                MgTween::Scale(node, MgVec3::One(), kChangeSeconds)
                    .SetEase(MgEase::OutCubic)
                    .SetTag(tag);
            }};
}

MgText& text(MgNode& parent, std::string name, const MgLocalText& words, float x, float y,
             float size, const MgColor& color, bool bold,
             MgText::AlignTypes align = MgText::AlignTypes::Center) {
    return MgDialogBuilder::Text(parent, std::move(name), words, x, y, size, color, bold, align);
}

// A tag's picture as wide as its word needs, never narrower than it was made: the word of
// another language (a longer English one) widens it when it shows, the first time and after
// every change of language.
class MgTagGrows : public MgView {
public:
    MgImage* back = nullptr;
    MgText* word = nullptr;
    float width = 0.0f;
    float height = 0.0f;
    float padding = 0.0f;

    void Fit() { back->SetSize(std::max(width, word->PreferredWidth() + 2 * padding), height); }

protected:
    void OnEnable() override { Fit(); }
    void OnLanguageChanged() override { Fit(); }
};

void growToWord(MgNode& node, MgImage& back, MgText& word, float width, float height,
                float padding) {
    auto& grows = node.AddPart<MgTagGrows>();
    grows.back = &back;
    grows.word = &word;
    grows.width = width;
    grows.height = height;
    grows.padding = padding;
    grows.Fit();
}

// A coloured tag with a bold word: a warning or an alarm, hidden until its view shows it. A
// tag alone at its place grows to hold a longer word (the English ones); one of a row keeps its
// width and the word shrinks into it.
enum class TagFits { Grow, Shrink };
MgNode& tag(MgNode& parent, std::string name, const MgLocalText& word, const MgColor& color,
            const std::shared_ptr<MgTexture>& picture, float width, const MgColor& wordColor,
            TagFits fit = TagFits::Grow) {
    MgNode& node = parent.CreateChild(std::move(name));
    MgImage& back = node.AddPart<MgImage>(picture, width, kTagHeight);
    back.SetColor(color);
    MgText& label = text(node, "word", word, 0.0f, 1.0f, S::HudTagSize, wordColor, true);
    if (fit == TagFits::Shrink)
        label.SetMaxWidth(width - 2 * kTagPadding);
    else
        growToWord(node, back, label, width, kTagHeight, kTagPadding);
    auto& anim = node.AddPart<MgAnimation>();
    anim.AddClip(popClip());
    anim.AddClip(exitClip());
    node.SetActive(false);
    return node;
}

class SeatBuilder {
public:
    SeatBuilder(MgNode& group, int seat, const MgUiCardPosition& slots, const Pictures& pictures)
        : _group(group), _seat(seat), _slots(slots), _pictures(pictures) {}

    MgUiPosition Pile(int kind, int n) const {
        return _seat == 0 ? _slots.MyGet(kind, n) : _slots.Com0Get(kind, n);
    }
    // Towards the floor: up for the user, down for the computer.
    float Toward() const { return _seat == 0 ? 1.0f : -1.0f; }
    float PileY() const { return Pile(MgUiCardPosition::Gwangs, 0).Position.y; }
    float TagRowY() const { return PileY() + Toward() * kTagRowGap; }
    float PileCardWidth() const { return _slots.cardWidth * Pile(0, 0).Scale.x; }
    float PileCardHeight() const { return _slots.cardHeight * Pile(0, 0).Scale.y; }
    float ChipX() const {
        // The landscape table has the room to keep the first-mover mark off the junk pile.
        const float mark = _slots.IsLandscape() ? kFirstMarkSize * 0.5f : 0.0f;
        const float beside = Pile(MgUiCardPosition::Pees, 7).Position.x + PileCardWidth() * 0.5f +
                             kChipGap + mark + kChipWidth * 0.5f;
        return std::min(beside, _slots.CanvasWidth() * 0.5f - kChipEdgeMargin - kChipWidth * 0.5f);
    }

    MgUiScores& Scores() {
        MgNode& node = _group.CreateChild("scores");
        auto& view = node.AddPart<MgUiScores>();
        view.index = _seat;
        // An offset from a pile's card, not a place on the table. Which card it applies to is left
        // to the view.
        view.relativePosition = {PileCardWidth() * kBadgeCornerX, PileCardHeight() * kBadgeCornerY,
                                 0.0f};
        view.normalBackColor = S::BadgeNormalBack;
        view.normalLabelColor = S::BadgeNormalLabel;
        view.scoredBackColor = S::BadgeScoredBack;
        view.scoredLabelColor = S::BadgeScoredLabel;
        view.numberSprites = _pictures.digits;
        // Builds one badge and fills the view's fields through the reference parameters. Each
        // badge gets two digit images, both starting as zero, and is switched off until there is
        // something to count.
        auto badge = [&](const char* name, MgNode*& holder, MgImage*& back,
                         std::array<MgImage*, 2>& sprites) {
            MgNode& b = node.CreateChild(name);
            b.SetLocalScale({kBadgeScale, kBadgeScale, 1.0f});
            back = &b.AddPart<MgImage>(_pictures.badge, MgTableArt::BadgeWidth,
                                       MgTableArt::BadgeHeight);
            for (int d = 0; d < 2; ++d)
                sprites[static_cast<std::size_t>(d)] =
                    &b.CreateChild("digit" + std::to_string(d))
                         .AddPart<MgImage>(_pictures.digits[0], MgTableArt::DigitWidth,
                                           MgTableArt::DigitHeight);
            b.SetActive(false);
            holder = &b;
        };
        badge("mung", view.mung, view.mungBack, view.mungSprites);
        badge("tee", view.tee, view.teeBack, view.teeSprites);
        badge("pee", view.pee, view.peeBack, view.peeSprites);
        return view;
    }

    MgUiBaks& Baks() {
        MgNode& node = _group.CreateChild("baks");
        auto& view = node.AddPart<MgUiBaks>();
        view.index = _seat;
        // Only the offset towards the floor is given here: +110 for the user, -110 for the
        // computer. The three tags themselves are left where they are created.
        view.relativePosition = {0.0f, Toward() * kTagRowGap, 0.0f};
        view.gwang =
            &tag(node, "gwang", T::BakGwang, S::BakBack, _pictures.tag, kTagWidth, S::BakText);
        view.mung =
            &tag(node, "mung", T::BakMung, S::BakBack, _pictures.tag, kTagWidth, S::BakText);
        view.pee = &tag(node, "pee", T::BakPee, S::BakBack, _pictures.tag, kTagWidth, S::BakText);
        return view;
    }

    MgUiBisang& Bisang() {
        MgNode& node = _group.CreateChild("bisang");
        auto& view = node.AddPart<MgUiBisang>();
        view.index = _seat;
        view.relativeY = Toward() * kTagRowGap;
        view.relativeYForTablet = view.relativeY;
        // Each alarm above (or below) the pile it completes; the five-brights alarm and the
        // bright warning never show together, nor the birds and the animal warning.
        view.ogwang = &tag(node, "ogwang", T::AlarmOgwang, S::BannerBrights, _pictures.tag,
                           kTagWidth, S::AlarmText);
        view.ogwang->SetLocalPosition({Pile(MgUiCardPosition::Gwangs, 0).Position.x, 0.0f});
        view.godori = &tag(node, "godori", T::AlarmGodori, S::BannerBirds, _pictures.tagWide,
                           kTagWideWidth, S::AlarmText);
        view.godori->SetLocalPosition({Pile(MgUiCardPosition::Mungs, 0).Position.x, 0.0f});
        MgNode& ribbons = node.CreateChild("ribbons");
        ribbons.SetLocalPosition({Pile(MgUiCardPosition::Tees, 0).Position.x, 0.0f});
        view.chungdan = &tag(ribbons, "chungdan", T::AlarmChungdan, S::BannerRibbonBlue,
                             _pictures.ribbonTag, kRibbonTagWidth, S::AlarmText, TagFits::Shrink);
        view.hongdan = &tag(ribbons, "hongdan", T::AlarmHongdan, S::BannerRibbonRed,
                            _pictures.ribbonTag, kRibbonTagWidth, S::AlarmText, TagFits::Shrink);
        view.chodan = &tag(ribbons, "chodan", T::AlarmChodan, S::BannerRibbonGrass,
                           _pictures.ribbonTag, kRibbonTagWidth, S::AlarmText, TagFits::Shrink);
        return view;
    }

    MgUiIcons& Icons() {
        MgNode& node = _group.CreateChild("icons");
        node.SetLocalPosition({ChipX(), TagRowY()});
        auto& view = node.AddPart<MgUiIcons>();
        view.index = _seat;
        view.spriteNumbers = _pictures.digits;
        view.width = MgTableArt::IconSize + 6.0f;
        const char* names[] = {"goes", "bbucks", "shakes"};
        for (std::size_t k = 0; k < 3; ++k) {
            MgNode& holder = node.CreateChild(names[k]);
            MgNode& icon = holder.CreateChild("icon");
            holder.SetLocalScale({kIconScale, kIconScale, 1.0f});
            icon.AddPart<MgImage>(_pictures.icons[k], MgTableArt::IconSize, MgTableArt::IconSize);
            MgNode& digit = icon.CreateChild("digit");
            digit.SetLocalPosition({0.0f, kIconDigitY});
            view.numbers[k] = &digit.AddPart<MgImage>(_pictures.digits[0], MgTableArt::DigitWidth,
                                                      MgTableArt::DigitHeight);
            auto& anim = icon.AddPart<MgAnimation>();
            anim.AddClip(popClip());
            anim.AddClip(exitClip());
            anim.AddClip(changeClip());
            icon.SetLocalScale({0.0f, 0.0f, 1.0f});
            view.icons[k] = &icon;
        }
        return view;
    }

    // The score chip, with the first-mover mark on its corner.
    std::pair<MgUiScoreText*, MgUiFirstMark*> Chip() {
        MgNode& node = _group.CreateChild("score");
        node.SetLocalPosition({ChipX(), PileY()});
        node.AddPart<MgImage>(_pictures.chip, kChipWidth, kChipHeight);
        auto& score = node.AddPart<MgUiScoreText>();
        score.index = _seat;
        score.label = &text(node, "number", "0", kChipNumberRight, 2.0f, S::HudScoreSize,
                            S::AmountText, true, MgText::AlignTypes::Right);
        score.label->SetMaxWidth(kChipWidth * 0.5f + kChipNumberRight - 8.0f);
        text(node, "unit", T::HudScoreUnit, kChipUnitLeft, -2.0f, S::HudCreditWordSize,
             S::HudMutedText, false, MgText::AlignTypes::Left);
        MgNode& mark = node.CreateChild("first");
        mark.SetLocalPosition({kChipWidth * 0.5f - kFirstMarkSize * 0.5f,
                               -(kChipHeight + kFirstMarkSize) * 0.5f + kFirstMarkOverlap});
        MgImage& back = mark.AddPart<MgImage>(_pictures.mark, kFirstMarkSize, kFirstMarkSize);
        back.SetColor(S::FirstMarkBack);
        MgText& word = text(mark, "word", T::HudFirst, 0.0f, 1.0f, S::HudTagSize, S::BakText, true);
        growToWord(mark, back, word, kFirstMarkSize, kFirstMarkSize, kFirstMarkPadding);
        mark.SetActive(false);
        auto& first = node.AddPart<MgUiFirstMark>();
        first.index = _seat;
        first.target = &mark;
        return {&score, &first};
    }

    // The tap area over the seat's captured piles, in `parent`.
    MgNode& CaptureArea(MgNode& parent, MgUiMainSub& mainSub) {
        MgNode& node = parent.CreateChild("gets");
        const float w = _slots.CanvasWidth();
        // The landscape table's piles lie beside the hand, which keeps its own taps.
        const float left = _slots.IsLandscape() ? Pile(MgUiCardPosition::Gwangs, 0).Position.x -
                                                      PileCardWidth() * 0.5f
                                                : -w * 0.5f;
        const float right = ChipX() - kChipWidth * 0.5f;
        // The first row and the last (a computer's later rows lie higher on the landscape
        // table, below it elsewhere).
        const float last = Pile(MgUiCardPosition::Pees, 15).Position.y;
        float top = std::max(PileY(), last) + PileCardHeight() * 0.5f;
        float bottom = std::min(PileY(), last) - PileCardHeight() * 0.5f;
        if (_seat == 0 && !_slots.IsLandscape()) {
            const MgUiPosition& hand = _slots.MyHands()[7];
            bottom = std::max(bottom, hand.Position.y + _slots.cardHeight * hand.Scale.y * 0.5f +
                                          kCaptureHandMargin);
        }
        node.SetLocalPosition({(left + right) * 0.5f, (top + bottom) * 0.5f});
        node.SetHitRect(MgRect::Centered(right - left, top - bottom));
        auto& button = node.AddPart<MgUiButtonScale>();
        MgUiMainSub* target = &mainSub;
        if (_seat == 0)
            button.onClick.push_back([target] { target->OnClickMyGets(); });
        else
            button.onClick.push_back([target] { target->OnClickCpuGets(); });
        return node;
    }

private:
    MgNode& _group;
    int _seat;
    const MgUiCardPosition& _slots;
    const Pictures& _pictures;
};

// The money texts: an amount as MgDialogBuilder sets it, aligned and coloured.
struct MoneyLines {
    MgNode& parent;
    float x;
    float y;
    MgText::AlignTypes align;

    MgUiNumberText& Line(std::string name, int line, bool large, const MgColor& color) const {
        MgUiNumberText& t = MgDialogBuilder::Amount(
            parent, std::move(name), x, y - kLineStep * static_cast<float>(line),
            large ? kCreditMaxWidth : kLevelMaxWidth,
            large ? S::HudCreditNumberSize : S::HudSmallNumberSize,
            large ? S::HudCreditWordSize : S::HudSmallWordSize);
        t.alignment = align;
        t.SetColor(color);
        return t;
    }
};

MgUiLastWins& lastWins(MgNode& parent, int seat, const MoneyLines& at, int line) {
    MgNode& node = parent.CreateChild(seat == 0 ? "lastWins" : "comLastWins");
    auto& wins = node.AddPart<MgUiLastWins>();
    wins.index = seat;
    wins.postfix = T::HudMoneyUnit;
    wins.colorPositive = S::LastWinsPositive;
    wins.colorNegative = S::LastWinsNegative;
    wins.text =
        &MoneyLines{node, at.x, at.y, at.align}.Line("text", line, false, S::LastWinsPositive);
    return wins;
}

void buildMoney(MgNode& space, MgNode& mainTop, const MgUiCardPosition& slots, bool tablet,
                float pixelsPerUnit, MgHudBuilder::Views& views) {
    using A = MgText::AlignTypes;
    const float right = slots.CanvasWidth() * 0.5f - kMoneyMargin;
    const float left = -right;
    const MgUiPosition& floorUp = slots.Badaks()[7];
    const MgUiPosition& floorDown = slots.Badaks()[8];
    const float floorTop = floorUp.Position.y + slots.cardHeight * floorUp.Scale.y * 0.5f;
    const float floorBottom = floorDown.Position.y - slots.cardHeight * floorDown.Scale.y * 0.5f;
    // The bands between the floor and each seat's tag row.
    const float comBand =
        (floorTop + slots.Com0Get(0, 0).Position.y - kTagRowGap - kTagHeight * 0.5f) * 0.5f;
    const float userBand =
        (floorBottom + slots.MyGet(0, 0).Position.y + kTagRowGap + kTagHeight * 0.5f) * 0.5f;

    // The user's: credits and the last result on the right, level and stake on the left; on a
    // phone beside the hand's second row, on a tablet (whose hand is one long row) in the band
    // above the piles' tags; on the landscape table all four in the column at the right edge,
    // below the floor's middle, and the computer's above it.
    const bool landscape = slots.IsLandscape();
    // The landscape column: each seat's block under its name, the computer's from the top of
    // the floor's band, the user's from the deck's height.
    const float columnTop = floorTop;
    const float columnMiddle = slots.Deck().Position.y;
    MgNode& user = space.CreateChild("userMoney");
    if (landscape)
        views.moneyNames[0] = &text(user, "name", T::HudMe, right, columnMiddle,
                                    S::HudSmallWordSize, S::HudMutedText, true, A::Right)
                                   .Node();
    const float userRow =
        landscape ? columnMiddle - kLineStep
                  : (tablet ? userBand : slots.MyHands()[7].Position.y) + kLineStep * 0.5f;
    const MoneyLines userRight{user, right, userRow, A::Right};
    const MoneyLines userLeft{user,
                              landscape ? right
                              : tablet  ? left
                                        : kUserLeftX,
                              userRow - (landscape ? 2.0f * kLineStep : 0.0f),
                              landscape ? A::Right : A::Left};
    auto& credit = user.AddPart<MgUiCredit>();
    credit.index = 0;
    credit.postfix = T::HudMoneyUnit;
    credit.text = &userRight.Line("credits", 0, true, S::AmountText);
    MgUiLastWins& wins = lastWins(user, 0, userRight, 1);
    auto& level = user.AddPart<MgUiLevelAmountScore>();
    level.formatLevel = T::HudLevel;
    level.formatAmountScore = T::HudAmountScore;
    level.level = &userLeft.Line("level", 0, false, S::BodyText);
    level.amount = &userLeft.Line("amountScore", 1, false, S::AmountText);

    // The computer's on the left of the band above the floor, the countdown on its right; on
    // the landscape table at the top of the column, the countdown under them.
    MgNode& com = space.CreateChild("comMoney");
    if (landscape)
        views.moneyNames[1] = &text(com, "name", T::HudComputer, right, columnTop,
                                    S::HudSmallWordSize, S::HudMutedText, true, A::Right)
                                   .Node();
    const float comRow = landscape ? columnTop - kLineStep : comBand + kLineStep * 0.5f;
    const float comX = landscape ? right : left;
    const A comAlign = landscape ? A::Right : A::Left;
    auto& comCredit = com.AddPart<MgUiCredit>();
    comCredit.index = 1;
    comCredit.postfix = T::HudMoneyUnit;
    comCredit.text =
        &MoneyLines{com, comX, comRow, comAlign}.Line("credits", 0, true, S::AmountText);
    MgUiLastWins& comLast = lastWins(com, 1, {com, comX, comRow, comAlign}, 1);
    auto& jackpot = com.AddPart<MgUiJackpot>();
    jackpot.texts = {T::JackpotNow, T::JackpotNext, T::JackpotAfterNext, T::JackpotIn};
    jackpot.text =
        &MoneyLines{com, right, comRow - (landscape ? 2.0f * kLineStep : 0.0f), A::Right}.Line(
            "jackpot", 0, false, S::HudMutedText);

    // The multiplier, large and faint, in the middle of the same band, under the tags.
    MgNode& times = mainTop.CreateChild("times");
    times.SetSiblingIndex(0);
    auto& banner = times.AddPart<MgUiTimes>();
    banner.postfix = T::HudTimesPostfix;
    banner.container = &times.CreateChild("container");
    banner.container->SetLocalPosition({0.0f, comBand});
    banner.text =
        &text(*banner.container, "text", "", 0.0f, 0.0f, S::HudTimesSize, S::TimesText, true);
    banner.container->SetActive(false);

    // Whose turn it is, at that seat: in the middle of the band between the floor and the
    // seat's piles, the computer's on its money line; on the landscape table in the column.
    auto& turn = space.AddPart<MgUiTurnMarker>();
    const auto marker = [&](const char* name, const MgLocalText& word, float x, float y) {
        MgNode& node = space.CreateChild(name);
        node.SetLocalPosition({x, y});
        node.AddPart<MgImage>(
                textureOf(MgHudArt::Tag(kTurnMarkerWidth, kTurnMarkerHeight, pixelsPerUnit)),
                kTurnMarkerWidth, kTurnMarkerHeight)
            .SetColor(S::TurnMarkerBack);
        text(node, "word", word, 0.0f, 1.0f, S::HudTagSize, S::TurnMarkerText, true);
        node.SetActive(false);
        return &node;
    };
    // On the landscape table each goes under its seat's block of the right-hand column.
    const float markerX = landscape ? right - kTurnMarkerWidth * 0.5f : 0.0f;
    turn.markers = {marker("myTurn", T::TurnMine, markerX,
                           landscape ? userRow - (3.0f + kTurnMarkerSteps) * kLineStep : userBand),
                    marker("comTurn", T::TurnComputer, markerX,
                           landscape ? comRow - (2.0f + kTurnMarkerSteps) * kLineStep : comRow)};
    views.turnMarker = &turn;

    views.credits = {&credit, &comCredit};
    views.lastWins = {&wins, &comLast};
    views.level = &level;
    views.jackpot = &jackpot;
    views.times = &banner;
}

// One seat's panel of the details: its name, then a labelled row per pile.
void buildDetailsPanel(MgNode& panels, int seat, MgUiDialogGetDetails& view, float scale) {
    MgNode& panel = panels.CreateChild(seat == 0 ? "seat0" : "seat1");
    view.playerContainers[static_cast<std::size_t>(seat)] = &panel;
    const float height = kDetailsAbove + kDetailsBelow;
    MgNode& art = panel.CreateChild("panel");
    art.SetLocalPosition({0.0f, (kDetailsAbove - kDetailsBelow) * 0.5f});
    art.AddPart<MgImage>(textureOf(MgDialogArt::Panel(kDetailsWidth, height, scale)), kDetailsWidth,
                         height);
    text(panel, "title", seat == 0 ? T::HudMe : T::HudComputer, kDetailsLabelX, kDetailsTitleY,
         S::BodySize, S::TitleText, true, MgText::AlignTypes::Left);

    const MgLocalText labels[] = {T::DetailsGwangs, T::DetailsMungs, T::DetailsTees,
                                  T::DetailsPees};
    std::vector<MgImage*>* piles[] = {
        seat == 0 ? &view.gwangs : &view.gwangs1, seat == 0 ? &view.mungs : &view.mungs1,
        seat == 0 ? &view.tees : &view.tees1, seat == 0 ? &view.pees : &view.pees1};
    for (int p = 0; p < 4; ++p) {
        MgNode& row = panel.CreateChild(std::string(labels[p]));
        row.SetLocalPosition({0.0f, kDetailsRowY[p]});
        text(row, "label", labels[p], kDetailsLabelX, 0.0f, S::SmallSize, S::MutedText, true,
             MgText::AlignTypes::Left);
        auto& slots = *piles[p];
        if (p < 3) {
            for (int k = 0; k < kDetailsSlots[p]; ++k)
                slots.push_back(&MgDialogBuilder::Card(
                    row, "card", kDetailsCardsX + kDetailsPitch * static_cast<float>(k), 0.0f,
                    kDetailsCardScale));
            continue;
        }
        // Three rows of pees; the lower two move closer when they fill up.
        auto& rows = seat == 0 ? view.pee23Rows : view.pee23Rows1;
        for (int r = 0; r < 3; ++r) {
            MgNode* line = &row;
            if (r > 0) {
                line = &row.CreateChild("row" + std::to_string(r + 1));
                line->SetLocalPosition({0.0f, MgUiDialogGetDetails::PeeRowY[r - 1]});
                rows[static_cast<std::size_t>(r - 1)] = line;
            }
            for (int k = 0; k < kDetailsPeesPerRow; ++k)
                slots.push_back(&MgDialogBuilder::Card(
                    *line, "card", kDetailsCardsX + kDetailsPitch * static_cast<float>(k), 0.0f,
                    kDetailsCardScale));
        }
    }
    for (auto* pile : piles)
        for (MgImage* slot : *pile)
            slot->Node().SetActive(false);
}

MgUiDialogGetDetails& buildDetails(MgNode& canvas, MgCardTextures& faces, float scale) {
    MgDialogBuilder builder(scale);
    MgDialogBuilder::Frame frame = builder.Dialog("details", 2.0f, 2.0f, 0.0f, S::Backdrop);
    // The frame's own panel only carries the two seats' panels, so that both spring open.
    if (auto* art = frame.panel->GetPart<MgImage>()) art->SetEnabled(false);
    // The view is wired and filled before it joins the tree, while this function still owns it.
    auto view = std::make_unique<MgUiDialogGetDetails>();
    MgDialogBuilder::Wire(*view, frame);
    view->fronts = &faces;
    for (int seat = 0; seat < 2; ++seat)
        buildDetailsPanel(*frame.panel, seat, *view, scale);
    // A tap anywhere closes it.
    auto& close = frame.back->AddPart<MgUiButtonScale>();
    // Stays valid after the moves below: they pass on ownership of the view, but the object itself
    // remains where it is.
    MgUiDialogGetDetails* target = view.get();
    close.onClick.push_back([target] { target->OnClickClose(); });
    // The view has to join the host before the host is moved to the canvas, because frame.host is
    // given away by that call. The returned reference is then owned by the canvas's tree.
    MgUiDialogGetDetails& details = frame.host->AddPart(std::move(view));
    canvas.AddChild(std::move(frame.host));
    return details;
}

}  // namespace

MgHudBuilder::Views MgHudBuilder::Build(MgNode& cardSpace, MgNode& canvas, MgCardTextures& faces,
                                        float pixelsPerUnit) {
    // The slots as the card layout will compute them when it wakes up, for the pieces that
    // sit at fixed places beside the piles.
    float width = MgScreen::CanvasWidth(), height = MgScreen::CanvasHeight();
    if (auto* safe = cardSpace.GetPart<SafeArea>()) {
        const MgRect rect = safe->Apply();
        width = rect.width;
        height = rect.height;
    }
    MgUiCardPosition slots;
    slots.LayoutForScreen(width, height);
    const bool tablet = slots.IsTablet();
    const Pictures pictures(pixelsPerUnit);
    Views views;

    MgNode& hud = cardSpace.CreateChild("hud");
    auto& mainSub = hud.AddPart<MgUiMainSub>();
    views.mainSub = &mainSub;
    // The capture areas lie beneath the cards: a hand card the user may play takes its own tap
    // even where it sits over its seat's piles (a tablet's upper row does), while the piles'
    // cards let their taps through to the area.
    MgNode& gets = cardSpace.CreateChild("gets");
    gets.SetSiblingIndex(0);
    for (int seat = 0; seat < 2; ++seat) {
        // The computer's side is the HUD's top group, the user's its bottom one.
        const char* side = seat == 0 ? "bottom" : "top";
        MgNode& group = hud.CreateChild(side);
        MgNode& area = gets.CreateChild(side);
        for (MgNode* n : {&group, &area})
            (seat == 0 ? mainSub.mainBottoms : mainSub.mainTops).push_back(n);
        SeatBuilder b(group, seat, slots, pictures);
        const auto s = static_cast<std::size_t>(seat);
        views.captureAreas[s] = &b.CaptureArea(area, mainSub);
        views.scores[s] = &b.Scores();
        views.baks[s] = &b.Baks();
        views.bisangs[s] = &b.Bisang();
        views.icons[s] = &b.Icons();
        const auto [score, first] = b.Chip();
        views.scoreTexts[s] = score;
        views.firstMarks[s] = first;
    }
    buildMoney(hud, *hud.Find("top"), slots, tablet, pixelsPerUnit, views);
    views.details = &buildDetails(canvas, faces, pixelsPerUnit);
    return views;
}
