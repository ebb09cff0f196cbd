#pragma once

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "games/maubinh/rules/XapXamRule.h"

// Cards written as players name them: "Ah Kh 10d 2s" (suits s, c, d, h), or values alone,
// "9 9 9 9 A", for mixed suits.
namespace binhtest {

inline int valueOf(const std::string& v) {
    if (v == "A") return 1;
    if (v == "J") return 11;
    if (v == "Q") return 12;
    if (v == "K") return 13;
    const int n = std::stoi(v);
    if (n < 2 || n > 10) throw std::invalid_argument("no card value " + v);
    return n;
}

inline int id(int value, int suit) {
    return value == 1 ? 48 + suit - 1 : (value - 2) * 4 + suit - 1;
}

inline int suitOf(char s) {
    switch (s) {
        case 's':
            return 1;
        case 'c':
            return 2;
        case 'd':
            return 3;
        case 'h':
            return 4;
    }
    throw std::invalid_argument(std::string("no suit ") + s);
}

// "Ah Kh 10d".
inline binh::Cards cards(const std::string& text) {
    binh::Cards out;
    std::istringstream in(text);
    for (std::string t; in >> t;)
        out.push_back(id(valueOf(t.substr(0, t.size() - 1)), suitOf(t.back())));
    return out;
}

// "9 9 9 9 A": the suits cycle spades, clubs, diamonds, hearts by position, each card taking
// the next suit its value has not used, so five cards are never one suit.
inline binh::Cards mixed(const std::string& text) {
    binh::Cards out;
    std::istringstream in(text);
    int pos = 0;
    for (std::string t; in >> t; ++pos) {
        const int value = valueOf(t);
        for (int k = 0; k < 4; ++k) {
            const int c = id(value, (pos + k) % 4 + 1);
            bool used = false;
            for (int x : out)
                used = used || x == c;
            if (!used) {
                out.push_back(c);
                break;
            }
        }
    }
    return out;
}

// Thirteen cards drawn from a shuffled deck.
inline binh::Cards randomHand(std::mt19937_64& rng) {
    binh::Cards deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    return binh::Cards(deck.begin(), deck.begin() + 13);
}

inline std::string show(const binh::Cards& list) {
    static const char* values[] = {"?", "A", "2", "3",  "4", "5", "6",
                                   "7", "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = "?scdh";
    std::string out;
    for (int c : list) {
        if (!out.empty()) out += ' ';
        out += values[binh::XapXamRule::GetCard(c)];
        out += suits[binh::XapXamRule::GetStyle(c)];
    }
    return out;
}

}  // namespace binhtest
