#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MgPart.h"

// Named animation clips of a node. A clip is a short script that starts tweens on the node (and
// its children) and has a known length in seconds; the scene writes them (a card flip, a dialog
// opening). Playing a clip kills the tweens the previously played clip of this holder started.
class MgAnimation : public MgPart {
public:
    struct Clip {
        std::string name;
        float length = 0.0f;
        // Starts the clip's tweens on the holder's node. Tag them with the holder (the tag is
        // passed in) so that the next Play can end them.
        std::function<void(MgNode& node, const void* tag)> play;
    };

    MgAnimation() = default;

    void AddClip(Clip clip);
    // The clip played by Play(); the first added clip unless set.
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }
    const std::string& DefaultClip() const;

    bool HasClip(std::string_view name) const;
    // The clip's length in seconds; 0 when the holder has no clip of that name.
    float Length(std::string_view name) const;
    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the named clip; false (and nothing happens) when there is none.
    bool Play(std::string_view name);
    // Ends the tweens of the clip playing now, where they are.
    void Stop();
    // True while the last played clip is within its length.
    bool IsPlaying() const;
    const std::string& CurrentClip() const { return _current; }

    std::unique_ptr<MgPart> Clone(const MgCloneMap& map) const override;

private:
    const Clip* _find(std::string_view name) const;

    std::vector<Clip> _clips;
    std::string _defaultClip;
    std::string _current;
    double _endTime = 0.0;
};
