#pragma once

#include <array>

#include "platform/MgView.h"
#include "stage/MgUiPosition.h"

// The slots of every card on the table, computed once when the view is created from the size of
// the safe area and the layout: the phone's, the tablet's or the landscape table's. Coordinates are
// those of the card container: origin at the centre of the safe area, x right, y up, canvas units.
class MgUiCardPosition : public MgView {
public:
    static inline MgUiCardPosition* Instance = nullptr;

    // The size of a card view at scale 1.
    float cardWidth = 110.0f;
    float cardHeight = 166.0f;

    // Pile numbers of the captured piles.
    static constexpr int Gwangs = 0;
    static constexpr int Mungs = 1;
    static constexpr int Tees = 2;
    static constexpr int Pees = 3;

    // Computes every slot for a safe area of width x height; called when the view is created
    // (tests call it directly).
    void Layout(float width, float height, bool isTablet);
    // The slots of the layout the screen (MgScreen) gets, for a safe area of width x height:
    // what the view computes when it wakes up, for builders that place things beside the slots
    // before it does.
    void LayoutForScreen(float width, float height);
    // The landscape table's slots for a safe area of width x height (at least 1920 x 1080):
    // the computer's hand along the top edge and the user's along the bottom, each seat's
    // captured piles in a row beside its hand, the floor in the band between with the deck at
    // its centre, and a column at the right edge left to the money.
    void LayoutLandscape(float width, float height);

    // The landscape table's numbers, canvas units and scales.
    struct Landscape {
        // Room kept from every edge of the safe area.
        static constexpr float Margin = 24.0f;
        // The column at the right edge kept for the money, the level, the stake and the
        // countdown.
        static constexpr float ColumnWidth = 280.0f;
        // The hands: scales and the room between two cards.
        static constexpr float MyHandScale = 0.95f;
        static constexpr float MyHandSmallScale = 0.85f;
        // Small enough that the computer's hand, piles and score end short of the top right
        // corner's buttons (the hint's and the menu's, TopRightRoom wide).
        static constexpr float ComHandScale = 0.65f;
        static constexpr float TopRightRoom = 400.0f;
        static constexpr float HandGap = 6.0f;
        // The captured piles: the card scale, the room after the hand and between two piles,
        // and per pile the cards in a row and the step between them (in pile card widths).
        static constexpr float PileScale = 0.58f;
        static constexpr float PileAfterHand = 24.0f;
        static constexpr float PileGap = 14.0f;
        // The room between a pile's row and the band of warnings toward the floor.
        static constexpr float TagBand = 95.0f;
        // The floor: as large as the band between the seats' warnings holds (three rows,
        // 1.3 card heights apart), up to this scale; the deck at its centre.
        static constexpr float MaxFloorScale = 1.2f;
        // The duel: the user's two cards and the computer's three, and their floor's four.
        static constexpr float DuelMyScale = 1.5f;
        static constexpr float DuelComScale = 1.15f;
        static constexpr float DuelFloorScale = 1.0f;
        static constexpr float DuelMyGap = 40.0f;
        static constexpr float DuelFloorGap = 30.0f;
        // Room under each side's duel cards for the name of its hand.
        static constexpr float DuelNameRoom = 90.0f;
        static constexpr float PickScale = 1.5f;
    };

    const MgUiPosition& Deck() const { return _deck; }
    const std::array<MgUiPosition, 12>& Badaks() const { return _badaks; }
    const std::array<MgUiPosition, 10>& MyHands() const { return _myHands; }
    const std::array<MgUiPosition, 10>& MyHandsSmall() const { return _myHandsSmall; }
    const std::array<MgUiPosition, 10>& Com0Hands() const { return _com0Hands; }
    const MgVec3& PickScale() const { return _pickScale; }
    const std::array<MgUiPosition, 2>& SuddaMyHands() const { return _suddaMyHands; }
    const std::array<MgUiPosition, 3>& SuddaComHands() const { return _suddaComHands; }
    const std::array<MgUiPosition, 4>& SuddaBadaks() const { return _suddaBadaks; }
    // Where the duel's picked card lies enlarged under its cover: above the user's second slot,
    // clear of the floor.
    const MgUiPosition& SuddaPick() const { return _suddaPick; }

    // Place `subIndex` of the user's captured pile `index` (any pile past 2 is the junk pile).
    MgUiPosition MyGet(int index, int subIndex) const;
    MgUiPosition Com0Get(int index, int subIndex) const;

    float CanvasWidth() const { return _canvasWidth; }
    float CanvasHeight() const { return _canvasHeight; }
    bool IsTablet() const { return _isTablet; }
    bool IsLandscape() const { return _isLandscape; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    // Every slot computed again for the screen as it is now.
    void OnRelay(const MgView* built) override;

private:
    void _layOutForSafeArea();
    struct PileLayout {
        float x;
        int row;
        float scale;
    };
    PileLayout _pile(int index, int subIndex) const;
    PileLayout _landscapePile(int index, int subIndex, float startX) const;

    MgUiPosition _deck;
    std::array<MgUiPosition, 12> _badaks{};
    std::array<MgUiPosition, 10> _myHands{};
    std::array<MgUiPosition, 10> _myHandsSmall{};
    std::array<MgUiPosition, 10> _com0Hands{};
    MgVec3 _pickScale = MgVec3::One();
    std::array<MgUiPosition, 2> _suddaMyHands{};
    std::array<MgUiPosition, 3> _suddaComHands{};
    std::array<MgUiPosition, 4> _suddaBadaks{};
    MgUiPosition _suddaPick;
    bool _isTablet = false;
    bool _isLandscape = false;
    // Landscape: where each seat's pile row starts (x of the first card's centre) and lies.
    float _myPilesX = 0.0f, _myPilesY = 0.0f, _comPilesX = 0.0f, _comPilesY = 0.0f;
    MgVec3 _deckPosition;
    float _canvasWidth = 1080.0f;
    float _canvasHeight = 1920.0f;
};
