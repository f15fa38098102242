/*
 * Writes a seat's total score into its label whenever a score change names that seat; other seats'
 * changes are ignored.
 */
#include "ui/MgUiScoreText.h"

#include <charconv>

#include "platform/MgText.h"

void MgUiScoreText::_onScoreChanged(const void*, int playerIndex, int, int, int, int, int, int, int,
                                    int score) {
    if (playerIndex != index || label == nullptr) return;
    // Sixteen characters hold any 32-bit int with its sign; to_chars adds no terminator, so the
    // length comes from its end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof(digits), score).ptr;
    label->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
