#pragma once

#include <memory>

class MgTexture;

// Where a view takes a card's picture from. The scene paints the faces and hands a view this
// when it builds it, so that a view never reaches up for the painter.
class MgCardFaces {
public:
    // Index 0..63; anything else gives the back.
    virtual const std::shared_ptr<MgTexture>& Face(int index) = 0;

protected:
    ~MgCardFaces() = default;
};
