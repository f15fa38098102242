#include "stage/MgUiCardPosition.h"

#include <algorithm>

#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgUtilsNode.h"
#include "stage/MgGameManager.h"
#include "stage/SafeArea.h"

namespace {

// How far the duel's picked card rises above its slot, and the room it keeps from the floor.
constexpr float kPickLift = 90.0f;
constexpr float kPickGap = 12.0f;
// The top bar's buttons (the hint's and the menu's, 170 wide, 24 from the corner and 16 apart)
// take the top right corner; the computer's row of ten lies left of them with a small gap,
// its cards overlapping where a full-width row would reach under the buttons.
constexpr float kTopBarRoom = 24.0f + 170.0f + 16.0f + 170.0f + 20.0f;

// The floor's twelve piles around the deck, in both layouts: a middle row beside the deck and an
// upper and a lower row of four, for a floor card fw wide, piles p apart and rows o from the
// middle.
std::array<MgVec3, 12> floorAroundDeck(float fw, float p, float o) {
    return {{
        {p, 0.0f},
        {-p, 0.0f},
        {2 * p - 2.9f * fw, o},
        {p - 3.2f * fw, -o},
        {p - 2.9f * fw, o},
        {2 * p - 3.2f * fw, -o},
        {3 * p - 3.2f * fw, -o},
        {-2.9f * fw, o},
        {-3.2f * fw, -o},
        {3 * p - 2.9f * fw, o},
        {-2 * p, 0.0f},
        {2 * p, 0.0f},
    }};
}

}  // namespace

void MgUiCardPosition::OnCreate() {
    Instance = this;
    _layOutForSafeArea();
}

void MgUiCardPosition::OnRelay(const MgView*) {
    _layOutForSafeArea();
}

void MgUiCardPosition::_layOutForSafeArea() {
    float width = MgScreen::CanvasWidth(), height = MgScreen::CanvasHeight();
    if (SafeArea* safe = MgUtils::FindInParents<SafeArea>(&Node())) {
        const MgRect rect = safe->Apply();
        width = rect.width;
        height = rect.height;
    }
    if (MgGameManager::IsLandscape())
        LayoutLandscape(width, height);
    else
        Layout(width, height, MgGameManager::IsTablet());
}

void MgUiCardPosition::LayoutForScreen(float width, float height) {
    if (MgScreen::Landscape())
        LayoutLandscape(width, height);
    else
        Layout(
            width, height,
            MgGameManager::ClassifyTablet(MgScreen::Width(), MgScreen::Height(), MgScreen::Dpi()));
}

void MgUiCardPosition::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgUiCardPosition::Layout(float width, float height, bool isTablet) {
    const bool t = isTablet;
    _isTablet = t;
    _isLandscape = false;
    const float k = t ? 0.8f : 1.1f;
    _deckPosition = {0.0f, t ? 50.0f : 100.0f, 0.0f};
    _deck = {_deckPosition, {k, k, 1.0f}};
    _canvasWidth = width;
    _canvasHeight = height;
    const float w = width, h = height, cw = cardWidth, ch = cardHeight;

    // The hands: the user's in rows of seven (nine on a tablet) from the bottom edge, the small
    // row of ten along the bottom, the computer's row of ten on the top edge.
    for (int d = 0; d < 10; ++d) {
        const int m = t ? 9 : 7;
        float cell = w / static_cast<float>(m);
        float s = cell / cw;
        _myHands[d] = {{cell * 0.5f + (cell * static_cast<float>(d % m) - w * 0.5f),
                        s * (ch * (static_cast<float>(d / m) + 0.5f)) - h * 0.5f, 0.0f},
                       {s, s, 1.0f}};
        cell = w / 10.0f;
        s = cell / cw;
        const float x = cell * 0.5f + (cell * static_cast<float>(d) - w * 0.5f);
        _myHandsSmall[d] = {{x, s * (ch * 0.5f) - h * 0.5f, 0.0f}, {s, s, 1.0f}};
        const float comStep = std::min(cell, (w - kTopBarRoom - cell) / 9.0f);
        const float comX = cell * 0.5f + comStep * static_cast<float>(d) - w * 0.5f;
        _com0Hands[d] = {{comX, h * 0.5f - (t ? 0.0f : s * ch * 0.3f), 0.0f}, {s, s, 1.0f}};
    }

    // The floor: a middle row around the deck, an upper and a lower row of four.
    const float g = t ? 0.83f : 1.1f;
    const float fw = cw * g, fv = ch * g;
    const float p = fw * 2.1f, o = fv * 1.3f;
    const std::array<MgVec3, 12> floor = floorAroundDeck(fw, p, o);
    for (std::size_t i = 0; i < floor.size(); ++i)
        _badaks[i] = {floor[i] + _deckPosition, {k, k, 1.0f}};

    // The double-up duel. A tablet's canvas is shorter: the user's cards sit lower and the
    // computer's higher, so that neither touches the floor nor the board of hands between.
    const float myY = -h * 0.5f + (t ? 300.0f : 400.0f);
    _suddaMyHands[0] = {{-112.0f, myY, 0.0f}, {2.0f, 2.0f, 1.0f}};
    _suddaMyHands[1] = {{112.0f, myY, 0.0f}, {2.0f, 2.0f, 1.0f}};
    const float comY = h * 0.5f - (t ? 280.0f : 340.0f);
    _suddaComHands[0] = {{-384.0f, comY, 0.0f}, {1.5f, 1.5f, 1.0f}};
    _suddaComHands[1] = {{-320.0f, comY, 0.0f}, {1.5f, 1.5f, 1.0f}};
    _suddaComHands[2] = {{-216.0f, comY, 0.0f}, {1.5f, 1.5f, 1.0f}};
    const float q = t ? 0.8f : 1.2f;
    for (int i = 0; i < 4; ++i)
        _suddaBadaks[i] = {MgVec3{(static_cast<float>(i) - 1.5f) * p, -1.5f * fv} + _deckPosition,
                           {q, q, 1.0f}};

    const float r = t ? 2.0f : 2.6f;
    _pickScale = {r, r, 1.0f};

    // The duel's picked card rises above its slot, enlarged to the lifted card's scale. A
    // tablet's floor lies close above the user's cards: there it rises no further than keeps
    // its top edge clear of the floor (whose cards tilt a few degrees, hence the gap).
    float lift = kPickLift;
    if (t) {
        const float floorBottom = _suddaBadaks[0].Position.y - q * ch * 0.5f;
        lift = std::min(lift, floorBottom - kPickGap - r * ch * 0.5f - myY);
    }
    _suddaPick = {_suddaMyHands[1].Position + MgVec3{0.0f, lift, 0.0f}, _pickScale};
}

