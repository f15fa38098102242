#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Small helpers shared by the engine and the views. A namespace rather than a class, so that the
// platform layer can reopen it for the helpers that belong beside its nodes and sequences.
namespace MgUtils {

// Appends to lsh, in rsh's order, every item of rsh that lsh does not hold yet. Items that rsh
// repeats are appended once.
template <typename T>
void MergeList(std::vector<T>& lsh, const std::vector<T>& rsh) {
    // rsh may be lsh itself; every item is then already present and nothing is appended.
    if (&lsh == &rsh) return;
    for (const T& item : rsh)
        if (std::find(lsh.begin(), lsh.end(), item) == lsh.end()) lsh.push_back(item);
}

// An amount written with the Korean large-number units, e.g. 1억2345만6789. Callers pass a
// magnitude and write any sign themselves; a negative amount gives the empty text.
std::string NumberToHangul(std::int64_t n);

}  // namespace MgUtils
