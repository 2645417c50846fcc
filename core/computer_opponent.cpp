#include "core/computer_opponent.h"

#include <algorithm>
#include <cmath>

namespace talvo {

ComputerOpponent::ComputerOpponent(RandomSource& random, const DealtCards& dealtCards)
    : random_(random), mintDealtCards(dealtCards) {}

void ComputerOpponent::ForgetAll(int cardCount) {
    cardCount_ = std::clamp(cardCount, 0, kMaxSquares);
    mintUnknownCardsCount = cardCount_;
    for (int i = 1; i <= cardCount_; ++i) {
        mintComputerMemorizedCards[static_cast<std::size_t>(i)] = 0;
        mintUnknownCardsLocation[static_cast<std::size_t>(i)] = i;
    }
}

void ComputerOpponent::MemorizeCard(int square) {
    const float draw = random_.NextUniform();
    if (IsSquare(square) && msngMemoryRate > draw) {
        mintComputerMemorizedCards[static_cast<std::size_t>(square)] =
            mintDealtCards[static_cast<std::size_t>(square)];
        RemoveUnknownCard(square);
    }
}

void ComputerOpponent::RemoveUnknownCard(int square) {
    const int listed = mintUnknownCardsCount;
    for (int k = 1; k <= listed; ++k) {
        auto& entry = mintUnknownCardsLocation[static_cast<std::size_t>(k)];
        if (entry == square) {
            entry = mintUnknownCardsLocation[static_cast<std::size_t>(mintUnknownCardsCount)];
            --mintUnknownCardsCount;
        }
    }
}

int ComputerOpponent::PickUnknownCard() {
    const float draw = random_.NextUniform();
    if (mintUnknownCardsCount < 1) {
        return 0;
    }
    const auto index =
        1 + static_cast<int>(std::floor(static_cast<double>(draw) * mintUnknownCardsCount));
    return mintUnknownCardsLocation[static_cast<std::size_t>(
        std::min(index, mintUnknownCardsCount))];
}

void ComputerOpponent::ComputerPickPair(int& first, int& second) {
    const int n = cardCount_;
    // A pair it remembers whole: the lowest-numbered such square first.
    for (int i = 1; i <= n - 1; ++i) {
        const auto remembered = Memory(i);
        if (remembered > 0) {
            for (int j = i + 1; j <= n; ++j) {
                if (Memory(j) == remembered) {
                    first = i;
                    second = j;
                    return;
                }
            }
        }
    }
    // A fresh square, and its partner if it remembers that.
    first = PickUnknownCard();
    const auto value = IsSquare(first) ? mintDealtCards[static_cast<std::size_t>(first)] : 0;
    for (int j = 1; j <= n; ++j) {
        if (j != first && value > 0 && Memory(j) == value) {
            second = j;
            return;
        }
    }
    // Two fresh squares. The first square's partner is always in the list here,
    // so this ends; the count test only keeps a damaged memory from looping.
    if (mintUnknownCardsCount >= 2) {
        do {
            second = PickUnknownCard();
        } while (second == first);
        return;
    }
    // Not reachable while the memory is sound: take the first squares still in
    // play instead of looping for ever.
    const auto nextInPlay = [this, n](int after, int skip) {
        for (int j = after + 1; j <= n; ++j) {
            if (j != skip && Memory(j) >= 0) {
                return j;
            }
        }
        return 0;
    };
    if (!IsSquare(first) || Memory(first) < 0) {
        first = nextInPlay(0, 0);
    }
    second = nextInPlay(0, first);
}

void ComputerOpponent::MarkOutOfPlay(int square) {
    if (IsSquare(square)) {
        mintComputerMemorizedCards[static_cast<std::size_t>(square)] = -1;
    }
}

std::int16_t ComputerOpponent::Memory(int square) const {
    return IsSquare(square) ? mintComputerMemorizedCards[static_cast<std::size_t>(square)] : 0;
}

}  // namespace talvo