void MgUiCardPosition::LayoutLandscape(float width, float height) {
    using L = Landscape;
    _isTablet = false;
    _isLandscape = true;
    _canvasWidth = width;
    _canvasHeight = height;
    const float w = width, h = height, cw = cardWidth, ch = cardHeight;
    const float left = -w * 0.5f + L::Margin, right = w * 0.5f - L::Margin;
    const float bottom = -h * 0.5f + L::Margin, top = h * 0.5f - L::Margin;

    // The hands: one row of ten from the left edge, the user's on the bottom edge and the
    // computer's on the top; the small row keeps the same places at a smaller scale.
    const float my = L::MyHandScale, com = L::ComHandScale, small = L::MyHandSmallScale;
    for (int d = 0; d < 10; ++d) {
        const auto i = static_cast<float>(d);
        const float myX = left + cw * my * (i + 0.5f) + L::HandGap * i;
        _myHands[d] = {{myX, bottom + ch * my * 0.5f, 0.0f}, {my, my, 1.0f}};
        _myHandsSmall[d] = {{myX, bottom + ch * small * 0.5f, 0.0f}, {small, small, 1.0f}};
        const float comX = left + cw * com * (i + 0.5f) + L::HandGap * i;
        _com0Hands[d] = {{comX, top - ch * com * 0.5f, 0.0f}, {com, com, 1.0f}};
    }
    // Each seat's piles start after its hand, their first row level with the hand's top and
    // later rows lower (over the user's hand's side; toward the floor for the computer, whose
    // hand is shorter than a full fan of junk).
    const float pile = cw * L::PileScale, pileHeight = ch * L::PileScale;
    _myPilesX = left + (cw * my + L::HandGap) * 10.0f - L::HandGap + L::PileAfterHand + pile * 0.5f;
    _myPilesY = bottom + ch * my - pileHeight * 0.5f;
    _comPilesX =
        left + (cw * com + L::HandGap) * 10.0f - L::HandGap + L::PileAfterHand + pile * 0.5f;
    _comPilesY = top - pileHeight * 0.5f;

    // The floor, as the phone lays it, in the band the hands, the piles and their warnings
    // leave, left of the money's column, with the deck at its centre.
    const float bandBottom = _myPilesY + pileHeight * 0.5f + L::TagBand;
    const float bandTop = _comPilesY - pileHeight * 0.5f - L::TagBand;
    const float g =
        std::min(L::MaxFloorScale, (bandTop - bandBottom) / (ch * (2.0f * 1.3f + 1.0f)));
    const float fw = cw * g, fv = ch * g;
    const float p = fw * 2.1f, o = fv * 1.3f;
    const float tableRight = right - L::ColumnWidth;
    _deckPosition = {(left + tableRight) * 0.5f, (bandBottom + bandTop) * 0.5f, 0.0f};
    _deck = {_deckPosition, {g, g, 1.0f}};
    const std::array<MgVec3, 12> floor = floorAroundDeck(fw, p, o);
    for (std::size_t i = 0; i < floor.size(); ++i)
        _badaks[i] = {floor[i] + _deckPosition, {g, g, 1.0f}};

    // The duel: the computer's three cards above the deck's place, its floor's four in a row
    // through it, the user's two below; the picked card rises beside the user's second.
    const float dm = L::DuelMyScale, dc = L::DuelComScale, df = L::DuelFloorScale;
    const float duelMyY = bottom + L::DuelNameRoom + ch * dm * 0.5f;
    const float duelMyStep = (cw * dm + L::DuelMyGap) * 0.5f;
    _suddaMyHands[0] = {{_deckPosition.x - duelMyStep, duelMyY, 0.0f}, {dm, dm, 1.0f}};
    _suddaMyHands[1] = {{_deckPosition.x + duelMyStep, duelMyY, 0.0f}, {dm, dm, 1.0f}};
    const float duelComY = top - ch * dc * 0.5f;
    for (int i = 0; i < 3; ++i)
        _suddaComHands[i] = {
            {_deckPosition.x + (static_cast<float>(i) - 1.0f) * cw * dc * 0.6f, duelComY, 0.0f},
            {dc, dc, 1.0f}};
    const float duelFloorY =
        (duelMyY + ch * dm * 0.5f + duelComY - ch * dc * 0.5f - L::DuelNameRoom) * 0.5f;
    // Two on each side of the deck, clear of it.
    const float inner = cw * (df + g) * 0.5f + L::DuelFloorGap;
    const float outer = inner + cw * df + L::DuelFloorGap;
    const float duelX[4] = {-outer, -inner, inner, outer};
    for (int i = 0; i < 4; ++i)
        _suddaBadaks[i] = {{_deckPosition.x + duelX[i], duelFloorY, 0.0f}, {df, df, 1.0f}};
    _pickScale = {L::PickScale, L::PickScale, 1.0f};
    // Beside the user's second card, clear of it and of the duel's floor.
    _suddaPick = {{_suddaMyHands[1].Position.x + cw * (dm + L::PickScale) * 0.5f + L::DuelMyGap,
                   duelMyY, 0.0f},
                  _pickScale};
}

