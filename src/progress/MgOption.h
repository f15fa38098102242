#pragma once

#include <string>

class MgJsonObject;

// The user's settings: sound effects, voice, and the card speed (0, 1 or 2).
class MgOption {
public:
    static inline MgOption* Instance = nullptr;

    MgOption();
    ~MgOption();
    MgOption(const MgOption&) = delete;
    MgOption& operator=(const MgOption&) = delete;

    bool Sfx = true;
    bool Voice = true;
    int Speed = 1;

    void SetDefault();
    // The compact JSON text of the record.
    std::string Save() const;
    // The same text into a buffer the caller keeps.
    void SaveTo(std::string& out) const;
    // A record with a member of the wrong type, or a speed the table has no row for, gives the
    // defaults and returns false; missing members take their defaults.
    bool Load(const MgJsonObject& json);
};
