#include <cstdio>
#include <string>

#include "MgBuildConfig.h"
#include "engine/MgCardAttribs.h"

namespace {
std::string kindOf(const MgCardAttribs& attribs, int index) {
    using T = MgCardAttribs::Types;
    std::string kind;
    auto add = [&](T t, const char* name) {
        if (attribs.HasAttrib(index, t)) kind += kind.empty() ? name : std::string(" ") + name;
    };
    add(T::Gwang, "bright");
    add(T::Bigwang, "rain-bright");
    add(T::Mung, "animal");
    add(T::Godori, "godori");
    add(T::Tee, "ribbon");
    add(T::Chungdan, "blue");
    add(T::Hongdan, "red");
    add(T::Chodan, "grass");
    add(T::Bonus, "bonus");
    if (attribs.HasAttrib(index, T::_3Pee))
        add(T::Pee, "triple-pee");
    else if (attribs.HasAttrib(index, T::_2Pee))
        kind += kind.empty() ? "double-pee" : " double-pee";
    else
        add(T::Pee, "pee");
    return kind;
}
}  // namespace

int main() {
    MgCardAttribs attribs;
    std::printf("Matgo %s\n", MgBuildConfig::VersionLabel);
    for (int i = 0; i < MgCardAttribs::NumDeckCards; ++i) {
        const int month = i < MgCardAttribs::NumMonthCards ? MgCardAttribs::Race(i) + 1 : 0;
        std::printf("%2d  %s  %s\n", i,
                    month ? ("month " + std::to_string(month)).c_str() : "bonus  ",
                    kindOf(attribs, i).c_str());
    }
    return 0;
}
