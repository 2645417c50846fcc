#pragma once

#include <array>
#include <cstdint>

#include "core/grid_table.h"
#include "platform/std/random_source.h"

namespace talvo {

// The values dealt onto the squares, entries 1 to N of 64 (entry 0 unused).
using DealtCards = std::array<std::int16_t, kMaxSquares + 1>;

// The computer player's memory of one game: which squares it remembers, and the
// list of squares in play that it does not know, from which it draws at random.
class ComputerOpponent {
public:
    ComputerOpponent(RandomSource& random, const DealtCards& dealtCards);

    // A fresh memory for a deal of `cardCount` squares: nothing remembered, every
    // square listed as unknown.
    void ForgetAll(int cardCount);
    // Sets the chance that a square turned up is remembered.
    void SetMemoryRate(float rate) { msngMemoryRate = rate; }

    // The memory test for a square just turned up: one draw; below the rate the
    // square's value is remembered and it leaves the unknown list.
    void MemorizeCard(int square);
    // Takes the square out of the unknown list if it is there.
    void RemoveUnknownCard(int square);
    // A square drawn at random from the unknown list (0 if the list is empty).
    int PickUnknownCard();
    // The two different squares in play that the computer will turn up next.
    void ComputerPickPair(int& first, int& second);
    // Marks a matched square as out of play (-1).
    void MarkOutOfPlay(int square);

    // What the computer knows of square i: 0 nothing, -1 out of play, otherwise
    // the square's value.
    std::int16_t Memory(int square) const;
    int UnknownCount() const { return mintUnknownCardsCount; }
    int UnknownAt(int k) const { return mintUnknownCardsLocation[static_cast<std::size_t>(k)]; }
    float MemoryRate() const { return msngMemoryRate; }
    int CardCount() const { return cardCount_; }

private:
    static bool IsSquare(int square) { return square >= 1 && square <= kMaxSquares; }

    RandomSource& random_;
    const DealtCards& mintDealtCards;
    int cardCount_ = 0;
    std::array<std::int16_t, kMaxSquares + 1> mintComputerMemorizedCards{};
    std::array<int, kMaxSquares + 1> mintUnknownCardsLocation{};
    int mintUnknownCardsCount = 0;
    float msngMemoryRate = 0.0f;
};

}  // namespace talvo
