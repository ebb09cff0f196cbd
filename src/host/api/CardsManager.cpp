/*
 * Hands out card pictures from one pool with a list per id, reusing an idle card before making a
 * new one. The pool and the art pointer are static, so callers share them and a release idles
 * every pooled card at once.
 */
#include "host/api/CardsManager.h"

namespace host {

namespace {
const IScreen* cardArt = nullptr;
}

void CardsManager::drawFrom(const IScreen* screen) {
    cardArt = screen;
}

const IScreen* CardsManager::art() {
    return cardArt;
}

std::optional<CardsManager::Pool>& CardsManager::pool() {
    static std::optional<Pool> p;
    return p;
}

std::shared_ptr<SSCard> CardsManager::createCardById(int id) {
    // The pool takes 0 to 52; a negative id is a caller's fault, drawn as the back.
    if (id > BACK || id < 0) id = BACK;
    auto& p = pool();
    if (!p) p.emplace();
    auto& list = (*p)[static_cast<size_t>(id)];
    for (const auto& card : list) {
        if (card->isIdle()) {
            // Marked busy before it is returned, so the next request for the same id cannot get
            // this card too.
            card->setIsIdle(false);
            return card;
        }
    }
    auto card = std::make_shared<SSCard>(id);
    card->setIsIdle(false);
    list.push_back(card);
    return card;
}

std::shared_ptr<SSCard> CardsManager::getSSCardById(int id) {
    return std::make_shared<SSCard>(id < 0 ? BACK : id);
}

void CardsManager::releaseAllCards() {
    auto& p = pool();
    if (!p) return;
    int count = 0;
    for (auto& list : *p) {
        for (auto& card : list) {
            card->setIsIdle(true);
            ++count;
        }
    }
    // At 201 cards the lists are emptied; shared pointers keep alive any card a caller still
    // holds.
    if (count > RELEASE_LIMIT)
        for (auto& list : *p)
            list.clear();
}

int CardsManager::countBoBai() {
    const auto& p = pool();
    if (!p) return 0;
    int count = 0;
    for (const auto& list : *p)
        count += static_cast<int>(list.size());
    return count;
}

void CardsManager::reset() {
    pool().reset();
}

}  // namespace host