MgUiCardPosition::PileLayout MgUiCardPosition::_pile(int index, int subIndex) const {
    const float w = _canvasWidth;
    const float c = w * 0.09f;
    const float s = c / cardWidth;
    int n = 8;
    float f = 736.0f, step = c * 0.2f;
    switch (index) {
        case Gwangs:
            n = 3, f = 14.0f, step = c * 0.3f;
            break;
        case Mungs:
            n = 5, f = 212.0f, step = c * 0.3f;
            break;
        case Tees:
            n = 5, f = 474.0f, step = c * 0.3f;
            break;
        default:
            break;
    }
    const int sub = subIndex < 0 ? 0 : subIndex;
    const float x = c * 0.5f - w * 0.5f + w * f / 1080.0f + step * static_cast<float>(sub % n);
    return {x, sub / n, s};
}

MgUiCardPosition::PileLayout MgUiCardPosition::_landscapePile(int index, int subIndex,
                                                              float startX) const {
    using L = Landscape;
    const float c = cardWidth * L::PileScale;
    // Per pile: the cards in a row and the step between two (of a pile card's width), and the
    // pile's place after the ones before it.
    struct Kind {
        int n;
        float step;
    };
    constexpr Kind kinds[4] = {{3, 0.3f}, {5, 0.3f}, {5, 0.3f}, {8, 0.2f}};
    const int kind = index >= Gwangs && index <= Tees ? index : Pees;
    float x = startX;
    for (int k = 0; k < kind; ++k)
        x += c * (1.0f + kinds[k].step * static_cast<float>(kinds[k].n - 1)) + L::PileGap;
    const int sub = subIndex < 0 ? 0 : subIndex;
    const Kind& own = kinds[kind];
    return {x + c * own.step * static_cast<float>(sub % own.n), sub / own.n, L::PileScale};
}

MgUiPosition MgUiCardPosition::MyGet(int index, int subIndex) const {
    if (_isLandscape) {
        const PileLayout pile = _landscapePile(index, subIndex, _myPilesX);
        const float y = _myPilesY - 0.2f * cardHeight * pile.scale * static_cast<float>(pile.row);
        return {{pile.x, y, 0.0f}, {pile.scale, pile.scale, 1.0f}};
    }
    const PileLayout pile = _pile(index, subIndex);
    const float sch = pile.scale * cardHeight;
    const float y = -_canvasHeight * 0.5f + sch * (_isTablet ? 1.76f : 3.5f) -
                    0.2f * sch * static_cast<float>(pile.row);
    return {{pile.x, y, 0.0f}, {pile.scale, pile.scale, 1.0f}};
}

MgUiPosition MgUiCardPosition::Com0Get(int index, int subIndex) const {
    if (_isLandscape) {
        const PileLayout pile = _landscapePile(index, subIndex, _comPilesX);
        const float y = _comPilesY - 0.2f * cardHeight * pile.scale * static_cast<float>(pile.row);
        return {{pile.x, y, 0.0f}, {pile.scale, pile.scale, 1.0f}};
    }
    const PileLayout pile = _pile(index, subIndex);
    const float sch = pile.scale * cardHeight;
    const float y = _canvasHeight * 0.5f - sch * (_isTablet ? 1.1f : 1.5f) -
                    0.2f * sch * static_cast<float>(pile.row) - 7.0f;
    return {{pile.x, y, 0.0f}, {pile.scale, pile.scale, 1.0f}};
}
