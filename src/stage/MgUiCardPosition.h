#pragma once

#include <array>

#include "platform/MgView.h"
#include "stage/MgUiPosition.h"

// The slots of every card on the table, computed once when the view is created from the size of
// the safe area and from whether the device is a tablet. Coordinates are those of the card
// container: origin at the centre of the safe area, x right, y up, canvas units.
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

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct PileLayout {
        float x;
        int row;
        float scale;
    };
    PileLayout _pile(int index, int subIndex) const;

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
    MgVec3 _deckPosition;
    float _canvasWidth = 1080.0f;
    float _canvasHeight = 1920.0f;
};
