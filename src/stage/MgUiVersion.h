/*
 * Offers the version label as a string and writes it to a text.
 */
#pragma once

#include <string>

#include "platform/MgView.h"

class MgText;

// The version label, "v1.0.25".
class MgUiVersion : public MgView {
public:
    MgText* target = nullptr;

    static std::string Label();

protected:
    void OnStart() override;
};
