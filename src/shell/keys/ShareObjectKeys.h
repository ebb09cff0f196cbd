#pragma once

namespace shell {

// Names of the shell's local stores.
struct ShareObjectKeys {
    static constexpr const char* INFO_LOGIN_BY_EMAILANDPASS = "InfoLoginByEmailAndPass";
    static constexpr const char* SOUND_AND_SHAKE = "SoundAndShake";
    static constexpr const char* CAMPAIGN_ID = "CampaignID";
};

}  // namespace shell
