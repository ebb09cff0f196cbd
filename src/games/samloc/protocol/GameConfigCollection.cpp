/*
 * Fills the game's texts from its configuration by walking one table that pairs each key with a
 * string member.
 */
#include "games/samloc/protocol/GameConfigCollection.h"

#include "runtime/net/WireValue.h"

namespace samloc {

using G = GameConfigCollection;

// Keys must match the configuration exactly, and their case can differ from the member's, as with
// {LA} and La. The size has to equal the number of rows: a missing row would leave a null member
// pointer for the constructor to write through.
const std::array<G::Field, 19> G::FIELDS = {{
    {"{Thang}", &G::Thang},
    {"{LA}", &G::La},
    {"{Cong}", &G::Cong},
    {"{Thoat}", &G::Thoat},
    {"{resultANTRANG}", &G::resultANTRANG},
    {"{resultTHOIHAI}", &G::resultTHOIHAI},
    {"{resultTHOITUQUI}", &G::resultTHOITUQUI},
    {"{resultCHATHAI}", &G::resultCHATHAI},
    {"{resultCHATTUQUI}", &G::resultCHATTUQUI},
    {"{resultDENBAO}", &G::resultDENBAO},
    {"{resultDENSAM}", &G::resultDENSAM},
    {"{resultDENTRANG}", &G::resultDENTRANG},
    {"{SamThanhCong}", &G::SamThanhCong},
    {"{SamThatBai}", &G::SamThatBai},
    {"{ChanSam}", &G::ChanSam},
    {"{NoSelected}", &G::NoSelected},
    {"{InvalidSelected}", &G::InvalidSelected},
    {"{Cancel}", &G::cancel},
    {"{TuQuy}", &G::tuQuy},
}};

GameConfigCollection::GameConfigCollection(const nlohmann::json& config) {
    for (const Field& f : FIELDS)
        this->*f.text = runtime::wire::textFromAny(config, f.key);
}

}  // namespace samloc
